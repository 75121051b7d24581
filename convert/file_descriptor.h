// convert/file_descriptor.h: an open POSIX file with the name that its failures give.
// Reads and writes interrupted by a signal are retried; every other failure throws
// IoError naming the file and the system's reason.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "textlib/errors.h"

namespace vexil {

/// Identity of an open file (device and inode), to tell whether two names are one file.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool valid = false;
};

/// The failure `what` of the file `name` for the system's error number `error`:
/// "I/O error: NAME: WHAT: REASON".
IoError IoErrorFor(const std::string& name, std::string_view what, int error);

/// Owns a file descriptor and closes it when it goes.
class FileDescriptor {
 public:
  /// No file.
  FileDescriptor() = default;
  /// Takes the open descriptor `fd`; `name` is the file as its failures name it.
  FileDescriptor(int fd, std::string name);
  ~FileDescriptor() { CloseQuietly(); }
  FileDescriptor(FileDescriptor&& other) noexcept;
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;

  /// True while a file is open.
  bool is_open() const { return fd_ >= 0; }
  /// The descriptor; below 0 when no file is open.
  int fd() const { return fd_; }
  /// The file as its failures name it.
  const std::string& name() const { return name_; }

  /// Reads up to `size` bytes into `to` and gives how many; 0 at the end. Throws
  /// IoError "read failed: ...".
  std::size_t Read(char* to, std::size_t size);
  /// Reads from byte `offset` of the file into `to` until `size` bytes or the end, and
  /// gives how many. Throws IoError "read failed: ...".
  std::size_t ReadAt(std::uint64_t offset, char* to, std::size_t size);
  /// Writes every byte of `bytes`. Throws IoError "write failed: ..." (a write that takes
  /// no byte counts as a full device).
  void WriteAll(std::string_view bytes);
  /// Closes the file; throws IoError "close failed: ..." when the system reports a
  /// failure (the descriptor is gone either way).
  void Close();
  /// Closes the file, if one is open, without a word of a failure.
  void CloseQuietly();

 private:
  int fd_ = -1;
  std::string name_;
};

}  // namespace vexil
