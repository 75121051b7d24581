// A point list saved in UTF-8, with or without a byte-order mark, or with UTF-8 and
// Windows-1251 lines mixed, gives in every operation that reads a list, in both
// programs (convert-driver and the console's whole run), the very files and screen that
// its Windows-1251 copy gives. The fixtures hold Cyrillic names and comments, «», №, Ё and both dashes.
#include <gtest/gtest.h>

#include "support/run_console.h"
#include "support/same_bytes.h"
#include "support/test_files.h"

namespace vexil {
namespace {

struct ListCase {
  std::string_view name;
  bool console;           // the console program, else convert-driver
  std::string_view args;  // the operation, for the driver with its options
  std::string_view output;
  std::string_view holds;  // bytes the output of the Windows-1251 list must hold
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

constexpr std::string_view kCheget1251 = "\xD7\xE5\xE3\xE5\xF2 \xB9 1";                  // Чегет № 1
constexpr std::string_view kChegetUtf8 = "\xD0\xA7\xD0\xB5\xD0\xB3\xD0\xB5\xD1\x82";     // Чегет
const ListCase kListCases[] = {
    {"Driver2", false, "2", "points.wpt", kChegetUtf8},
    {"Driver3", false, "3", "points_nav.wpt", kCheget1251},
    {"Driver4", false, "4", "points.htm", kChegetUtf8},
    {"Driver4Filter", false, "4 cFI=1 cRS=1 CheckBox6=1", "points.htm",
     "\xD0\xAE\xD0\x97"},  // the filter word ЮЗ
    {"Driver5", false, "5", "points_lk8.wpt", "Cheget"},
    {"Vexil2", true, "2", "points.wpt", kChegetUtf8},
    {"Vexil3", true, "3", "points_nav.wpt", kCheget1251},
    {"Vexil4", true, "4", "points.htm", kChegetUtf8},
    {"Vexil5", true, "5", "points_lk8.wpt", "Cheget"},
};

// What one run on `list` as points.txt left: its output file and what it printed.
struct ListRun {
  std::string output, printed;
};

ListRun RunOnList(const ListCase& c, std::string_view list) {
  const test::RunSetUp set_up{.input_name = "points.txt"};
  const test::OperationResult run = c.console ? test::RunConsoleOperation(c.args, list, set_up)
                                              : test::RunDriverOperation(c.args, list, set_up);
  EXPECT_EQ(run.exit_code, 0) << run.report;
  return {run.Output(std::string(c.output)), run.report};
}

class Utf8ListTest : public testing::TestWithParam<ListCase> {};
TEST_P(Utf8ListTest, GivesTheFilesOfTheWindows1251List) {
  const std::string ansi = test::ReadFile(test::DataPath("data/point_list/points-1251.txt"));
  const std::string utf8 = test::ReadFile(test::DataPath("data/point_list/points-utf8.txt"));
  const std::string mixed = test::ReadFile(test::DataPath("data/point_list/points-mixed.txt"));
  ASSERT_NE(utf8, ansi);
  const ListRun expected = RunOnList(GetParam(), ansi);
  ASSERT_NE(expected.output.find(GetParam().holds), std::string::npos) << expected.output;
  const struct { std::string_view name; std::string list; } copies[] = {
      {"UTF-8", utf8},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8},
      {"UTF-8 and Windows-1251 lines in turn", mixed},
  };
  for (const auto& copy : copies) {
    const ListRun run = RunOnList(GetParam(), copy.list);
    EXPECT_TRUE(test::SameBytes(run.output, expected.output)) << copy.name;
    EXPECT_EQ(run.printed, expected.printed) << copy.name;
  }
}
INSTANTIATE_TEST_SUITE_P(Table, Utf8ListTest, testing::ValuesIn(kListCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexil
