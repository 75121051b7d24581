// convert/text_file.cpp: the line reader and writer with buffers of their own.
#include "convert/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

FileIdentity IdentityOf(const struct stat& st) { return {st.st_dev, st.st_ino, true}; }

}  // namespace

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

LineReader::LineReader(FileDescriptor file, LineEnds line_ends)
    : line_ends_(line_ends),
      file_(std::move(file)),
      storage_(std::make_unique_for_overwrite<char[]>(kBufferSize)) {
  pos_ = end_ = eot_ = storage_.get();
}

std::unique_ptr<LineReader> LineReader::Open(const std::string& path, LineEnds line_ends) {
  // Non-blocking, so that a pipe or device named as input cannot hang the open; only a
  // regular file counts as an input.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK), path);
  struct stat st {};
  if (!file.is_open() || ::fstat(file.fd(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  std::unique_ptr<LineReader> reader(new LineReader(std::move(file), line_ends));
  reader->identity_ = IdentityOf(st);
  if (S_ISREG(st.st_mode) && st.st_size > 0) reader->unread_ = static_cast<std::size_t>(st.st_size);
  return reader;
}

LineReader::~LineReader() { Close(); }

void LineReader::Close() {
  file_.CloseQuietly();
  data_ = {};
  stopped_ = true;
  pos_ = end_ = eot_;
}

bool LineReader::Fill() {
  if (pos_ < end_) return true;
  if (!file_.is_open() || stopped_) return false;
  const std::size_t got = file_.Read(storage_.get(), kBufferSize);
  if (got == 0) return false;
  unread_ -= std::min(unread_, got);
  pos_ = storage_.get();
  end_ = pos_ + got;
  eot_ = FindEndOfText(pos_, end_);
  return true;
}

std::size_t LineReader::ReadAt(std::uint64_t offset, char* to, std::size_t size) {
  if (file_.is_open()) return file_.ReadAt(offset, to, size);
  if (offset >= data_.size()) return 0;
  const std::size_t got = std::min<std::uint64_t>(size, data_.size() - offset);
  std::memcpy(to, data_.data() + offset, got);
  return got;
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

LineWriter::LineWriter(FileDescriptor& file)
    : file_(&file), buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize)) {}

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
  if (file_ == nullptr || used_ == 0) return;
  const std::string_view bytes(buffer_.get(), used_);
  used_ = 0;
  file_->WriteAll(bytes);
}

}  // namespace vexil
