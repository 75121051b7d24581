// tests/support/test_files.h: temporary folders, whole-file reads and the driver.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace vexil::test {

/// A fresh folder under the system's temporary folder, removed again at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  /// The path of `name` inside the folder, as a string.
  std::string File(std::string_view name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

/// The files below the folder (folders left out), by their paths relative to it.
std::set<std::string> FilesBelow(const TempDir& dir);

/// The whole content of `path`; throws when it cannot be read.
std::string ReadFile(const std::string& path);

/// Writes `bytes` to `path`, replacing it.
void WriteFile(const std::string& path, std::string_view bytes);

/// The path of a fixture named relative to tests/ (data/..., golden/..., ../examples/...).
std::string DataPath(std::string_view relative);

/// What a run of a program printed and its exit code.
struct RunResult {
  std::string output;
  int exit_code = -1;
};

/// Runs `command` through the shell with standard input from /dev/null.
RunResult RunCommand(const std::string& command);

/// Runs convert-driver with `args` (already quoted for the shell).
RunResult RunDriver(const std::string& args);

/// `text` quoted for the shell.
std::string ShellQuote(std::string_view text);

}  // namespace vexil::test
