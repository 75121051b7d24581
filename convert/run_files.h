// convert/run_files.h: the files that a run has under way (an output's temporary file,
// the first pass of the page), removed when SIGINT, SIGTERM or SIGHUP ends the program,
// so that an interrupted run leaves the folder as it was.
#pragma once

#include <string_view>
#include <utility>

namespace vexil {

/// Makes SIGINT, SIGTERM and SIGHUP, where their action is the default one, remove the
/// files that the run has under way (those held by RemovedIfInterrupted, the outputs'
/// temporary files among them) before the program dies of the signal as it would have.
/// A signal that is ignored stays ignored. Called once, at the start of a program.
void RemoveRunFilesOnSignal();

/// Holds the path of a file that the run makes for itself, for the handler of
/// RemoveRunFilesOnSignal: while held, such a signal removes the file. The path goes into
/// one of a few fixed slots, ready before the file exists, so that the handler needs no
/// allocation; a path longer than the system's path limit, or one past the last free
/// slot, is not held.
class RemovedIfInterrupted {
 public:
  RemovedIfInterrupted() = default;
  explicit RemovedIfInterrupted(std::string_view path) { Hold(path); }
  ~RemovedIfInterrupted() { Release(); }
  RemovedIfInterrupted(RemovedIfInterrupted&& other) noexcept : slot_(std::exchange(other.slot_, -1)) {}
  RemovedIfInterrupted& operator=(RemovedIfInterrupted&&) = delete;

  /// Holds `path`, in place of the path held before.
  void Hold(std::string_view path);
  /// Lets the path go, once the file has been renamed or removed.
  void Release();

 private:
  int slot_ = -1;
};

}  // namespace vexil
