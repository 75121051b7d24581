// convert/point_list.cpp: the block reader, the coordinate line and the page reading loop.
#include "convert/point_list.h"

#include "textlib/cp1251.h"
#include "textlib/ud_lib.h"
#include "textlib/utf8.h"

namespace vexil {

void PointListLines::SkipByteOrderMark(std::string& first_line) {
  at_start_ = false;
  if (first_line.starts_with(kUtf8ByteOrderMark)) first_line.erase(0, kUtf8ByteOrderMark.size());
}

void PointListLines::ConvertUtf8(std::string& line) {
  if (!IsWellFormedUtf8(line)) return;
  Utf8ToAnsi(line, converted_);
  line.swap(converted_);
}

bool PointListLines::SkipLine(std::string& scratch) {
  if (at_start_) {
    ReadRawLine(scratch);
    return IsEmptyLine(scratch);
  }
  return in_.SkipLine(scratch);
}

bool IsTitleLine(std::string_view line) {
  const std::string_view trimmed = TrimView(line);
  return !trimmed.empty() && trimmed.front() == ':';
}

bool BlockReader::Next(WaypointBlock& block) {
  while (!finished_) {
    std::string& s = block.name_line;
    // Title lines are dropped unconverted: the conversion keeps every ASCII byte, so the
    // empty and title tests answer alike on the bytes as read.
    in_.ReadRawLine(s);
    bool found = false;
    if (!IsEmptyLine(s)) {
      while (IsTitleLine(s)) in_.ReadRawLine(s);
      in_.ToAnsi(s);
      in_.ReadLine(block.coord_line);
      in_.ReadLine(block.comment);
      if (!IsEmptyLine(block.comment)) {
        do {
          if (in_.AtEnd()) break;
        } while (!in_.SkipLine(dropped_));
      }
      found = true;
    }
    finished_ = in_.AtEnd();
    if (found) return true;
  }
  return false;
}

CoordTexts SplitCoordLine(std::string_view coord_line) {
  const std::string_view line = TrimView(coord_line);
  std::size_t cut = 0;  // a plain scan: the line is short, and find_first_of calls memchr a byte
  while (cut < line.size() && line[cut] != ' ' && line[cut] != '\t') ++cut;
  if (cut == line.size()) return {line, {}};
  std::string_view lat = line.substr(0, cut);
  if (lat.ends_with(',')) lat.remove_suffix(1);
  std::string_view lon = TrimFront(line.substr(cut + 1));
  if (lon.starts_with(',')) lon = TrimFront(lon.substr(1));
  return {lat, lon};  // the line's end is trimmed already
}

void ReadPointPage(LineReader& list, PointPageSink& sink) {
  PointListLines in(list);
  std::string s, coord_line, c;
  do {
    in.ReadLine(s);
    if (IsEmptyLine(s)) continue;
    while (IsTitleLine(s)) {
      sink.Heading(TrimView(s).substr(1));
      in.ReadLine(s);
    }
    in.ReadLine(coord_line);
    sink.BeginEntry(s, SplitCoordLine(coord_line));
    in.ReadLine(c);
    while (!IsEmptyLine(c) && !in.AtEnd()) {
      sink.Comment(c);
      in.ReadLine(c);
    }
    sink.Closing(c);
    sink.EndEntry();
  } while (!in.AtEnd());
}

}  // namespace vexil
