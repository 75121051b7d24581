// textlib/ud_lib.h: UpperCaseRu, ReplaceAll, RecodeWinDos, CutToken and trimming, on
// 8-bit ANSI strings (Windows-1251 bytes). Every routine works byte by byte and keeps
// no state.
#pragma once

#include <string>
#include <string_view>

namespace vexil {

/// Upper-cases the Russian letters (ё included) and the Latin letters; other bytes pass.
std::string UpperCaseRu(std::string_view s);

/// Replaces the leftmost occurrence of `search` by `replacement` until none is left,
/// searching again from the start after each replacement. An empty `search` changes
/// nothing. `replacement` must not contain `search`. A one-byte `search`, and a run of
/// one byte shrinking ("  " by " "), take one pass; any other pair moves the rest of
/// the text at each replacement.
void ReplaceAll(std::string& s, std::string_view search, std::string_view replacement);

/// Mode 1 recodes Russian letters and "№" from Windows-1251 to code page 866,
/// mode 2 back; any other mode changes nothing. Ё and ё are left alone.
void RecodeWinDos(std::string& s, int mode);

/// Trims `line`, moves the text before the first `separator` into `field` (as it
/// stands) and deletes it and the separator from the front of `line`. Without a
/// separator the field is the whole trimmed line and the line becomes empty.
void CutToken(std::string& line, std::string& field, std::string_view separator);

/// The same cut on a view: `line` is narrowed instead of erased, so cutting every
/// field off a long line takes time proportional to the line.
void CutToken(std::string_view& line, std::string& field, std::string_view separator);

/// True for the bytes that trimming removes: 0x00 to 0x20.
constexpr bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 0x20; }

/// `s` without the bytes 0x00 to 0x20 at its front.
inline std::string_view TrimFront(std::string_view s) {
  std::size_t begin = 0;
  while (begin < s.size() && IsTrimmed(s[begin])) ++begin;
  return s.substr(begin);
}

/// `s` without the bytes 0x00 to 0x20 at its back.
inline std::string_view TrimBack(std::string_view s) {
  std::size_t end = s.size();
  while (end > 0 && IsTrimmed(s[end - 1])) --end;
  return s.substr(0, end);
}

/// `s` without the bytes 0x00 to 0x20 at both ends.
inline std::string_view TrimView(std::string_view s) {
  std::size_t begin = 0, end = s.size();
  while (begin < end && IsTrimmed(s[begin])) ++begin;
  while (end > begin && IsTrimmed(s[end - 1])) --end;
  return {s.data() + begin, end - begin};
}

namespace detail {
/// The first `separator` byte in `text`, or npos: a short field is looked at byte by
/// byte, the rest of a long one by memchr.
inline std::size_t FindByte(std::string_view text, char separator) {
  constexpr std::size_t kShort = 16;
  const std::size_t head = text.size() < kShort ? text.size() : kShort;
  for (std::size_t i = 0; i < head; ++i)
    if (text[i] == separator) return i;
  return head == text.size() ? std::string_view::npos : text.find(separator, head);
}
}  // namespace detail

/// The cut of CutToken on a view, giving the field as a view into `line`'s text: the
/// form for loops that cut every field of a line.
inline std::string_view CutToken(std::string_view& line, std::string_view separator) {
  line = TrimView(line);
  const std::size_t at = separator.size() == 1 ? detail::FindByte(line, separator[0])
                         : separator.empty()   ? std::string_view::npos
                                               : line.find(separator);
  if (at == std::string_view::npos) {
    const std::string_view field = line;
    line = {};
    return field;
  }
  const std::string_view field(line.data(), at);
  line.remove_prefix(at + separator.size());
  return field;
}

/// `s` without the bytes 0x00 to 0x20 at both ends, as a string.
inline std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

/// True when `s` holds nothing but bytes 0x00 to 0x20: an empty line.
inline bool IsEmptyLine(std::string_view s) { return TrimView(s).empty(); }

}  // namespace vexil
