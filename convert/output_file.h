// convert/output_file.h: an output file that takes its name only when it is complete.
// Its bytes go to a new temporary file beside it (beside the target of a symbolic
// link) that Commit renames onto the name; an output that goes without a Commit (a
// failure unwinds past it) removes its temporary file, so that a run that fails leaves
// an earlier file of that name as it was. A run ended by SIGINT, SIGTERM or SIGHUP
// removes it too (RemoveRunFilesOnSignal, convert/run_files.h).
#pragma once

#include <string>

#include "convert/file_descriptor.h"
#include "convert/run_files.h"
#include "convert/text_file.h"

namespace vexil {

/// One output of a run, written through its LineWriter and committed at the end.
class OutputFile {
 public:
  /// Starts the file `path`: a new temporary file beside it (beside the target of a
  /// symbolic link); an existing file keeps its permission bits, a new one gets 0666
  /// less the umask. An existing file that is no regular file (a device, a pipe with a
  /// reader) is written in place. Throws IoError naming `path` when it cannot be
  /// created, or naming its folder when no file can be made there (missing, no folder,
  /// not writable); a `path` that names the file `refused` (the input of the same run)
  /// is refused before anything is made.
  explicit OutputFile(const std::string& path, const FileIdentity& refused = {});
  /// Without a Commit (after a failure): removes the temporary file, so the file of the
  /// name stays as it was; a file written in place keeps what was written.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  /// The writer of the file's bytes.
  LineWriter& writer() { return writer_; }
  /// Writes what the writer holds, closes the file and renames it onto the name; on
  /// failure removes it and throws IoError naming the file.
  void Commit();

 private:
  // Closes the file and removes the temporary file.
  void RollBack();

  FileDescriptor file_;        // named in messages as the name asked for
  std::string temporary_;      // the file written, renamed onto `final_`; empty when in place
  RemovedIfInterrupted held_;  // `temporary_`, from before it exists until it is gone
  std::string final_;          // the name asked for, or the end of its chain of symbolic links
  LineWriter writer_{file_};
};

}  // namespace vexil
