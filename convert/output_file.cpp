// convert/output_file.cpp: the temporary file beside the output, its permission bits,
// the rename on success and the removal on failure.
#include "convert/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <random>
#include <string_view>
#include <utility>

#include "textlib/errors.h"

namespace vexil {
namespace {

// The folder that holds `path` in the file system, with its last "/", or "" for a bare
// name. Only "/" separates there: a "\" or ":" is a byte of a name (unlike the folder
// of a name as both programs see it, FolderOf in convert/file_names.h).
std::string ParentDirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The folder that holds `path` as a path of its own, as a message names it: without its
// last "/" (but "/" itself), "." for a bare name.
std::string ParentDirectoryPath(const std::string& path) {
  std::string folder = ParentDirectoryOf(path);
  if (folder.empty()) return ".";
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

// The file that `path` names at the end of its chain of symbolic links (which need not
// exist); a chain too long for the system ends where it is cut.
std::string LinkTarget(std::string path) {
  constexpr int kMostLinks = 40;
  std::string target;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    target.resize(PATH_MAX);
    const ssize_t size = ::readlink(path.c_str(), target.data(), target.size());
    if (size <= 0 || static_cast<std::size_t>(size) == target.size()) break;
    const std::string_view link(target.data(), static_cast<std::size_t>(size));
    path = link.front() == '/' ? std::string(link) : ParentDirectoryOf(path) + std::string(link);
  }
  return path;
}

// Creates a new file of a unique name in `folder` with `mode` less the umask; gives its
// descriptor and name, or a descriptor below 0 and errno set. `held` holds each name
// before the file of that name may exist, and lets it go when none was made.
std::pair<int, std::string> CreateTemporary(const std::string& folder, mode_t mode,
                                            RemovedIfInterrupted& held) {
  std::random_device random;
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    char name[32];
    std::snprintf(name, sizeof name, ".vexil-%08x%08x", static_cast<unsigned>(random()),
                  static_cast<unsigned>(random()));
    std::string path = folder + name;
    held.Hold(path);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) return {fd, std::move(path)};
    if (errno != EEXIST) break;
  }
  const int error = errno;
  held.Release();
  errno = error;
  return {-1, {}};
}

}  // namespace

OutputFile::OutputFile(const std::string& path, const FileIdentity& refused) {
  struct stat st {};
  if (refused.valid && ::stat(path.c_str(), &st) == 0 && st.st_dev == refused.device &&
      st.st_ino == refused.inode)
    throw IoError(path, "cannot create file: it is the input file");
  // An existing file must open for writing, as it would be written in place; the open
  // is non-blocking, so that a pipe without a reader fails at once instead of hanging.
  // A name that cannot be reached (its folder missing, no folder, not searchable) is
  // left to the temporary file, whose failure names the folder.
  FileDescriptor existing;
  if (const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY); fd >= 0)
    existing = FileDescriptor(fd, path);
  else if (errno != ENOENT && errno != ENOTDIR && !(errno == EACCES && ::lstat(path.c_str(), &st) != 0))
    throw IoErrorFor(path, "cannot create file", errno);
  const bool replacing = existing.is_open();
  mode_t mode = 0666;
  if (replacing) {
    if (::fstat(existing.fd(), &st) != 0) throw IoErrorFor(path, "cannot create file", errno);
    if (!S_ISREG(st.st_mode)) {
      // A device or a pipe is never replaced: its node stays and takes the bytes.
      ::fcntl(existing.fd(), F_SETFL, ::fcntl(existing.fd(), F_GETFL) & ~O_NONBLOCK);
      file_ = std::move(existing);
      return;
    }
    existing.CloseQuietly();
    mode = st.st_mode & 07777;
  }
  final_ = LinkTarget(path);
  auto [fd, temporary] = CreateTemporary(ParentDirectoryOf(final_), mode, held_);
  if (fd < 0) {
    const int error = errno;
    throw IoErrorFor(ParentDirectoryPath(final_), "cannot create file", error);
  }
  file_ = FileDescriptor(fd, path);
  temporary_ = std::move(temporary);
  // The kernel takes the umask off a new file's mode. An existing file keeps its bits
  // and its owner where the user may give it (EPERM: it becomes the user's own); the
  // owner first, as a change of owner clears set-id bits.
  if (replacing && ((::fchown(fd, st.st_uid, st.st_gid) != 0 && errno != EPERM) ||
                    ::fchmod(fd, mode) != 0)) {
    const int error = errno;
    RollBack();
    throw IoErrorFor(path, "cannot create file", error);
  }
}

OutputFile::~OutputFile() {
  if (!file_.is_open()) return;
  if (!temporary_.empty()) {
    RollBack();
    return;
  }
  try {
    writer_.Flush();
  } catch (const IoError&) {
    // Closing after a failure: the first failure is the one reported.
  }
  file_.CloseQuietly();
}

void OutputFile::RollBack() {
  file_.CloseQuietly();
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  held_.Release();
}

void OutputFile::Commit() {
  if (!file_.is_open()) return;
  try {
    writer_.Flush();
    file_.Close();
  } catch (...) {
    RollBack();
    throw;
  }
  if (temporary_.empty()) return;
  if (::rename(temporary_.c_str(), final_.c_str()) != 0) {
    const int error = errno;
    RollBack();
    throw IoErrorFor(file_.name(), "rename failed", error);
  }
  temporary_.clear();
  held_.Release();
}

}  // namespace vexil
