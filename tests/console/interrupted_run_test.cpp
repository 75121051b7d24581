// A run ended by SIGINT, SIGTERM or SIGHUP, in a real process of each program: the
// console program and convert-driver (the window's engine) are signalled while they
// write a page, and the folder then holds exactly what it held before.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/same_bytes.h"
#include "support/test_files.h"

extern char** environ;

namespace vexil {
namespace {

namespace fs = std::filesystem;

// A list of `points` points, each in filter group N, as a user's large list.
std::string LargeList(int points) {
  std::string list;
  list.reserve(static_cast<std::size_t>(points) * 64);
  for (int i = 0; i < points; ++i) {
    const std::string n = std::to_string(i);
    list += "Point " + n + " <N>\r\n46." + n + " 7." + n + "\r\nComment " + n + "\r\n\r\n";
  }
  return list;
}

// Every name in `dir` with its bytes.
std::map<std::string, std::string> Contents(const fs::path& dir) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::directory_iterator(dir))
    contents[entry.path().filename().string()] = test::ReadFile(entry.path().string());
  return contents;
}

// A child process with standard input from /dev/null (the console waits for Enter at
// its end) and its output dropped; the three signals take their default actions in it
// whatever the test was started with. Killed and reaped if the test ends first.
class Child {
 public:
  explicit Child(std::vector<std::string> args) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaults, signal_number);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (::posix_spawn(&pid_, argv[0], &files, &attributes, argv.data(), environ) != 0) pid_ = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
  }
  ~Child() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    Wait();
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return pid_ > 0; }
  // True once the process has ended; its status is then status().
  bool Ended() {
    if (pid_ > 0 && ::waitpid(pid_, &status_, WNOHANG) == pid_) pid_ = 0;
    return pid_ == 0;
  }
  void Signal(int signal_number) const { ::kill(pid_, signal_number); }
  int Wait() {
    while (pid_ > 0 && ::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
    pid_ = 0;
    return status_;
  }
  int status() const { return status_; }

 private:
  pid_t pid_ = -1;
  int status_ = 0;
};

// What the wait for the written file saw.
enum class Seen { kFile, kEnded, kNothing };

// Waits for `dir` to hold a name that `before` lacks (or the name `awaited`), or for
// the child to end. The bound only guards against a hang.
Seen WaitForFile(const fs::path& dir, const std::map<std::string, std::string>& before,
                 std::string_view awaited, Child& child) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (std::chrono::steady_clock::now() < give_up) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dir, error)) {
      const std::string name = entry.path().filename().string();
      if (awaited.empty() ? !before.contains(name) : name == awaited) return Seen::kFile;
    }
    if (child.Ended()) return Seen::kEnded;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return Seen::kNothing;
}

enum class Program { kConsole, kDriver };

struct InterruptCase {
  std::string_view name;
  Program program;
  int signal_number;
  std::string_view awaited;  // the file whose appearance starts the signal; "": any new one
};
const InterruptCase kInterruptCases[] = {
    {"ConsoleSigint", Program::kConsole, SIGINT, ""},
    {"ConsoleSigterm", Program::kConsole, SIGTERM, ""},
    {"ConsoleSighup", Program::kConsole, SIGHUP, ""},
    // The page's first pass, written under a temporary name of its own.
    {"EngineSigint", Program::kDriver, SIGINT, ""},
    {"EngineSigterm", Program::kDriver, SIGTERM, ""},
    {"EngineSighup", Program::kDriver, SIGHUP, ""},
    // The second pass: the first pass's "pts.htm$" is there, the final page under way.
    {"EngineSecondPassSigint", Program::kDriver, SIGINT, "pts.htm$"},
    {"EngineSecondPassSighup", Program::kDriver, SIGHUP, "pts.htm$"},
};

class InterruptedRunTest : public testing::TestWithParam<InterruptCase> {};
TEST_P(InterruptedRunTest, LeavesTheFolderAsItWasAndDiesOfTheSignal) {
  const InterruptCase& c = GetParam();
  // A run that ends before the signal lands is tried again on a larger list.
  for (const int points : {200'000, 800'000, 3'200'000}) {
    test::TempDir dir;
    test::WriteFile(dir.File("pts.txt"), LargeList(points));
    test::WriteFile(dir.File("pts.htm"), "<html>the earlier page</html>\r\n");
    const std::map<std::string, std::string> before = Contents(dir.path());

    std::vector<std::string> args;
    if (c.program == Program::kConsole) {
      args = {VEXIL_CONSOLE, dir.File("pts.txt"), "4"};
    } else {
      args = {VEXIL_DRIVER, "4", dir.File("pts.txt"), "cFI=1", "cRS=1", "CheckBox6=1", "CheckBox7=1",
              "CheckBox8=1", "CheckBox9=1", "CheckBox10=1"};
    }
    Child child(args);
    ASSERT_TRUE(child.started()) << args[0];
    const Seen seen = WaitForFile(dir.path(), before, c.awaited, child);
    ASSERT_NE(seen, Seen::kNothing) << "no file appeared in two minutes";
    if (seen == Seen::kFile) {
      child.Signal(c.signal_number);
      child.Wait();
    }
    const int status = child.status();
    if (WIFEXITED(status)) {
      std::cerr << "the run of " << points << " points ended before the signal; trying a larger list\n";
      continue;
    }
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), c.signal_number);
    const std::map<std::string, std::string> after = Contents(dir.path());
    std::vector<std::string> names_before, names_after;
    for (const auto& [name, bytes] : before) names_before.push_back(name);
    for (const auto& [name, bytes] : after) names_after.push_back(name);
    ASSERT_EQ(names_after, names_before);
    for (const auto& [name, bytes] : before) EXPECT_TRUE(test::SameBytes(after.at(name), bytes)) << name;
    return;
  }
  FAIL() << "every run ended before the signal landed, even on 3.2 million points";
}
INSTANTIATE_TEST_SUITE_P(Table, InterruptedRunTest, testing::ValuesIn(kInterruptCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexil
