// convert/filter_group.cpp: removing and extracting the filter group of a name line.
#include "convert/filter_group.h"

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
