// convert/waypoint_block.cpp: the block reader, the page reading loop, filter groups.
#include "convert/waypoint_block.h"

#include "textlib/ud_lib.h"

namespace vexil {
namespace {

// Positions of the first "<" and the first ">" when they form a group.
bool FindFilterGroup(std::string_view s, std::size_t& open, std::size_t& close) {
  open = s.find('<');
  close = s.find('>');
  return open != std::string_view::npos && close != std::string_view::npos && close > open;
}

}  // namespace

bool IsTitleLine(std::string_view line) {
  const std::string_view trimmed = TrimView(line);
  return !trimmed.empty() && trimmed.front() == ':';
}

bool BlockReader::Next(WaypointBlock& block) {
  while (!finished_) {
    std::string& s = block.name_line;
    in_.ReadLine(s);
    bool found = false;
    if (!IsEmptyLine(s)) {
      while (IsTitleLine(s)) in_.ReadLine(s);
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
  const CoordViews views = SplitCoordViews(coord_line);
  return {std::string(views.lat), std::string(views.lon)};
}

CoordTexts SplitCoordLineTrimmed(std::string_view coord_line) {
  CoordTexts texts = SplitCoordLine(coord_line);
  texts.lat = Trim(texts.lat);
  texts.lon = Trim(texts.lon);
  return texts;
}

void ReadPointPage(LineReader& in, PointPageSink& sink) {
  std::string s, coord_line, c;
  do {
    in.ReadLine(s);
    if (IsEmptyLine(s)) continue;
    while (IsTitleLine(s)) {
      sink.Heading(TrimView(s).substr(1));
      in.ReadLine(s);
    }
    in.ReadLine(coord_line);
    sink.BeginEntry(s, SplitCoordLineTrimmed(coord_line));
    in.ReadLine(c);
    while (!IsEmptyLine(c) && !in.AtEnd()) {
      sink.Comment(c);
      in.ReadLine(c);
    }
    sink.Closing(c);
    sink.EndEntry();
  } while (!in.AtEnd());
}

std::string StripFilter(std::string_view s) {
  std::size_t open, close;
  if (!FindFilterGroup(s, open, close)) return Trim(s);
  // The text before the group and the text after it, trimmed as one text: the front
  // of the first piece (or of the second when the first is all blanks), the back of
  // the second (or of the first when the second is all blanks).
  std::string_view before = s.substr(0, open), after = s.substr(close + 1);
  before = TrimFront(before);
  if (before.empty()) after = TrimFront(after);
  after = TrimBack(after);
  if (after.empty()) before = TrimBack(before);
  std::string rest;
  rest.reserve(before.size() + after.size());
  rest.append(before);
  rest.append(after);
  return rest;
}

std::string ExtractFilter(std::string_view s) {
  std::size_t open, close;
  if (!FindFilterGroup(s, open, close)) return {};
  return Trim(s.substr(open + 1, close - open - 1));
}

}  // namespace vexil
