// textlib/ud_lib.h: routines on 8-bit ANSI strings (Windows-1251 bytes).
// Every routine works byte by byte and keeps no state.
#pragma once

#include <string>
#include <string_view>

namespace vexil {

/// Upper-cases the Russian letters (ё included) and the Latin letters; other bytes pass.
std::string UpperCaseRu(std::string_view s);

/// Replaces the leftmost occurrence of `search` by `replacement` until none is left,
/// searching again from the start after each replacement. An empty `search` changes
/// nothing. `replacement` must not contain `search`.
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

/// `s` without the bytes 0x00 to 0x20 at both ends.
std::string_view TrimView(std::string_view s);

/// `s` without the bytes 0x00 to 0x20 at both ends, as a string.
inline std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

/// True when `s` holds nothing but bytes 0x00 to 0x20: an empty line.
inline bool IsEmptyLine(std::string_view s) { return TrimView(s).empty(); }

}  // namespace vexil
