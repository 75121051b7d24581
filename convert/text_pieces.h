// convert/text_pieces.h: pieces of a line (LineWriter::Put) that convert text as they
// write it: Windows-1251 to UTF-8 and back. Each writes straight into the line's room,
// so a converted text needs no string of its own.
#pragma once

#include <cstddef>
#include <string_view>

#include "convert/line_pieces.h"
#include "textlib/cp1251.h"

namespace vexil {

/// `ansi` (Windows-1251) converted to UTF-8, as a piece of a line.
struct AnsiToUtf8Text {
  std::string_view ansi;
  /// Three bytes a character and the one byte of padding the conversion writes.
  constexpr std::size_t MaxSize() const { return 3 * ansi.size() + 1; }
  char* WriteAt(char* to) const { return AnsiToUtf8Into(ansi, to); }
};

/// `utf8` converted to Windows-1251 (a malformed form's first byte as "?"), as a piece
/// of a line.
struct Utf8ToAnsiText {
  std::string_view utf8;
  constexpr std::size_t MaxSize() const { return utf8.size(); }
  char* WriteAt(char* to) const { return Utf8ToAnsiInto(utf8, to); }
};

}  // namespace vexil
