// convert/text_file.cpp: POSIX files with a buffer of their own.
#include "convert/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "textlib/errors.h"
#include "textlib/ud_lib.h"

namespace vexil {
namespace {

constexpr std::size_t kBufferSize = LineWriter::kBufferSize;  // of the reader and the writer
constexpr char kEndOfText = 0x1A;
constexpr std::size_t kMaxLineReserve = std::size_t{1} << 30;

const char* FindEndOfText(const char* begin, const char* end) {
  const void* eot = std::memchr(begin, kEndOfText, static_cast<std::size_t>(end - begin));
  return eot != nullptr ? static_cast<const char*>(eot) : end;
}

std::string Reason(int error) { return std::strerror(error); }

FileIdentity IdentityOf(const struct stat& st) { return {st.st_dev, st.st_ino, true}; }

// The folder part of `path` with its last "/", or "" for a bare name.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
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
    path = link.front() == '/' ? std::string(link) : FolderOf(path) + std::string(link);
  }
  return path;
}

// The folder part of `path` as a message names it: without its last "/" (but "/"
// itself), "." for a bare name.
std::string FolderName(const std::string& path) {
  std::string folder = FolderOf(path);
  if (folder.empty()) return ".";
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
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

// The files of the run under way, for the signal handler. A slot is taken (kFilling),
// gets its path and only then becomes kHeld; the handler reads the paths of held slots
// only. Outputs are few at a time: a writer's temporary file, and for the page the
// first pass's file and the second pass's temporary one.
enum SlotState : int { kFree, kFilling, kHeld };
struct RunFileSlot {
  std::atomic<int> state{kFree};
  char path[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the slots' states");
constexpr int kRunFileSlots = 8;
RunFileSlot run_files[kRunFileSlots];

constexpr int kRunSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Removes the held files and ends the program by the signal's default action. Only
// async-signal-safe calls: unlink, sigaction, raise. The signal raised stays blocked
// until the handler returns, and then ends the program.
void RemoveRunFilesAndDie(int signal_number) {
  for (RunFileSlot& slot : run_files)
    if (slot.state.load() == kHeld) ::unlink(slot.path);
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  ::sigaction(signal_number, &action, nullptr);
  ::raise(signal_number);
}

}  // namespace

void RemoveRunFilesOnSignal() {
  struct sigaction action {};
  action.sa_handler = RemoveRunFilesAndDie;
  sigemptyset(&action.sa_mask);
  for (const int signal_number : kRunSignals) sigaddset(&action.sa_mask, signal_number);
  for (const int signal_number : kRunSignals) {
    struct sigaction before {};
    if (::sigaction(signal_number, nullptr, &before) == 0 && !(before.sa_flags & SA_SIGINFO) &&
        before.sa_handler == SIG_DFL)
      ::sigaction(signal_number, &action, nullptr);
  }
}

void RemovedIfInterrupted::Hold(std::string_view path) {
  if (slot_ < 0) {
    for (int slot = 0; slot < kRunFileSlots && slot_ < 0; ++slot) {
      int free = kFree;
      if (run_files[slot].state.compare_exchange_strong(free, kFilling)) slot_ = slot;
    }
    if (slot_ < 0) return;
  }
  RunFileSlot& slot = run_files[slot_];
  slot.state.store(kFilling);
  std::atomic_signal_fence(std::memory_order_seq_cst);  // no byte of the path before it
  if (path.size() >= sizeof slot.path) return;
  std::memcpy(slot.path, path.data(), path.size());
  slot.path[path.size()] = '\0';
  slot.state.store(kHeld);
}

void RemovedIfInterrupted::Release() {
  if (slot_ >= 0) run_files[std::exchange(slot_, -1)].state.store(kFree);
}

const char* LineReader::FindCrOrLf(const char* from, const char* to) {
#if defined(__SSE2__)
  // 32 bytes at a time: one mask bit for each CR or LF.
  const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
  for (; to - from >= 32; from += 32) {
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16));
    const auto mask = [&](__m128i bytes) {
      return static_cast<std::uint32_t>(
          _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf))));
    };
    if (const std::uint32_t ends = mask(low) | mask(high) << 16; ends != 0)
      return from + std::countr_zero(ends);
  }
#endif
  for (; from != to; ++from)
    if (*from == '\r' || *from == '\n') return from;
  return nullptr;
}

LineReader::LineReader(std::string_view data, LineEnds line_ends, TextEnd text_end)
    : line_ends_(line_ends),
      data_(data),
      pos_(data.data()),
      end_(data.data() + data.size()),
      eot_(text_end == TextEnd::kAt1A ? FindEndOfText(pos_, end_) : end_) {}

LineReader::LineReader(int fd, std::string path, LineEnds line_ends)
    : line_ends_(line_ends), fd_(fd), path_(std::move(path)), storage_(new char[kBufferSize]) {
  pos_ = end_ = eot_ = storage_.get();
}

std::unique_ptr<LineReader> LineReader::Open(const std::string& path, LineEnds line_ends) {
  // Non-blocking, so that a pipe or device named as input cannot hang the open; only a
  // regular file counts as an input.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  std::unique_ptr<LineReader> reader(new LineReader(fd, path, line_ends));
  reader->identity_ = IdentityOf(st);
  if (S_ISREG(st.st_mode) && st.st_size > 0) reader->unread_ = static_cast<std::size_t>(st.st_size);
  return reader;
}

LineReader::~LineReader() { Close(); }

void LineReader::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  data_ = {};
  stopped_ = true;
  pos_ = end_ = eot_;
}

bool LineReader::Fill() {
  if (pos_ < end_) return true;
  if (fd_ < 0 || stopped_) return false;
  for (;;) {
    const ssize_t got = ::read(fd_, storage_.get(), kBufferSize);
    if (got > 0) {
      unread_ -= std::min(unread_, static_cast<std::size_t>(got));
      pos_ = storage_.get();
      end_ = pos_ + got;
      eot_ = FindEndOfText(pos_, end_);
      return true;
    }
    if (got == 0) return false;
    if (errno != EINTR) throw IoError(path_, "read failed: " + Reason(errno));
  }
}

std::size_t LineReader::ReadAt(std::uint64_t offset, char* to, std::size_t size) {
  if (fd_ < 0) {
    if (offset >= data_.size()) return 0;
    const std::size_t got = std::min<std::uint64_t>(size, data_.size() - offset);
    std::memcpy(to, data_.data() + offset, got);
    return got;
  }
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::pread(fd_, to + done, size - done, static_cast<off_t>(offset + done));
    if (got > 0) {
      done += static_cast<std::size_t>(got);
      continue;
    }
    if (got == 0) break;
    if (errno != EINTR) throw IoError(path_, "read failed: " + Reason(errno));
  }
  return done;
}

bool LineReader::AtEndOfBuffer() {
  if (stopped_ || !Fill()) {
    stopped_ = true;
    return true;
  }
  if (pos_ == eot_) stopped_ = true;
  return stopped_;
}

void LineReader::ReadLine(std::string& line) {
  if (const char* const stop = WholeLineEnd()) {
    line.assign(pos_, stop);
    PassLineEnd(stop);
    return;
  }
  line.clear();
  while (!AtEnd()) {
    // Copy up to the next line end or 0x1A in one piece.
    const char* stop = FindLineEnd(pos_, eot_);
    if (stop == nullptr) stop = eot_;
    line.append(pos_, stop);
    pos_ = stop;
    if (stop == end_) {
      // A line longer than the buffer. When the next piece of the file would make the
      // string grow, grow it to hold the rest of the file (up to a limit, doubling
      // beyond it), so that a file of one long line is not copied at every growth.
      if (line.capacity() - line.size() < std::min(unread_, kBufferSize))
        line.reserve(line.size() + std::max(std::min(unread_, kMaxLineReserve), line.size()));
      continue;
    }
    if (stop == eot_) {
      stopped_ = true;
      return;
    }
    // A CR takes the LF right after it, which may come with the next fill.
    if (*pos_++ == '\r' && Fill() && *pos_ == '\n') ++pos_;
    return;
  }
}

bool LineReader::SkipLine(std::string& scratch) {
  if (const char* const stop = WholeLineEnd()) {
    bool empty = true;
    for (const char* p = pos_; p != stop && empty; ++p) empty = IsTrimmed(*p);
    PassLineEnd(stop);
    return empty;
  }
  ReadLine(scratch);
  return IsEmptyLine(scratch);
}

std::string_view LineReader::ReadCrLfLines(std::string_view stop) {
  if (AtEnd()) return {};
  const char* const begin = pos_;
  for (;;) {
    const char* const cr = FindLineEnd(pos_, eot_);
    // A line without its CR LF in the buffer, a lone CR, an LF that ends a line alone
    // and the line `stop` are left to ReadLine.
    if (cr == nullptr || *cr != '\r' || eot_ - cr < 2 || cr[1] != '\n') break;
    if (std::string_view(pos_, cr - pos_) == stop) break;
    pos_ = cr + 2;
  }
  return {begin, static_cast<std::size_t>(pos_ - begin)};
}

LineWriter::LineWriter(std::string* target) : target_(target) {}

LineWriter::LineWriter(int fd, std::string path, std::string temporary, RemovedIfInterrupted held,
                       std::string target)
    : fd_(fd),
      path_(std::move(path)),
      temporary_(std::move(temporary)),
      held_(std::move(held)),
      final_(std::move(target)),
      buffer_(new char[kBufferSize]) {}

std::unique_ptr<LineWriter> LineWriter::Create(const std::string& path, const FileIdentity& refused) {
  struct stat st {};
  if (refused.valid && ::stat(path.c_str(), &st) == 0 && st.st_dev == refused.device &&
      st.st_ino == refused.inode)
    throw IoError(path, "cannot create file: it is the input file");
  // An existing file must open for writing, as it would be written in place; the open
  // is non-blocking, so that a pipe without a reader fails at once instead of hanging.
  // A name that cannot be reached (its folder missing, no folder, not searchable) is
  // left to the temporary file, whose failure names the folder.
  const int existing = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (existing < 0 && errno != ENOENT && errno != ENOTDIR &&
      !(errno == EACCES && ::lstat(path.c_str(), &st) != 0))
    throw IoError(path, "cannot create file: " + Reason(errno));
  const bool replacing = existing >= 0;
  mode_t mode = 0666;
  if (replacing) {
    if (::fstat(existing, &st) != 0) {
      const int error = errno;
      ::close(existing);
      throw IoError(path, "cannot create file: " + Reason(error));
    }
    if (!S_ISREG(st.st_mode)) {
      // A device or a pipe is never replaced: its node stays and takes the bytes.
      ::fcntl(existing, F_SETFL, ::fcntl(existing, F_GETFL) & ~O_NONBLOCK);
      return std::unique_ptr<LineWriter>(new LineWriter(existing, path, {}, {}, {}));
    }
    ::close(existing);
    mode = st.st_mode & 07777;
  }
  std::string target = LinkTarget(path);
  RemovedIfInterrupted held;
  auto [fd, temporary] = CreateTemporary(FolderOf(target), mode, held);
  if (fd < 0) {
    const int error = errno;
    throw IoError(FolderName(target), "cannot create file: " + Reason(error));
  }
  // The kernel takes the umask off a new file's mode. An existing file keeps its bits
  // and its owner where the user may give it (EPERM: it becomes the user's own); the
  // owner first, as a change of owner clears set-id bits.
  if (replacing && ((::fchown(fd, st.st_uid, st.st_gid) != 0 && errno != EPERM) ||
                    ::fchmod(fd, mode) != 0)) {
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    throw IoError(path, "cannot create file: " + Reason(error));
  }
  return std::unique_ptr<LineWriter>(
      new LineWriter(fd, path, std::move(temporary), std::move(held), std::move(target)));
}

LineWriter::~LineWriter() {
  if (fd_ < 0) return;
  if (!temporary_.empty()) {
    Abandon();
    return;
  }
  try {
    Flush();
  } catch (const IoError&) {
    // Closing after a failure: the first failure is the one reported.
  }
  ::close(fd_);
}

void LineWriter::Abandon() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  held_.Release();
}

void LineWriter::Write(std::string_view bytes) {
  if (target_ != nullptr) {
    target_->append(bytes);
    return;
  }
  while (!bytes.empty()) {
    const std::size_t piece = std::min(kBufferSize - used_, bytes.size());
    std::memcpy(buffer_.get() + used_, bytes.data(), piece);
    used_ += piece;
    bytes.remove_prefix(piece);
    if (used_ == kBufferSize) Flush();
  }
}

void LineWriter::WriteLine(std::string_view line) {
  if (target_ == nullptr && kBufferSize - used_ >= line.size() + 2) {
    char* const to = buffer_.get() + used_;
    if (!line.empty()) std::memcpy(to, line.data(), line.size());
    to[line.size()] = '\r';
    to[line.size() + 1] = '\n';
    used_ += line.size() + 2;
    return;
  }
  Write(line);
  Write("\r\n");
}

void LineWriter::Overrun(std::ptrdiff_t written, std::ptrdiff_t room, std::size_t part_size,
                         std::size_t part_most) {
  std::fprintf(stderr,
               "line room overrun: %td bytes written into a room of %td, %zu of them by a part that may "
               "write %zu\n",
               written, room, part_size, part_most);
  std::abort();
}

char* LineWriter::MakeRoom(std::size_t size) {
  // Not the buffer flushed early: its bytes then go to the file in whole buffers, as
  // those of WriteLine do, and the line built here follows them.
  if (spill_.size() < size) spill_.resize(size);
  return spill_.data();
}

void LineWriter::Flush() {
  if (fd_ < 0) return;
  std::size_t done = 0;
  while (done < used_) {
    const ssize_t put = ::write(fd_, buffer_.get() + done, used_ - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      used_ = 0;
      throw IoError(path_, "write failed: " + Reason(put < 0 ? errno : ENOSPC));
    }
    done += static_cast<std::size_t>(put);
  }
  used_ = 0;
}

void LineWriter::Close() {
  if (fd_ < 0) return;
  try {
    Flush();
  } catch (...) {
    Abandon();
    throw;
  }
  if (::close(std::exchange(fd_, -1)) != 0) {
    const int error = errno;
    Abandon();
    throw IoError(path_, "close failed: " + Reason(error));
  }
  if (temporary_.empty()) return;
  if (::rename(temporary_.c_str(), final_.c_str()) != 0) {
    const int error = errno;
    Abandon();
    throw IoError(path_, "rename failed: " + Reason(error));
  }
  temporary_.clear();
  held_.Release();
}

}  // namespace vexil
