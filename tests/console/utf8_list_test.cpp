// A point list saved in UTF-8, with or without a byte-order mark, or with UTF-8 and
// Windows-1251 lines mixed, gives in every operation that reads a list, in both
// programs (convert-driver and vexil), the very files and screen that its Windows-1251
// copy gives. The fixtures hold Cyrillic names and comments, «», №, Ё and both dashes.
#include <gtest/gtest.h>

#include "support/same_bytes.h"
#include "support/test_files.h"

namespace vexil {
namespace {

using test::ShellQuote;

struct ListCase {
  std::string_view name;
  bool console;          // vexil, else convert-driver
  std::string_view args;  // after the program: the operation and options, "FILE" for the list
  std::string_view output;
  std::string_view holds;  // bytes the output of the Windows-1251 list must hold
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

constexpr std::string_view kCheget1251 = "\xD7\xE5\xE3\xE5\xF2 \xB9 1";                  // Чегет № 1
constexpr std::string_view kChegetUtf8 = "\xD0\xA7\xD0\xB5\xD0\xB3\xD0\xB5\xD1\x82";     // Чегет
const ListCase kListCases[] = {
    {"Driver2", false, "2 points.txt", "points.wpt", kChegetUtf8},
    {"Driver3", false, "3 points.txt", "points_nav.wpt", kCheget1251},
    {"Driver4", false, "4 points.txt", "points.htm", kChegetUtf8},
    {"Driver4Filter", false, "4 points.txt cFI=1 cRS=1 CheckBox6=1", "points.htm",
     "\xD0\xAE\xD0\x97"},  // the filter word ЮЗ
    {"Driver5", false, "5 points.txt", "points_lk8.wpt", "Cheget"},
    {"Vexil2", true, "points.txt 2", "points.wpt", kChegetUtf8},
    {"Vexil3", true, "points.txt 3", "points_nav.wpt", kCheget1251},
    {"Vexil4", true, "points.txt 4", "points.htm", kChegetUtf8},
    {"Vexil5", true, "points.txt 5", "points_lk8.wpt", "Cheget"},
};

// What one run left: its output file and what it printed.
struct ListRun {
  std::string output, printed;
};

ListRun RunOnList(const ListCase& c, std::string_view list) {
  test::TempDir dir;
  test::WriteFile(dir.File("points.txt"), list);
  const std::string program = ShellQuote(c.console ? VEXIL_CONSOLE : VEXIL_DRIVER);
  const test::RunResult run =
      test::RunCommand("cd " + ShellQuote(dir.path().string()) + " && " + program + " " + std::string(c.args));
  EXPECT_EQ(run.exit_code, 0) << run.output;
  return {test::ReadFile(dir.File(std::string(c.output))), run.output};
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
