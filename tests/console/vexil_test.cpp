// The vexil program itself: exit codes, what it prints and the files it leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>

#include "support/test_files.h"
#include "support/waypoint_headers.h"
#include "tests/console/console_screen.h"

namespace vexil {
namespace {

using test::BeginScreen;
using test::FailureScreen;
using test::kEndScreen;
using test::kHeadScreen;
using test::ShellQuote;

// Runs vexil in `folder` with `args` (already quoted), standard input not a terminal.
test::RunResult RunVexil(const std::filesystem::path& folder, const std::string& args) {
  return test::RunCommand("cd " + ShellQuote(folder.string()) + " && " + ShellQuote(VEXIL_CONSOLE) +
                          " " + args);
}

// The page of an empty list titled `title`.
std::string EmptyPage(const std::string& title) {
  const std::string head_end =
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
      "<meta name=\"viewport\" content=\"width=device-width\">\r\n</head>\r\n<body>\r\n";
  return "<html>\r\n<head>\r\n<title> " + title + " </title>\r\n" + head_end +
         "<h3><font color=#1E90FF>" + title + "</font></h3><p>\r\n</body>\r\n</html>\r\n";
}

// One run of vexil in a fresh folder, the input's path typed relative to it.
struct VexilCase {
  std::string_view name;
  std::string in_name;  // "" for none; a folder in the name is made first
  std::string input;
  std::string args;     // as typed
  std::string printed;
  int exit_code;
  std::string out_name;  // "" for none
  std::optional<std::string> output;  // its bytes; none when no such file may be left
};

void PrintTo(const VexilCase& c, std::ostream* os) { *os << c.name; }

const VexilCase kVexilCases[] = {
    {"WithoutArgumentsShowsTheUsage", "", "", "", kHeadScreen + test::kUsageScreen, 0, "", std::nullopt},
    {"MissingInputEndsWithExitCodeZero", "", "", "missing.txt 3", kHeadScreen + test::NotFileScreen("missing.txt"),
     0, "", std::nullopt},
    {"ConvertsARelativePathBesideTheInput", "pts.old/alps", "Ridge\r\n46.1 7.6\r\n", "pts.old/alps 2 extra",
     kHeadScreen + BeginScreen("pts.old/alps", "pts.old/alps.wpt") + kEndScreen, 0, "pts.old/alps.wpt",
     std::string(test::kGeoHeader) + "Ridge    N 46 6 00.00    E 007 35 60.00   0  \r\n"},  // no carry
    // The page title is the file name of argument 1 up to its first dot, without its folder.
    {"TitlesThePageWithTheFileName", "sub/alps.txt", "", "sub/alps.txt 4",
     kHeadScreen + BeginScreen("sub/alps.txt", "sub/alps.htm") + kEndScreen, 0, "sub/alps.htm",
     EmptyPage("alps")},
    {"TitlesThePageWithTheFileNameAfterADotFolder", "sub/alps.txt", "", "./sub/alps.txt 4",
     kHeadScreen + BeginScreen("./sub/alps.txt", "./sub/alps.htm") + kEndScreen, 0, "sub/alps.htm",
     EmptyPage("alps")},
    // A failure inside an operation: the report, exit code 1, no end line, and a failed
    // run leaves no list.
    {"ABadNumberInTheExportFailsWithExitCodeOne", "xctrack-internal.wpt",
     std::string(test::kGeoHeader) + "A N x 0 0 E 0 0 0 0\r\n",
     "xctrack-internal.wpt 1",
     kHeadScreen + BeginScreen("xctrack-internal.wpt", "xctrack-internal.txt") +
         FailureScreen("Conversion error: 'x' is not a valid floating point value in line 2"),
     1, "xctrack-internal.txt", std::nullopt},
    {"OutputNamingTheInputFailsWithExitCodeOne", "alps.txt", "Ridge\r\n46.1 7.6\r\n", "alps.txt 1",
     kHeadScreen + FailureScreen("I/O error: alps.txt: cannot create file: it is the input file"), 1, "",
     std::nullopt},
};

class VexilTest : public testing::TestWithParam<VexilCase> {};
TEST_P(VexilTest, PrintsAndLeavesTheExpectedFiles) {
  namespace fs = std::filesystem;
  const VexilCase& c = GetParam();
  test::TempDir dir;
  std::set<std::string> files;
  if (!c.in_name.empty()) {
    fs::create_directories(fs::path(dir.File(c.in_name)).parent_path());
    test::WriteFile(dir.File(c.in_name), c.input);
    files.insert(c.in_name);
  }
  const test::RunResult run = RunVexil(dir.path(), c.args);
  EXPECT_EQ(run.output, c.printed);
  EXPECT_EQ(run.exit_code, c.exit_code);
  if (!c.in_name.empty()) {
    EXPECT_EQ(test::ReadFile(dir.File(c.in_name)), c.input) << "the input stays as it was";
  }
  if (c.output) {
    EXPECT_EQ(test::ReadFile(dir.File(c.out_name)), *c.output);
    files.insert(c.out_name);
  } else if (!c.out_name.empty()) {
    EXPECT_FALSE(fs::exists(dir.File(c.out_name))) << c.out_name << " was left";
  }
  EXPECT_EQ(test::FilesBelow(dir), files);
}
INSTANTIATE_TEST_SUITE_P(Table, VexilTest, testing::ValuesIn(kVexilCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexil
