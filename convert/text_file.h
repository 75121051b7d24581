// convert/text_file.h: the line reader and writer of every file the system handles.
// Reading: a line ends at CR, an LF right after the CR belongs to the line end, and an
// LF alone ends a line too, or stays inside it where the reader is made for that (the
// GPX scan, the page's second pass); the byte 0x1A ends the text, and reading at the
// end gives empty lines. Writing: every line ends with CR LF, output is buffered.
// No byte-order mark is written or removed.
#pragma once

#include <sys/types.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace vexil {

/// Identity of an open file (device and inode), to tell whether two names are one file.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool valid = false;
};

/// Which bytes end a read line.
enum class LineEnds {
  kCrOrLf,  ///< CR, CR LF, or an LF alone (point lists and XCTrack exports)
  kCrOnly,  ///< CR or CR LF; an LF alone stays inside the line
};

/// Reads lines from a file or from bytes in memory.
class LineReader {
 public:
  /// Reads from `data`, which must outlive the reader.
  explicit LineReader(std::string_view data, LineEnds line_ends = LineEnds::kCrOrLf);
  /// Opens `path` for reading; returns null when it cannot be opened (missing, no
  /// access, a folder). Read failures later throw IoError.
  static std::unique_ptr<LineReader> Open(const std::string& path,
                                          LineEnds line_ends = LineEnds::kCrOrLf);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  /// Reads the next line into `line` without its line end; an empty line at the end.
  void ReadLine(std::string& line);
  /// Reads the next line as ReadLine does and gives it: a view into the buffer when it
  /// lies whole in it, else `scratch` holding it. Valid until the next read.
  std::string_view ReadLineView(std::string& scratch) {
    if (const char* const stop = WholeLineEnd()) {
      const std::string_view line(pos_, static_cast<std::size_t>(stop - pos_));
      PassLineEnd(stop);
      return line;
    }
    ReadLine(scratch);
    return scratch;
  }
  /// Reads the next line as ReadLine does, without keeping it: true when it holds
  /// nothing but bytes 0x00 to 0x20 (an empty line). `scratch` holds a line that does
  /// not lie whole in the buffer.
  bool SkipLine(std::string& scratch);
  /// Reads, from the next line on, the lines that end with CR LF before the end of the
  /// buffer (and before 0x1A) and differ from `stop`, and gives them with their line
  /// ends as they stand: the bytes that reading each with ReadLine and writing it with
  /// CR LF would give. Empty when the next line is not such a line; ReadLine reads it.
  std::string_view ReadCrLfLines(std::string_view stop);
  /// True when no byte is left or the next byte is 0x1A.
  bool AtEnd() { return stopped_ || pos_ >= eot_ ? AtEndOfBuffer() : false; }
  /// Closes the file; later reads give empty lines.
  void Close();
  /// The open file's identity (invalid for memory input).
  const FileIdentity& identity() const { return identity_; }

 private:
  LineReader(int fd, std::string path, LineEnds line_ends);
  bool Fill();  // false at the end of the bytes
  bool AtEndOfBuffer();  // AtEnd once the buffer holds no byte before 0x1A
  // The first byte from `from` on before `to` that ends a line by the reader's rule
  // (a CR, or with kCrOrLf also an LF), or null.
  const char* FindLineEnd(const char* from, const char* to) const {
    if (line_ends_ == LineEnds::kCrOnly)
      return static_cast<const char*>(std::memchr(from, '\r', static_cast<std::size_t>(to - from)));
    return FindCrOrLf(from, to);
  }
  static const char* FindCrOrLf(const char* from, const char* to);
  // The line end of the usual line: a CR with the byte after it, or an LF, in the
  // buffer before any 0x1A; null for every other line.
  const char* WholeLineEnd() const {
    if (stopped_ || pos_ >= eot_) return nullptr;
    const char* const stop = FindLineEnd(pos_, eot_);
    return stop != nullptr && (*stop == '\n' || stop + 1 < end_) ? stop : nullptr;
  }
  // Moves past the line end that begins at `stop` (a CR and its LF, or one byte).
  void PassLineEnd(const char* stop) { pos_ = *stop == '\r' && stop[1] == '\n' ? stop + 2 : stop + 1; }

  LineEnds line_ends_ = LineEnds::kCrOrLf;
  int fd_ = -1;
  std::string path_;
  FileIdentity identity_;
  std::unique_ptr<char[]> storage_;
  std::size_t unread_ = 0;  // bytes of a regular file not yet read into the buffer
  const char* pos_ = nullptr;
  const char* end_ = nullptr;
  const char* eot_ = nullptr;  // the first 0x1A in the buffer, or end_
  bool stopped_ = false;  // 0x1A seen or bytes exhausted
};

/// Writes lines, each followed by CR LF, to a file or to a string.
class LineWriter {
 public:
  /// Appends to `*target`.
  explicit LineWriter(std::string* target);
  /// Creates (or empties) `path`; throws IoError when it cannot. A `path` that names
  /// the file `refused` (the input of the same run) is refused before it is touched.
  static std::unique_ptr<LineWriter> Create(const std::string& path,
                                            const FileIdentity& refused = {});
  /// Closes quietly when Close was not called (after a failure).
  ~LineWriter();
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

  /// Writes `line` and CR LF.
  void WriteLine(std::string_view line);
  /// Writes bytes without a line end (pieces of one line).
  void Write(std::string_view bytes);
  /// Room for `size` bytes after what is written, to be filled from its start on and
  /// handed over by Commit with the end of the bytes filled in; nothing else may be
  /// written in between. The room lies in the buffer when it fits there.
  char* Room(std::size_t size) {
    if (target_ == nullptr && size <= kBufferSize) {
      if (kBufferSize - used_ < size) Flush();
      spilled_ = false;
      return buffer_.get() + used_;
    }
    spilled_ = true;
    spill_.resize(size);
    return spill_.data();
  }
  /// Writes the bytes filled into the last Room up to `end`.
  void Commit(const char* end) {
    if (!spilled_) {
      used_ = static_cast<std::size_t>(end - buffer_.get());
      return;
    }
    Write({spill_.data(), static_cast<std::size_t>(end - spill_.data())});
  }
  /// Flushes and closes; throws IoError on failure.
  void Close();

  static constexpr std::size_t kBufferSize = 1 << 16;

 private:
  LineWriter(int fd, std::string path);
  void Flush();

  int fd_ = -1;
  std::string path_;
  std::string* target_ = nullptr;
  std::unique_ptr<char[]> buffer_;  // of a file: kBufferSize bytes, `used_` of them filled
  std::size_t used_ = 0;
  std::string spill_;  // a Room larger than the buffer, or of a string target
  bool spilled_ = false;
};

}  // namespace vexil
