// convert/text_pieces.h: pieces of a line (LineWriter::Put) that convert text as they
// write it: Windows-1251 to UTF-8 and back, and Russian letters to Latin ones. Each
// writes straight into the line's room, so a converted text needs no string of its own.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "convert/line_pieces.h"
#include "convert/translit.h"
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

/// TranslitRu of `ansi`, cut to its first `most` bytes (a rendering may be cut in two),
/// as a piece of a line.
struct TranslitText {
  std::string_view ansi;
  std::size_t most = std::string_view::npos;

  /// Four bytes a byte taken, the longest rendering with its padding. Every byte gives
  /// at least one, so the first `most` bytes give the whole cut text.
  constexpr std::size_t MaxSize() const { return 4 * Taken().size(); }
  char* WriteAt(char* to) const {
    char* const end = TranslitRuInto(Taken(), to);
    return static_cast<std::size_t>(end - to) > most ? to + most : end;
  }

 private:
  constexpr std::string_view Taken() const { return ansi.substr(0, std::min(ansi.size(), most)); }
};

}  // namespace vexil
