// convert/text_file.h: the line reader and writer of every file the system handles.
// Reading: a line ends at CR, an LF right after the CR belongs to the line end, and an
// LF alone ends a line too, or stays inside it where the reader is made for that (the
// GPX scan reads the bytes by their place instead, ReadAt); the byte 0x1A ends the text
// (a reader from memory may be made to read through it), and reading at the end gives
// empty lines. Writing: every line ends with CR LF, and output to a file is buffered
// (the file and its name are an OutputFile's, convert/output_file.h).
// No byte-order mark is written or removed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "convert/file_descriptor.h"
#include "convert/line_pieces.h"

namespace vexil {

/// Which bytes end a read line.
enum class LineEnds {
  kCrOrLf,  ///< CR, CR LF, or an LF alone (point lists and XCTrack exports)
  kCrOnly,  ///< CR or CR LF; an LF alone stays inside the line
};

/// Where the text ends.
enum class TextEnd {
  kAt1A,      ///< at the first byte 0x1A, or at the last byte (every input of a conversion)
  kLastByte,  ///< at the last byte; 0x1A is a byte like any other (the settings file)
};

/// Reads lines from a file or from bytes in memory.
class LineReader {
 public:
  /// Reads from `data`, which must outlive the reader.
  explicit LineReader(std::string_view data, LineEnds line_ends = LineEnds::kCrOrLf,
                      TextEnd text_end = TextEnd::kAt1A);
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
  /// Copies the bytes from byte `offset` of the input on into `to`, `size` of them or
  /// fewer at the end, and gives how many; 0 past the end or after Close. Reads as
  /// they stand (line ends and 0x1A included), apart from the line reading.
  std::size_t ReadAt(std::uint64_t offset, char* to, std::size_t size);
  /// True when no byte is left or the next byte is 0x1A.
  bool AtEnd() { return stopped_ || pos_ >= eot_ ? AtEndOfBuffer() : false; }
  /// Closes the file; later reads give empty lines.
  void Close();
  /// The open file's identity (invalid for memory input).
  const FileIdentity& identity() const { return identity_; }

 private:
  LineReader(FileDescriptor file, LineEnds line_ends);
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
  std::string_view data_;  // the bytes of a reader from memory
  FileDescriptor file_;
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
  /// Writes to `file` through a buffer of kBufferSize bytes, which goes to the file
  /// when it is full and at Flush; `file` must outlive the writer.
  explicit LineWriter(FileDescriptor& file);
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

  /// Writes `line` and CR LF.
  void WriteLine(std::string_view line);
  /// Writes bytes without a line end (pieces of one line).
  void Write(std::string_view bytes);
  /// Writes `parts` one after another (their line ends among them, kLineEnd), built in
  /// place in one room that holds the most bytes each part can write; writes nothing
  /// when a part throws.
  template <LinePart... Parts>
  void Put(const Parts&... parts) {
    Room room(*this, (MostOf(parts) + ... + 0));
    (room.Add(parts), ...);
    room.Commit();
  }
  /// Writes the buffered bytes to the file (nothing for a string); throws IoError
  /// naming the file when they cannot be written, and the bytes are gone.
  void Flush();

  static constexpr std::size_t kBufferSize = 1 << 16;

 private:
  // The room of one Put: the sum of its parts' shares, and checked builds
  // (kCheckedRooms) stop the program when a part writes past its share. It lies in the
  // buffer when it fits there, else in `spill_`.
  class Room {
   public:
    Room(LineWriter& writer, std::size_t size) : writer_(writer) {
      if (writer.target_ == nullptr && kBufferSize - writer.used_ >= size) {
        begin_ = end_ = writer.buffer_.get() + writer.used_;
      } else {
        begin_ = end_ = writer.MakeRoom(size);
      }
      limit_ = begin_ + size;
    }
    template <class Part>
    void Add(const Part& part) {
      char* const start = end_;
      if constexpr (LinePiece<Part>) {
        end_ = part.WriteAt(end_);
      } else {
        const std::string_view text(part);
        if (!text.empty()) std::memcpy(end_, text.data(), text.size());
        end_ += text.size();
      }
      // Each part within its own share of the room, so that one part's excess cannot
      // hide in the bytes that the parts around it leave unused.
      if constexpr (kCheckedRooms)
        if (const auto part_size = static_cast<std::size_t>(end_ - start); part_size > MostOf(part))
          Overrun(end_ - begin_, limit_ - begin_, part_size, MostOf(part));
    }
    void Commit() { writer_.CommitRoom(begin_, end_); }

   private:
    LineWriter& writer_;
    char* begin_;
    char* end_;
    char* limit_;
  };

  template <class Part>
  static constexpr std::size_t MostOf(const Part& part) {
    if constexpr (LinePiece<Part>) return part.MaxSize();
    else return std::string_view(part).size();
  }

  // A room of `size` bytes that the buffer cannot hold behind what it holds: `spill_`,
  // whose bytes CommitRoom writes on.
  char* MakeRoom(std::size_t size);
  // Takes the bytes of the room from `begin` to `end`.
  void CommitRoom(const char* begin, const char* end) {
    if (begin == buffer_.get() + used_) {
      used_ = static_cast<std::size_t>(end - buffer_.get());
      return;
    }
    Write({begin, static_cast<std::size_t>(end - begin)});
  }
  // Stops the program: `part_size` bytes of the `written` ones come from a part that
  // may write `part_most`.
  [[noreturn]] static void Overrun(std::ptrdiff_t written, std::ptrdiff_t room, std::size_t part_size,
                                   std::size_t part_most);

  FileDescriptor* file_ = nullptr;
  std::string* target_ = nullptr;
  std::unique_ptr<char[]> buffer_;  // of a file: kBufferSize bytes, `used_` of them filled
  std::size_t used_ = 0;
  std::string spill_;  // a room larger than the buffer, or of a string target
};

}  // namespace vexil
