// tests/support/lk8000_reader_rules.h: whether LK8000 loads a "W " line of its waypoint
// file, by the rules of LK8000's published reader. The reader trims the line, then takes:
// at least 65 characters; "W " (one more blank allowed); the name up to the next blank,
// one character at least; "A" and a blank; the latitude text up to the degree mark 0xBA,
// 15 characters at most, then "N" or "S" and a blank; the longitude the same way with
// "E" or "W"; the date and the time, each a run of non-blanks and a blank; the altitude,
// 15 characters at most, at least 8 characters of the line left from its start, and a
// blank; then the comment, 1 to 499 characters. Any other line is dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexil::test {

namespace lk8000_rules {

inline std::string_view Trimmed(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t begin = s.find_first_not_of(kSpace);
  if (begin == std::string_view::npos) return {};
  return s.substr(begin, s.find_last_not_of(kSpace) - begin + 1);
}

// Takes the text up to `stop` off the front of `rest` and `stop` with it; false when
// `rest` holds no `stop`. The text goes to `field`.
inline bool TakeUpTo(std::string_view& rest, char stop, std::string_view& field) {
  const std::size_t at = rest.find(stop);
  if (at == std::string_view::npos) return false;
  field = rest.substr(0, at);
  rest.remove_prefix(at + 1);
  return true;
}

inline bool TakePrefix(std::string_view& rest, std::string_view prefix) {
  if (!rest.starts_with(prefix)) return false;
  rest.remove_prefix(prefix.size());
  return true;
}

// A coordinate: its text up to 0xBA (15 characters at most), a hemisphere letter of
// `letters` and a blank.
inline bool TakeCoordinate(std::string_view& rest, std::string_view letters) {
  std::string_view text;
  if (!TakeUpTo(rest, '\xBA', text) || text.size() > 15 || rest.size() < 2) return false;
  if (letters.find(rest[0]) == std::string_view::npos || rest[1] != ' ') return false;
  rest.remove_prefix(2);
  return true;
}

// A run of one or more non-blanks and the blank after it.
inline bool TakeWord(std::string_view& rest, std::string_view& word) {
  return TakeUpTo(rest, ' ', word) && !word.empty();
}

}  // namespace lk8000_rules

/// True when LK8000's reader loads `line` (without its line end) as a point.
inline bool Lk8000Loads(std::string_view line) {
  using namespace lk8000_rules;
  std::string_view rest = Trimmed(line), name, date, time, altitude;
  if (rest.size() < 65 || !TakePrefix(rest, "W ")) return false;
  TakePrefix(rest, " ");
  if (!TakeWord(rest, name) || !TakePrefix(rest, "A ")) return false;
  if (!TakeCoordinate(rest, "NS") || !TakeCoordinate(rest, "EW")) return false;
  if (!TakeWord(rest, date) || !TakeWord(rest, time)) return false;
  if (rest.size() < 8 || !TakeUpTo(rest, ' ', altitude) || altitude.size() > 15) return false;
  return !rest.empty() && rest.size() <= 499;
}

/// The "W " lines of the LK8000 file `file` (its whole text) that LK8000 does not load.
inline std::vector<std::string> Lk8000DroppedLines(std::string_view file) {
  std::vector<std::string> dropped;
  while (!file.empty()) {
    const std::size_t end = file.find("\r\n");
    const std::string_view line = file.substr(0, end);
    if (line.starts_with("W") && !Lk8000Loads(line)) dropped.emplace_back(line);
    file.remove_prefix(end == std::string_view::npos ? file.size() : end + 2);
  }
  return dropped;
}

}  // namespace vexil::test
