// convert/point_list.h: the reader of the text point list, the system's own file of points.
// Lines in Windows-1251, or in UTF-8 line by line: a line that holds a byte of 0x80 or
// more and is well-formed UTF-8 throughout is converted to Windows-1251, every other
// line is taken as it stands; a UTF-8 byte-order mark at the very start is skipped.
// Blocks separated by empty lines. A block: title lines
// (first non-blank character ":"), the name line with an optional filter group in
// angle brackets, the coordinate line "LAT LON" in decimal degrees (a blank, a tab or ", "
// between them), comment lines,
// then an empty line or the end of the file.
#pragma once

#include <string>
#include <string_view>

#include "convert/text_file.h"
#include "textlib/byte_runs.h"
#include "textlib/ud_lib.h"

namespace vexil {

/// What the block reader yields of one point.
struct WaypointBlock {
  std::string name_line;   ///< as read, untrimmed, filter group included
  std::string coord_line;  ///< as read
  std::string comment;     ///< the first comment line, or the empty line ending the block
};

/// True for a title line: not empty, and ":" is its first byte after trimming.
bool IsTitleLine(std::string_view line);

/// The lines of a point list from its start: the byte-order mark skipped, and each line
/// that is UTF-8 (a byte of 0x80 or more, well-formed throughout) in Windows-1251.
class PointListLines {
 public:
  explicit PointListLines(LineReader& in) : in_(in) {}
  /// Reads the next line in Windows-1251.
  void ReadLine(std::string& line) {
    ReadRawLine(line);
    ToAnsi(line);
  }
  /// Reads the next line as it stands, but for the byte-order mark.
  void ReadRawLine(std::string& line) {
    in_.ReadLine(line);
    if (at_start_) SkipByteOrderMark(line);
  }
  /// Converts a line read by ReadRawLine to Windows-1251 where it is UTF-8. An ASCII
  /// line, and nearly every Windows-1251 line, costs one quick test.
  void ToAnsi(std::string& line) {
    if (MayBeUtf8BeyondAscii(line)) ConvertUtf8(line);
  }
  /// Reads the next line without keeping it, as LineReader::SkipLine does.
  bool SkipLine(std::string& scratch);
  bool AtEnd() { return in_.AtEnd(); }

 private:
  void SkipByteOrderMark(std::string& first_line);
  void ConvertUtf8(std::string& line);

  LineReader& in_;
  bool at_start_ = true;
  std::string converted_;
};

/// Reads the blocks of a point list one at a time; title lines and every comment line
/// after the first are dropped. Used by operations 2, 3 and 5.
class BlockReader {
 public:
  explicit BlockReader(LineReader& in) : in_(in) {}
  /// Reads the next block into `block`; false when the input holds no more.
  bool Next(WaypointBlock& block);

 private:
  PointListLines in_;
  bool finished_ = false;
  std::string dropped_;  // a further comment line that does not lie whole in the buffer
};

/// Latitude and longitude texts of a coordinate line, as views into it.
struct CoordTexts {
  std::string_view lat;
  std::string_view lon;
};

/// Splits a coordinate line: the trimmed line is cut at its first blank or tab; one ","
/// at the end of the latitude and one at the start of the longitude belong to the
/// separator ("46.1, 7.6"); the longitude is the rest, trimmed. A line without a blank
/// or tab is all latitude.
CoordTexts SplitCoordLine(std::string_view coord_line);

/// What the reading loop of operation 4 hands to the page writer, in order.
class PointPageSink {
 public:
  virtual ~PointPageSink() = default;
  /// A title line, trimmed and without its ":".
  virtual void Heading(std::string_view title) = 0;
  /// The start of a point's entry: its name line as read and its coordinate texts.
  virtual void BeginEntry(std::string_view name_line, const CoordTexts& coords) = 0;
  /// A comment line that does not end the run.
  virtual void Comment(std::string_view line) = 0;
  /// The line that ended the comment lines (the empty line, or the file's last line).
  virtual void Closing(std::string_view line) = 0;
  /// The end of the point's entry.
  virtual void EndEntry() = 0;
};

/// The reading loop of operation 4: every line of the list reaches `sink`.
void ReadPointPage(LineReader& in, PointPageSink& sink);

}  // namespace vexil
