// tests/support/test_files.cpp: helpers shared by the tests.
#include "support/test_files.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace vexil::test {

TempDir::TempDir() {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    // The name joins the process id with a random number; `create_directory` returns false when
    // the folder already exists, so a clash is retried, up to 100 times.
    auto candidate = std::filesystem::temp_directory_path() /
                     ("vexil-test-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
    if (std::filesystem::create_directory(candidate)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
  // Takes the `error_code` overload so the destructor cannot throw; a folder that cannot be
  // removed is left behind.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::set<std::string> FilesBelow(const TempDir& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
    if (!entry.is_directory()) names.insert(entry.path().lexically_relative(dir.path()).string());
  return names;
}

std::string ReadFile(const std::string& path) {
  // Binary mode keeps CR LF and every other byte as stored.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // One check after the write covers a failure to open as well as a failure to write.
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string DataPath(std::string_view relative) {
  return std::string(VEXIL_TEST_DATA_DIR) + "/" + std::string(relative);
}

std::string ShellQuote(std::string_view text) {
  std::string quoted = "'";
  for (char c : text) {
    // Each quote closes the quoted run, adds an escaped quote and reopens it: it's becomes
    // 'it'\''s'.
    if (c == '\'') quoted += "'\\''";
    else quoted += c;
  }
  return quoted + "'";
}

RunResult RunCommand(const std::string& command) {
  RunResult result;
  // Standard error is merged into `output`, and standard input comes from /dev/null.
  FILE* pipe = ::popen((command + " </dev/null 2>&1").c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, got);
  const int status = ::pclose(pipe);
  // A process ended by a signal, not by exiting, gives -1.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

RunResult RunDriver(const std::string& args) {
  return RunCommand(ShellQuote(VEXIL_DRIVER) + " " + args);
}

}  // namespace vexil::test
