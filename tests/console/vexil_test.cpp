// The vexil program itself: exit codes, what it prints and the files it leaves.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_files.h"
#include "tests/console/console_screen.h"

namespace vexil {
namespace {

using test::ShellQuote;

// Runs vexil in `folder` with `args` (already quoted), standard input not a terminal.
test::RunResult RunVexil(const std::filesystem::path& folder, const std::string& args) {
  return test::RunCommand("cd " + ShellQuote(folder.string()) + " && " + ShellQuote(VEXIL_CONSOLE) +
                          " " + args);
}

TEST(Vexil, WithoutArgumentsShowsTheUsage) {
  test::TempDir dir;
  const test::RunResult run = RunVexil(dir.path(), "");
  EXPECT_EQ(run.output, test::kHeadScreen + test::kUsageScreen);
  EXPECT_EQ(run.exit_code, 0);
}

TEST(Vexil, MissingInputEndsWithExitCodeZero) {
  test::TempDir dir;
  const test::RunResult run = RunVexil(dir.path(), "missing.txt 3");
  EXPECT_EQ(run.output, test::kHeadScreen + test::NotFileScreen("missing.txt"));
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(Vexil, ConvertsARelativePathBesideTheInput) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.path() / "pts.old");
  test::WriteFile(dir.File("pts.old/alps"), "Ridge\r\n46.1 7.6\r\n");
  const test::RunResult run = RunVexil(dir.path(), "pts.old/alps 2 extra");
  EXPECT_EQ(run.output,
            test::kHeadScreen + test::BeginScreen("pts.old/alps", "pts.old/alps.wpt") +
                test::kEndScreen);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(test::ReadFile(dir.File("pts.old/alps.wpt")),
            "$FormatGEO\r\nRidge    N 46 6 00.00    E 007 35 60.00   0  \r\n");  // no carry
}

// The page title is the file name of argument 1 up to its first dot, without its folder.
TEST(Vexil, TitlesThePageWithTheFileName) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.path() / "sub");
  test::WriteFile(dir.File("sub/alps.txt"), "");
  const std::string head_end =
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
      "<meta name=\"viewport\" content=\"width=device-width\">\r\n</head>\r\n<body>\r\n";
  struct { std::string arg, title; } cases[] = {{"sub/alps.txt", "alps"}, {"./sub/alps.txt", "alps"}};
  for (const auto& c : cases) {
    const test::RunResult run = RunVexil(dir.path(), ShellQuote(c.arg) + " 4");
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_EQ(test::ReadFile(dir.File("sub/alps.htm")),
              "<html>\r\n<head>\r\n<title> " + c.title + " </title>\r\n" + head_end +
                  "<h3><font color=#1E90FF>" + c.title + "</font></h3><p>\r\n</body>\r\n</html>\r\n");
  }
}

// A failure inside an operation: the report, exit code 1, no end line.
TEST(Vexil, ABadNumberInTheExportFailsWithExitCodeOne) {
  test::TempDir dir;
  test::WriteFile(dir.File("xctrack-internal.wpt"), "$FormatGEO\r\nA N x 0 0 E 0 0 0 0\r\n");
  const test::RunResult run = RunVexil(dir.path(), "xctrack-internal.wpt 1");
  EXPECT_EQ(run.output,
            test::kHeadScreen + test::BeginScreen("xctrack-internal.wpt", "xctrack-internal.txt") +
                test::FailureScreen("Conversion error: 'x' is not a valid floating point value in line 2"));
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_FALSE(std::filesystem::exists(dir.File("xctrack-internal.txt"))) << "a failed run leaves no list";
}

TEST(Vexil, OutputNamingTheInputFailsWithExitCodeOne) {
  test::TempDir dir;
  const std::string content = "Ridge\r\n46.1 7.6\r\n";
  test::WriteFile(dir.File("alps.txt"), content);
  const test::RunResult run = RunVexil(dir.path(), "alps.txt 1");
  EXPECT_EQ(run.output,
            test::kHeadScreen +
                test::FailureScreen("I/O error: alps.txt: cannot create file: it is the input file"));
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(test::ReadFile(dir.File("alps.txt")), content);
}

}  // namespace
}  // namespace vexil
