// The output that takes its name only at a successful commit: the temporary file beside
// it, the refusals and their messages, permission bits, owner and link targets, the
// device written in place, and what a failure or a signal leaves.
#include "convert/output_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/same_bytes.h"
#include "support/test_files.h"
#include "textlib/errors.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;

// The names in `dir`.
std::set<std::string> Names(const test::TempDir& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path())) names.insert(entry.path().filename().string());
  return names;
}

// The permission bits of `path` (of its target, for a link).
unsigned Mode(const std::string& path) { return static_cast<unsigned>(fs::status(path).permissions()); }

// `path` with `bytes` and the permission bits `mode`.
void WriteWithMode(const std::string& path, std::string_view bytes, unsigned mode) {
  test::WriteFile(path, bytes);
  fs::permissions(path, fs::perms(mode));
}

// A pipe without a reader refuses a non-blocking open for writing: at once, not
// waiting for a reader.
TEST(OutputFile, RefusesAPipeWithoutAReader) {
  test::TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
  EXPECT_THAT([&] { OutputFile out(dir.File("pipe")); },
              testing::ThrowsMessage<IoError>(testing::StrEq(
                  "I/O error: " + dir.File("pipe") + ": cannot create file: No such device or address")));
}

// A pipe with a reader is written in place: the node stays, and the bytes written are
// the reader's even when the output goes without a Commit.
TEST(OutputFile, WritesAPipeWithAReaderInPlaceEvenWithoutCommit) {
  test::TempDir dir;
  const std::string pipe = dir.File("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  {
    OutputFile out(pipe);
    out.writer().WriteLine("kept");
  }
  char bytes[16] = {};
  const ssize_t got = ::read(reader, bytes, sizeof bytes);
  ::close(reader);
  ASSERT_EQ(got, 6);
  EXPECT_EQ(std::string(bytes, 6), "kept\r\n");
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_EQ(Names(dir), std::set<std::string>{"pipe"});
}

TEST(OutputFile, ReplacesAnExistingFileAndFlushesLargeOutput) {
  test::TempDir dir;
  const std::string path = dir.File("out.txt");
  test::WriteFile(path, "old content that is longer");
  OutputFile out(path);
  const std::string line(100'000, 'z');
  out.writer().WriteLine(line);
  out.writer().WriteLine(line);
  out.Commit();
  EXPECT_TRUE(test::SameBytes(test::ReadFile(path), line + "\r\n" + line + "\r\n"));
}

// An output that cannot be created names itself; one whose folder cannot take a new
// file (missing, a file in its place, the folder of a link's target missing) names
// that folder, and nothing is made.
struct UncreatableCase {
  std::string_view name;
  std::string_view output, named, reason;
};
const UncreatableCase kUncreatableCases[] = {
    {"AFolderOfTheOutputsName", "taken.wpt", "taken.wpt", "Is a directory"},
    {"AMissingFolder", "no/such/out.wpt", "no/such", "No such file or directory"},
    {"AFileWhereTheFolderShouldBe", "plain.txt/out.wpt", "plain.txt", "Not a directory"},
    {"AFileDeeperInThePath", "plain.txt/sub/out.wpt", "plain.txt/sub", "Not a directory"},
    {"ALinkIntoAMissingFolder", "link.wpt", "gone", "No such file or directory"},
};
class UncreatableOutputTest : public testing::TestWithParam<UncreatableCase> {};
TEST_P(UncreatableOutputTest, FailsNamingTheFileOrItsFolder) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.File("taken.wpt"));
  test::WriteFile(dir.File("plain.txt"), "a file");
  std::filesystem::create_symlink("gone/target.wpt", dir.File("link.wpt"));
  const std::set<std::string> before = test::FilesBelow(dir);
  const std::string named = dir.File(GetParam().named);
  try {
    OutputFile out(dir.File(GetParam().output));
    ADD_FAILURE() << "created " << GetParam().output;
  } catch (const IoError& e) {
    EXPECT_EQ(e.path(), named);
    EXPECT_STREQ(e.what(), ("I/O error: " + named + ": cannot create file: " + std::string(GetParam().reason)).c_str());
  }
  EXPECT_EQ(test::FilesBelow(dir), before);
}
INSTANTIATE_TEST_SUITE_P(Table, UncreatableOutputTest, testing::ValuesIn(kUncreatableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OutputFile, RefusesToCreateTheInputFileUnderAnotherName) {
  test::TempDir dir;
  const std::string path = dir.File("alps.txt");
  test::WriteFile(path, "keep\r\n");
  std::filesystem::create_hard_link(path, dir.File("other.txt"));
  auto in = LineReader::Open(path);
  ASSERT_TRUE(in);
  for (const std::string& other : {dir.File("other.txt"), dir.File("./alps.txt")}) {
    EXPECT_THAT([&] { OutputFile out(other, in->identity()); },
                testing::ThrowsMessage<IoError>(
                    testing::StrEq("I/O error: " + other + ": cannot create file: it is the input file")));
  }
  EXPECT_EQ(test::ReadFile(path), "keep\r\n");
}

TEST(OutputFile, ReplacesAnExistingFileOnlyAtCommitAndKeepsItsMode) {
  test::TempDir dir;
  const std::string path = dir.File("out.txt");
  WriteWithMode(path, "old", 0640);
  OutputFile out(path);
  out.writer().WriteLine(std::string(100'000, 'n'));  // past the buffer: bytes reach the disk
  EXPECT_EQ(test::ReadFile(path), "old");
  EXPECT_EQ(Names(dir).size(), 2u) << "the new bytes go to a file of their own";
  out.Commit();
  EXPECT_TRUE(test::SameBytes(test::ReadFile(path), std::string(100'000, 'n') + "\r\n"));
  EXPECT_EQ(Mode(path), 0640u);
  EXPECT_EQ(Names(dir), std::set<std::string>{"out.txt"});
}

TEST(OutputFile, KeepsTheOwnerOfAnExistingFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root gives a file to another user";
  test::TempDir dir;
  const std::string path = dir.File("out.txt");
  test::WriteFile(path, "old");
  ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
  fs::permissions(path, fs::perms(04750));  // after the owner: a change of owner clears it
  OutputFile out(path);
  out.writer().WriteLine("new");
  out.Commit();
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 4322u);
  EXPECT_EQ(st.st_mode & 07777, 04750u) << "the set-id bit stays";
}

// A new file gets what creating it gives: 0666 less the umask.
class NewFileModeTest : public testing::TestWithParam<unsigned> {};
TEST_P(NewFileModeTest, IsTheUsualModeLessTheUmask) {
  test::TempDir dir;
  const mode_t saved = ::umask(GetParam());
  OutputFile out(dir.File("new.txt"));
  out.writer().WriteLine("x");
  out.Commit();
  ::umask(saved);
  EXPECT_EQ(Mode(dir.File("new.txt")), 0666u & ~GetParam());
}
INSTANTIATE_TEST_SUITE_P(Table, NewFileModeTest, testing::Values(0022u, 0027u, 0077u, 0000u));

// An output name that is a symbolic link: its target takes the bytes, the link stays.
struct LinkCase { std::string_view name; std::vector<std::pair<std::string_view, std::string_view>> links;
                  std::string_view target; bool target_exists; };
const LinkCase kLinkCases[] = {
    {"ToAFileInAnotherFolder", {{"out.txt", "sub/target.txt"}}, "sub/target.txt", true},
    {"ThroughTwoLinks", {{"out.txt", "sub/link.txt"}, {"sub/link.txt", "target.txt"}}, "sub/target.txt", true},
    {"ToAFileNotYetThere", {{"out.txt", "sub/target.txt"}}, "sub/target.txt", false},
};
class LinkedOutputTest : public testing::TestWithParam<LinkCase> {};
TEST_P(LinkedOutputTest, ReplacesTheTargetAndKeepsTheLink) {
  test::TempDir dir;
  fs::create_directory(dir.File("sub"));
  const std::string target = dir.File(GetParam().target);
  if (GetParam().target_exists) WriteWithMode(target, "old", 0600);
  for (const auto& [link, to] : GetParam().links) fs::create_symlink(to, dir.File(link));
  OutputFile out(dir.File("out.txt"));
  out.writer().WriteLine("new");
  out.Commit();
  for (const auto& [link, to] : GetParam().links) {
    ASSERT_TRUE(fs::is_symlink(dir.File(link))) << link;
    EXPECT_EQ(fs::read_symlink(dir.File(link)).string(), to);
  }
  EXPECT_EQ(test::ReadFile(target), "new\r\n");
  if (GetParam().target_exists) {
    EXPECT_EQ(Mode(target), 0600u);
  }
  EXPECT_EQ(Names(dir).size(), 2u);  // sub and out.txt
  std::size_t in_sub = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.File("sub"))) ++in_sub;
  EXPECT_EQ(in_sub, GetParam().links.size());  // the target and its links, nothing else
}
INSTANTIATE_TEST_SUITE_P(Table, LinkedOutputTest, testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OutputFile, WithoutCommitLeavesTheFolderAsItWas) {
  test::TempDir dir;
  WriteWithMode(dir.File("old.txt"), "old", 0640);
  for (const std::string name : {"old.txt", "new.txt"}) {
    OutputFile out(dir.File(name));
    out.writer().WriteLine(std::string(200'000, 'n'));
  }
  EXPECT_EQ(test::ReadFile(dir.File("old.txt")), "old");
  EXPECT_EQ(Mode(dir.File("old.txt")), 0640u);
  EXPECT_EQ(Names(dir), std::set<std::string>{"old.txt"});
}

// In a process of its own: a new output and a replaced one under way, and a file held
// for the run; a finished output and a file no longer held. The signal removes what the
// run has under way, keeps the rest, and ends the process as its default action does.
class RunFilesOnSignalDeathTest : public testing::TestWithParam<int> {};
TEST_P(RunFilesOnSignalDeathTest, RemovesTheRunsFilesAndDiesOfTheSignal) {
  test::TempDir dir;
  WriteWithMode(dir.File("old.txt"), "old", 0640);
  EXPECT_EXIT(
      {
        RemoveRunFilesOnSignal();
        OutputFile done(dir.File("done.txt"));
        done.writer().WriteLine("done");
        done.Commit();
        { RemovedIfInterrupted released(dir.File("kept.txt")); }
        test::WriteFile(dir.File("kept.txt"), "kept");
        OutputFile fresh(dir.File("new.txt"));
        OutputFile replacing(dir.File("old.txt"));
        replacing.writer().WriteLine(std::string(200'000, 'n'));
        RemovedIfInterrupted first_pass(dir.File("page.htm$"));
        test::WriteFile(dir.File("page.htm$"), "first pass");
        std::raise(GetParam());
        std::_Exit(0);
      },
      testing::KilledBySignal(GetParam()), "");
  EXPECT_EQ(Names(dir), (std::set<std::string>{"done.txt", "kept.txt", "old.txt"}));
  EXPECT_EQ(test::ReadFile(dir.File("old.txt")), "old");
  EXPECT_EQ(Mode(dir.File("old.txt")), 0640u);
  EXPECT_EQ(test::ReadFile(dir.File("done.txt")), "done\r\n");
}
INSTANTIATE_TEST_SUITE_P(Table, RunFilesOnSignalDeathTest, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// A signal ignored before (a run under nohup) stays ignored; with no run under way a
// signal ends the process as before.
TEST(RemoveRunFilesOnSignalDeathTest, LeavesAnIgnoredSignalIgnored) {
  EXPECT_EXIT(
      {
        std::signal(SIGHUP, SIG_IGN);
        RemoveRunFilesOnSignal();
        std::raise(SIGHUP);
        std::raise(SIGTERM);
        std::_Exit(0);
      },
      testing::KilledBySignal(SIGTERM), "");
}

// A write that fails (here: past a file-size limit, as on a full disk) removes the new
// bytes and names the output, not the file written.
TEST(OutputFile, AFailedWriteKeepsTheEarlierFileAndNamesTheOutput) {
  test::TempDir dir;
  const std::string path = dir.File("out.txt");
  WriteWithMode(path, "old", 0640);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto saved_signal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  limited.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  std::string what;
  try {
    OutputFile out(path);
    out.writer().WriteLine(std::string(100'000, 'n'));
    out.Commit();
  } catch (const IoError& e) {
    what = e.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, saved_signal);
  EXPECT_EQ(what, "I/O error: " + path + ": write failed: File too large");
  EXPECT_EQ(test::ReadFile(path), "old");
  EXPECT_EQ(Names(dir), std::set<std::string>{"out.txt"});
}

// A device reached through a link is written in place: the node stays what it is.
TEST(OutputFile, WritesADeviceInPlace) {
  test::TempDir dir;
  fs::create_symlink("/dev/null", dir.File("null.txt"));
  fs::create_symlink("/dev/full", dir.File("full.txt"));
  OutputFile out(dir.File("null.txt"));
  out.writer().WriteLine("gone");
  out.Commit();
  try {
    OutputFile full(dir.File("full.txt"));
    full.writer().WriteLine("no room");
    full.Commit();
    ADD_FAILURE() << "/dev/full took the line";
  } catch (const IoError& e) {
    EXPECT_STREQ(e.what(), ("I/O error: " + dir.File("full.txt") + ": write failed: No space left on device").c_str());
  }
  for (const char* device : {"/dev/null", "/dev/full"}) EXPECT_TRUE(fs::is_character_file(device)) << device;
  EXPECT_TRUE(fs::is_symlink(dir.File("null.txt")));
  EXPECT_TRUE(fs::is_symlink(dir.File("full.txt")));
  EXPECT_EQ(Names(dir), (std::set<std::string>{"full.txt", "null.txt"}));
}

}  // namespace
}  // namespace vexil
