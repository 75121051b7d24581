// convert/file_descriptor.cpp: read, write and close with the system's reason in the
// message.
#include "convert/file_descriptor.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace vexil {

// The reason reads "WHAT: system text", for example "write failed: No space left on device";
// IoError adds the name.
IoError IoErrorFor(const std::string& name, std::string_view what, int error) {
  std::string reason(what);
  reason += ": ";
  reason += std::strerror(error);
  return IoError(name, reason);
}

FileDescriptor::FileDescriptor(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}

// The moved-from descriptor is left at -1, so its destructor closes nothing.
FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), name_(std::move(other.name_)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    // The file held so far is closed before taking the other one; the self check keeps a self-move
    // from closing its own file.
    CloseQuietly();
    fd_ = std::exchange(other.fd_, -1);
    name_ = std::move(other.name_);
  }
  return *this;
}

// One read, which may give fewer than `size` bytes; only EINTR is retried, and 0 is the end of the
// file.
std::size_t FileDescriptor::Read(char* to, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd_, to, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) throw IoErrorFor(name_, "read failed", errno);
  }
}

// Partial reads continue at offset + done until `size` or the end: for size 100, reads of 60 and
// then 0 give 60.
std::size_t FileDescriptor::ReadAt(std::uint64_t offset, char* to, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::pread(fd_, to + done, size - done, static_cast<off_t>(offset + done));
    if (got > 0) {
      done += static_cast<std::size_t>(got);
      continue;
    }
    if (got == 0) break;
    if (errno != EINTR) throw IoErrorFor(name_, "read failed", errno);
  }
  return done;
}

void FileDescriptor::WriteAll(std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    // A write that takes 0 bytes sets no errno, so it is reported as ENOSPC.
    if (put <= 0) throw IoErrorFor(name_, "write failed", put < 0 ? errno : ENOSPC);
    done += static_cast<std::size_t>(put);
  }
}

void FileDescriptor::Close() {
  if (fd_ < 0) return;
  // fd_ is set to -1 before the close, so a failed close is not repeated by the destructor.
  if (::close(std::exchange(fd_, -1)) != 0) throw IoErrorFor(name_, "close failed", errno);
}

void FileDescriptor::CloseQuietly() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

}  // namespace vexil
