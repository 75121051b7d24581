// The engine frame through convert-driver: outputs, the missing input, failures.
#include "convert/convert_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_operation.h"
#include "support/test_files.h"
#include "support/waypoint_headers.h"

namespace vexil {
namespace {

using test::kOziHeader;
using test::ReadFile;
using test::RunDriver;
using test::ShellQuote;
using test::WriteFile;

// The name line loses its filter group <N NW>, and the comment line loses its comma, because
// commas separate the fields of the record. The earlier pts_nav.wpt holds other text, so comparing
// the whole file catches any tail left from it.
TEST(ConvertFile, WritesTheNavitelFileBesideTheInput) {
  const test::OperationResult run =
      test::RunDriverOperation("3", "Ridge north <N NW>\r\n46.123456 7.654321\r\nTakeoff, west side\r\n",
                               {.files = {{"pts_nav.wpt", "older and longer content to be replaced entirely\r\n"}}});
  EXPECT_EQ(run.report, "");
  EXPECT_EQ(run.exit_code, 0);
  // Only the one output is expected, and the report stays empty.
  EXPECT_EQ(run.outputs.size(), 1u);
  EXPECT_EQ(run.Output("pts_nav.wpt"),
            std::string(kOziHeader) +
                "-1,Ridge north,46.123456,7.654321, , 0, 1, 3, 0, 65535,Takeoff west side, 0, 0, "
                "0.00000, -777\r\n");
}

// A run that succeeds replaces an earlier output in both programs: an existing file
// keeps its permission bits, a link stays and its target gets the bytes, and nothing
// else is left in the folders. The filter page replaces its page the same way.
struct ReplaceCase { std::string_view name, command, output; bool linked; };
// Rows with linked set put the real file in kept/ and a symbolic link of the output's name beside
// the list. The command picks the program and its operation text.
constexpr ReplaceCase kReplaceCases[] = {
    {"DriverFile", "driver 3", "pts_nav.wpt", false},
    {"DriverLink", "driver 3", "pts_nav.wpt", true},
    {"DriverFilterPage", "driver 4 cFI=1", "pts.htm", false},
    {"DriverFilterPageLink", "driver 4 cFI=1", "pts.htm", true},
    {"ConsoleFile", "console 3", "pts_nav.wpt", false},
    {"ConsoleLink", "console 3", "pts_nav.wpt", true},
};
class ReplaceTest : public testing::TestWithParam<ReplaceCase> {};
TEST_P(ReplaceTest, KeepsTheModeAndTheLink) {
  namespace fs = std::filesystem;
  const ReplaceCase& c = GetParam();
  test::TempDir dir;
  // Holds the target of the link in linked rows. It stays empty otherwise, yet it is still counted
  // at the end.
  fs::create_directory(dir.File("kept"));
  WriteFile(dir.File("pts.txt"), "Ridge <N>\r\n46.1 7.6\r\n");
  // The file whose bytes and mode are checked: the link's target when linked, else the output
  // itself.
  const std::string target = c.linked ? dir.File("kept/" + std::string(c.output)) : dir.File(c.output);
  WriteFile(target, "earlier\r\n");
  // Set explicitly so the check after the run shows whether the replacement kept these bits.
  fs::permissions(target, fs::perms(0640));
  // A relative target is resolved from the link's own folder, so it points at dir/kept/<output>.
  if (c.linked) fs::create_symlink("kept/" + std::string(c.output), dir.File(c.output));
  const std::string input = ShellQuote(dir.File("pts.txt"));
  // The text after the program word, e.g. "4 cFI=1".
  const std::string_view op = c.command.substr(c.command.find(' ') + 1);
  // The driver takes the operation first, then the input, then its options: "4 cFI=1" becomes "4
  // <input> cFI=1". Only one character is taken as the operation. The console takes the input
  // first and then the whole operation text.
  const auto run = c.command.starts_with("driver")
                       ? RunDriver(std::string(op.substr(0, 1)) + " " + input + std::string(op.substr(1)))
                       : test::RunCommand(ShellQuote(VEXIL_CONSOLE) + " " + input + " " + std::string(op));
  EXPECT_EQ(run.exit_code, 0) << run.output;
  const std::string bytes = ReadFile(target);
  // Only the start is checked: a page begins with <html>, a Navitel file with the OziExplorer
  // header.
  EXPECT_TRUE(bytes.starts_with(c.output == "pts.htm" ? "<html>" : kOziHeader)) << bytes;
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
  // is_symlink does not follow the link, so this tells whether the output's name is still a link.
  EXPECT_EQ(fs::is_symlink(dir.File(c.output)), c.linked);
  std::size_t files = 0;
  // Counts every entry below the folder, the link itself included. Any leftover temporary file
  // would raise the count.
  for ([[maybe_unused]] const auto& entry : fs::recursive_directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 3u + (c.linked ? 1u : 0u));  // the list, the output (and its link), "kept"
}
INSTANTIATE_TEST_SUITE_P(Table, ReplaceTest, testing::ValuesIn(kReplaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConvertFile, MissingInputIsReportedAndTouchesNothing) {
  test::TempDir dir;
  WriteFile(dir.File("pts_nav.wpt"), "keep");
  const std::string input = dir.File("pts.txt");
  const auto run = RunDriver("3 " + ShellQuote(input));
  EXPECT_EQ(run.output, "message: \xD0\x9D\xD0\xB5\xD1\x82 \xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB\xD0\xB0 " +
                            input + "\n");  // "Нет файла " and the path
  EXPECT_EQ(run.exit_code, 0);
  // The earlier output still reads "keep", so nothing was created or truncated before the missing
  // input was found.
  EXPECT_EQ(ReadFile(dir.File("pts_nav.wpt")), "keep");
}

TEST(ConvertFile, AFolderAsInputIsAMissingInput) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.File("pts.txt"));
  const auto run = RunDriver("3 " + ShellQuote(dir.File("pts.txt")));
  // rfind at position 0 checks only the prefix of the report.
  EXPECT_EQ(run.output.rfind("message: ", 0), 0u) << run.output;
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_FALSE(std::filesystem::exists(dir.File("pts_nav.wpt")));
}

TEST(ConvertFile, UncreatableOutputFailsNamingTheFile) {
  // A folder where the output should go.
  const test::OperationResult run = test::RunDriverOperation("3", "A\r\n1 2\r\n", {.folders = {"pts_nav.wpt"}});
  EXPECT_EQ(run.report.rfind("failure: ", 0), 0u) << run.report;
  // The report is expected to name the output, its folder shown as DIR.
  EXPECT_NE(run.report.find("DIR/pts_nav.wpt"), std::string::npos) << run.report;
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(run.outputs.empty());
  test::TempDir dir;
  // A missing folder in the input path is a missing input: a message, not a failure.
  const auto missing_folder = RunDriver("3 " + ShellQuote(dir.File("no/pts.txt")));
  EXPECT_EQ(missing_folder.exit_code, 0);  // the input itself is missing: a message
}

struct LineEndCase { std::string_view name, input, report, output; };
// A list ending lines with LF alone reads the same as one with CR LF. Byte 0x1A ends the reading,
// so "3 4" after it is never read.
const LineEndCase kLineEndCases[] = {
    {"LfOnlyInputIsReadLineByLine", "A\n1 2\nc\n", "",
     "-1,A,1,2, , 0, 1, 3, 0, 65535,c, 0, 0, 0.00000, -777\r\n"},
    // B, cut off by 0x1A, has no coordinates: it is reported and skipped.
    {"EndOfTextStopsReading", "A\r\n1 2\r\n\r\nB\x1A\r\n3 4\r\n", "error coordenades:  B\r\n",
     "-1,A,1,2, , 0, 1, 3, 0, 65535,, 0, 0, 0.00000, -777\r\n"},
};
class LineEndTest : public testing::TestWithParam<LineEndCase> {};
TEST_P(LineEndTest, ReadsTheListAsItsLinesEnd) {
  const test::OperationResult run = test::RunDriverOperation("3", GetParam().input);
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.report, GetParam().report);
  // Each expected record follows the OziExplorer header.
  EXPECT_EQ(run.Output("pts_nav.wpt"), std::string(kOziHeader) + std::string(GetParam().output));
}
INSTANTIATE_TEST_SUITE_P(Table, LineEndTest, testing::ValuesIn(kLineEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConvertDriver, RejectsUnknownOperationsAndOptions) {
  test::TempDir dir;
  WriteFile(dir.File("pts.txt"), "");
  // Each argument list ends in a blank, and the quoted input follows it. Unknown operations and
  // options that are out of range or unknown must all fail with exit code 1 and a failure report,
  // even on an empty list.
  for (const std::string args : {"0 ", "6 ", "7 ", "14 ", "16 ", "-1 ", "x ", "4 cRS=2 ",
                                 "4 Edit9=a ", "4 CheckBox15=1 "}) {
    const auto run = RunDriver(args + ShellQuote(dir.File("pts.txt")));
    EXPECT_EQ(run.exit_code, 1) << args;
    EXPECT_EQ(run.output.rfind("failure: ", 0), 0u) << args;
  }
}

}  // namespace
}  // namespace vexil
