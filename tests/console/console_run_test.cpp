// The frame of a console run on string streams: every end of a run with its whole
// screen text and exit code, output names, and the files a run leaves behind.
#include "console/console_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "support/test_files.h"
#include "tests/console/console_screen.h"

namespace vexil {
namespace {

using test::BeginScreen;
using test::kEndScreen;
using test::kHeadScreen;
using test::kUsageScreen;
using test::Lines;

// Each test runs ConsoleMain on in-memory streams next to a temporary folder, then checks the
// screen text Run returns together with exit_code_, stdin_rest_ and Files(), which show what the
// run returned, what it read from stdin and what it left on disk.
class ConsoleRunTest : public testing::Test {
 protected:
  // Runs the console with `args` and `stdin_text`; returns the screen text.
  std::string Run(const std::vector<std::string>& args, const std::string& stdin_text = "") {
    std::ostringstream out;
    std::istringstream in(stdin_text);
    exit_code_ = ConsoleMain(args, out, in);
    // Whatever the run left unread stays in `in`, so a test can tell a wait for Enter (one line
    // taken) from no wait at all (everything left).
    stdin_rest_.assign(std::istreambuf_iterator<char>(in), {});
    return out.str();
  }
  // The names in the temporary folder, sorted.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
      names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order; sorting lets the result compare equal to a sorted
    // expected list.
    std::sort(names.begin(), names.end());
    return names;
  }
  // Writes `bytes` under `name` in the temporary folder and returns the full path, which tests
  // pass to the console as its input argument.
  std::string Put(std::string_view name, std::string_view bytes) {
    const std::string path = dir_.File(name);
    test::WriteFile(path, bytes);
    return path;
  }

  test::TempDir dir_;
  // Stays -1 until Run sets it, so a check made without a run cannot pass as 0 by chance.
  int exit_code_ = -1;
  std::string stdin_rest_;
};

using Strings = std::vector<std::string>;

// With fewer than two arguments the usage is shown and the run waits for Enter: the wait
// reads exactly one line, or ends at the end of the input.
struct UsageCase { std::string_view name; bool with_input; std::string_view keys, keys_left; };
// With "\nafter\n" the wait takes the first "\n" and leaves "after\n"; with "no line end" it reads
// to the end and leaves "".
constexpr UsageCase kUsageCases[] = {
    {"NoArguments", false, "\nafter\n", "after\n"},
    {"OnlyTheInput", true, "\nafter\n", "after\n"},
    {"NoLineEndToWaitFor", false, "no line end", ""},
};
class ConsoleUsageTest : public ConsoleRunTest, public testing::WithParamInterface<UsageCase> {};
TEST_P(ConsoleUsageTest, FewerThanTwoArgumentsShowTheUsage) {
  // The input exists even when it is not passed, so the Files() check shows the usage path writes
  // nothing beside it.
  const std::string pts = Put("pts.txt", "A\r\n1 2\r\n");
  EXPECT_EQ(Run(GetParam().with_input ? Strings{pts} : Strings{}, std::string(GetParam().keys)),
            kHeadScreen + kUsageScreen);
  EXPECT_EQ(exit_code_, 0);
  EXPECT_EQ(stdin_rest_, GetParam().keys_left);
  EXPECT_EQ(Files(), Strings{"pts.txt"});
}
INSTANTIATE_TEST_SUITE_P(Table, ConsoleUsageTest, testing::ValuesIn(kUsageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsoleRunTest, MissingInputShowsNotFileAndCreatesNothing) {
  std::filesystem::create_directory(dir_.path() / "folder");
  // A folder and a named pipe exist under their names yet are not files to read; with the missing
  // paths and the empty name, each must give the Not file screen and exit code 0.
  ASSERT_EQ(::mkfifo(dir_.File("pipe").c_str(), 0600), 0);
  for (const std::string name : {"missing.txt", "no/such/folder.txt", "folder", "pipe", ""}) {
    const std::string path = name.empty() ? "" : dir_.File(name);
    EXPECT_EQ(Run({path, "3"}), kHeadScreen + test::NotFileScreen(path)) << name;
    EXPECT_EQ(exit_code_, 0);
  }
  // Only the two entries made above remain: none of the five runs created an output.
  EXPECT_EQ(Files(), (Strings{"folder", "pipe"}));
}

// Only the first character of argument 2 counts; the third argument is ignored.
struct OpCase { Strings rest; std::string_view output; };
// "2x" and "21" act as "2"; "7", "0", "a" and "" give an empty Output line in the begin block, yet
// the run still prints the end line and exits with 0.
const OpCase kOpCases[] = {
    {{"2"}, "pts.wpt"},
    {{"2x"}, "pts.wpt"},
    {{"21"}, "pts.wpt"},
    {{"2", "extra"}, "pts.wpt"},
    {{"3", "extra"}, "pts_nav.wpt"},
    {{"4"}, "pts.htm"},
    {{"5"}, "pts_lk8.wpt"},
    {{"7"}, ""},
    {{"0"}, ""},
    {{"a"}, ""},
    {{""}, ""},
    {{"", "3"}, ""},
};
class ConsoleOperationTest : public ConsoleRunTest, public testing::WithParamInterface<OpCase> {};
TEST_P(ConsoleOperationTest, FirstCharacterOfArgumentTwoNamesTheOperation) {
  const std::string pts = Put("pts.txt", "A\r\n1 2\r\n");
  Strings args{pts};
  args.insert(args.end(), GetParam().rest.begin(), GetParam().rest.end());
  // An empty name stays empty instead of becoming the folder path, since the begin block then
  // shows an empty Output line.
  const std::string output = GetParam().output.empty() ? "" : dir_.File(GetParam().output);
  EXPECT_EQ(Run(args), kHeadScreen + BeginScreen(pts, output) + kEndScreen);
  EXPECT_EQ(exit_code_, 0);
  Strings expected{"pts.txt"};
  if (!GetParam().output.empty()) expected.emplace_back(GetParam().output);
  // Sorted like Files() so the two lists compare element by element.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Files(), expected);
}
INSTANTIATE_TEST_SUITE_P(Table, ConsoleOperationTest, testing::ValuesIn(kOpCases));

// An output that names the input file is refused before it is opened: the failure
// report, exit code 1, no begin block, no end line, and the input as it was.
struct SelfCase { std::string_view input; std::string_view op; std::string_view shown; };
constexpr SelfCase kSelfCases[] = {
    {"alps.txt", "1", "alps.txt"},
    {"alps.wpt", "2", "alps.wpt"},
    {"alps.htm", "4", "alps.htm"},
    {"alps", "1", "alps.txt"},  // a link named like the output
};
class ConsoleSelfOutputTest : public ConsoleRunTest, public testing::WithParamInterface<SelfCase> {};
TEST_P(ConsoleSelfOutputTest, LeavesTheInputUnchanged) {
  const std::string content = "Ridge\r\n46.1 7.6\r\n";
  const std::string shown = Put(GetParam().shown, content);
  std::string input = shown;
  if (GetParam().input != GetParam().shown) {
    input = dir_.File(GetParam().input);
    // The hard link gives the same bytes a second name, so the content check on `shown` covers the
    // input too.
    std::filesystem::create_hard_link(shown, input);
  }
  // One line is offered on stdin so the check below can show that the failure path takes none of
  // it.
  EXPECT_EQ(Run({input, std::string(GetParam().op)}, "\n"),
            kHeadScreen +
                test::FailureScreen("I/O error: " + shown + ": cannot create file: it is the input file"));
  EXPECT_EQ(exit_code_, 1);
  EXPECT_EQ(stdin_rest_, "\n") << "no wait after a failure";
  EXPECT_EQ(test::ReadFile(shown), content);
}
INSTANTIATE_TEST_SUITE_P(Table, ConsoleSelfOutputTest, testing::ValuesIn(kSelfCases));

TEST_F(ConsoleRunTest, AnOutputThatCannotBeCreatedEndsWithTheFailure) {
  const std::string pts = Put("pts.txt", "A\r\n1 2\r\n");
  // A directory under the output's name makes creating it fail; the report carries the system's
  // error text after the path.
  std::filesystem::create_directory(dir_.path() / "pts_nav.wpt");
  EXPECT_EQ(Run({pts, "3"}, "\n"),
            kHeadScreen + test::FailureScreen("I/O error: " + dir_.File("pts_nav.wpt") +
                                              ": cannot create file: Is a directory"));
  EXPECT_EQ(exit_code_, 1);
  EXPECT_EQ(stdin_rest_, "\n");
}

struct OutNameCase { std::string_view in_name; char op; std::string_view out_name; };
// Operation 1 turns .wpt into .txt; 3 and 5 add "_nav" or "_lk8" before ".wpt", also for "alps"
// without an extension; the dot in "pts.old" is not taken as an extension with either slash; other
// characters, '\0' included, give "".
constexpr OutNameCase kOutNameCases[] = {
    {"C:\\pts\\xctrack-internal.wpt", '1', "C:\\pts\\xctrack-internal.txt"},
    {"C:\\pts\\alps.txt", '2', "C:\\pts\\alps.wpt"},
    {"C:\\pts\\alps.txt", '3', "C:\\pts\\alps_nav.wpt"},
    {"C:\\pts\\alps.txt", '4', "C:\\pts\\alps.htm"},
    {"C:\\pts\\alps.txt", '5', "C:\\pts\\alps_lk8.wpt"},
    {"C:\\pts\\alps", '5', "C:\\pts\\alps_lk8.wpt"},
    {"pts.old/alps", '2', "pts.old/alps.wpt"},
    {"pts.old\\alps", '2', "pts.old\\alps.wpt"},
    {"C:\\pts\\alps.txt", '6', ""},
    {"C:\\pts\\alps.txt", '0', ""},
    {"C:\\pts\\alps.txt", '\0', ""},
};
class ConsoleOutNameTest : public testing::TestWithParam<OutNameCase> {};
TEST_P(ConsoleOutNameTest, UsesTheEngineNamesForOneToFive) {
  EXPECT_EQ(ConsoleOutName(GetParam().in_name, GetParam().op), GetParam().out_name);
}
INSTANTIATE_TEST_SUITE_P(Table, ConsoleOutNameTest, testing::ValuesIn(kOutNameCases));

TEST(AnsiToOemText, GivesTheConsolesUtf8) {
  EXPECT_EQ(AnsiToOemText("\xC3\xEE\xF0\xE0 <\xDE> \xB9"),
            "\xD0\x93\xD0\xBE\xD1\x80\xD0\xB0 <\xD0\xAE> \xE2\x84\x96");
  EXPECT_EQ(AnsiToOemText(""), "");
}

}  // namespace
}  // namespace vexil
