// The table of services: a box and a name of its own for each service, and the
// tables of README.md ("The page's services") against the code's, row by row: the
// services, then their groups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "convert/htm_links.h"
#include "convert/htm_options.h"
#include "convert/text_file.h"

namespace vexil {
namespace {

using Row = std::vector<std::string>;

// The cells of a table line "| a | b |", blanks around each cut off.
Row Cells(std::string_view line) {
  Row cells;
  line.remove_prefix(1);
  for (std::size_t bar; (bar = line.find('|')) != std::string_view::npos; line.remove_prefix(bar + 1)) {
    std::string_view cell = line.substr(0, bar);
    while (!cell.empty() && cell.front() == ' ') cell.remove_prefix(1);
    while (!cell.empty() && cell.back() == ' ') cell.remove_suffix(1);
    cells.emplace_back(cell);
  }
  return cells;
}

// The tables of README.md's section "The page's services", each its rows with its head
// row first and without the line under it.
std::vector<std::vector<Row>> ReadmeTables() {
  const std::unique_ptr<LineReader> readme = LineReader::Open(VEXIL_README);
  EXPECT_TRUE(readme) << VEXIL_README;
  std::vector<std::vector<Row>> tables;
  bool in_section = false, in_table = false;
  for (std::string line; readme && !readme->AtEnd();) {
    readme->ReadLine(line);
    if (line.starts_with("## ")) in_section = line == "## The page's services";
    const bool table_line = in_section && line.starts_with("|");
    if (table_line && !in_table) tables.emplace_back();
    if (table_line && !line.starts_with("|---")) tables.back().push_back(Cells(line));
    in_table = table_line;
  }
  return tables;
}

std::string Code(std::string_view text) { return "`" + std::string(text) + "`"; }
std::string Quoted(std::string_view text) { return "`\"" + std::string(text) + "\"`"; }

// True when the cell names the box `box` (in backticks, as HtmCheckBox knows it).
bool NamesBox(std::string_view cell, bool HtmOptions::*box) {
  if (cell.size() < 2 || cell.front() != '`' || cell.back() != '`') return false;
  HtmOptions options;
  return HtmCheckBox(options, cell.substr(1, cell.size() - 2)) == &(options.*box);
}

// The groups in the order of the table of services.
std::vector<const ServiceGroup*> Groups() {
  std::vector<const ServiceGroup*> groups;
  for (const Service& service : Services())
    if (groups.empty() || groups.back() != service.group) groups.push_back(service.group);
  return groups;
}

TEST(ReadmeServices, HasTheTwoTablesWithTheirHeads) {
  const auto tables = ReadmeTables();
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0].at(0),
            (Row{"service", "group", "box", "address", "caption", "after the link", "console"}));
  EXPECT_EQ(tables[0].size(), 1 + Services().size());
  EXPECT_EQ(tables[1].at(0), (Row{"group", "heading", "line break", "console heading"}));
  EXPECT_EQ(tables[1].size(), 1 + Groups().size());
}

// Row `index` (after the head) of README's table `table`, which must have `cells` cells.
Row ReadmeRow(std::size_t table, std::size_t index, std::size_t cells) {
  const auto tables = ReadmeTables();
  if (table >= tables.size() || 1 + index >= tables[table].size()) {
    ADD_FAILURE() << "README.md has no row " << index << " in table " << table;
    return Row(cells);
  }
  const Row& row = tables[table][1 + index];
  EXPECT_EQ(row.size(), cells);
  return row.size() == cells ? row : Row(cells);
}

TEST(Services, EachHasABoxOfItsOwnAndADistinctName) {
  const auto services = Services();
  for (std::size_t i = 0; i < services.size(); ++i)
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_NE(services[i].box, services[j].box) << services[i].name << ", " << services[j].name;
      EXPECT_NE(services[i].name, services[j].name);
    }
}

class ReadmeServiceTest : public testing::TestWithParam<std::size_t> {};
TEST_P(ReadmeServiceTest, ShowsTheServiceOfTheCode) {
  const Row row = ReadmeRow(0, GetParam(), 7);
  const Service& service = Services()[GetParam()];
  EXPECT_EQ(row[0], service.name);
  EXPECT_EQ(row[1], service.group->name);
  EXPECT_TRUE(NamesBox(row[2], service.box)) << row[2];
  EXPECT_EQ(row[3], Code("https://" + std::string(service.host) + std::string(service.address.text())));
  EXPECT_EQ(row[4], service.caption);
  EXPECT_EQ(row[5], Quoted(service.tail));
  EXPECT_EQ(row[6], !service.on_console              ? "-"
                    : service.console_caption.empty() ? service.caption
                                                      : service.console_caption);
}
INSTANTIATE_TEST_SUITE_P(Table, ReadmeServiceTest, testing::Range<std::size_t>(0, Services().size()));

class ReadmeGroupTest : public testing::TestWithParam<std::size_t> {};
TEST_P(ReadmeGroupTest, ShowsTheGroupOfTheCode) {
  const Row row = ReadmeRow(1, GetParam(), 4);
  const ServiceGroup& group = *Groups()[GetParam()];
  EXPECT_EQ(row[0], group.name);
  EXPECT_EQ(row[1], Quoted(group.heading));
  if (group.line_break == nullptr) {
    EXPECT_EQ(row[2], "always");
  } else {
    EXPECT_TRUE(NamesBox(row[2], group.line_break)) << row[2];
  }
  EXPECT_EQ(row[3], Quoted(group.console_heading));
}
INSTANTIATE_TEST_SUITE_P(Table, ReadmeGroupTest, testing::Range<std::size_t>(0, Groups().size()));

}  // namespace
}  // namespace vexil
