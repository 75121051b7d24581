// convert/htm_line.h: one line of the HTM page, built in UTF-8 from pieces. Each piece
// says in its name what it takes and how it stands on the page: the page's own markup
// in UTF-8, or text of the list in ANSI (Windows-1251) that keeps its markup, is shown
// as text, or stands in an attribute value. ANSI converts byte by byte, so each piece
// converted as it is appended gives the bytes of the whole line converted at once.
// One buffer serves every line of a page, so a line costs no allocation.
#pragma once

#include <string>
#include <string_view>

#include "convert/line_pieces.h"
#include "convert/text_file.h"
#include "textlib/cp1251.h"

namespace vexil {

/// `text` inside a single-quoted script string: a backslash before each "\" and "'".
std::string ScriptString(std::string_view text);

/// The line being built and the writer it goes to.
class HtmLine {
 public:
  explicit HtmLine(LineWriter& out) : out_(out) {}

  /// Appends UTF-8 bytes as they stand: the page's own markup, or a text converted or
  /// encoded already.
  HtmLine& Utf8Markup(std::string_view utf8) {
    text_.append(utf8);
    return *this;
  }
  /// Appends a piece (LinePiece) that writes its UTF-8 bytes itself.
  template <LinePiece Piece>
  HtmLine& Utf8Piece(const Piece& piece) {
    const std::size_t start = text_.size(), most = piece.MaxSize();
    text_.resize(start + most);
    char* const at = text_.data() + start;
    const auto written = static_cast<std::size_t>(piece.WriteAt(at) - at);
    if constexpr (kCheckedRooms)
      if (written > most) Overrun(written, most);
    text_.resize(start + written);
    return *this;
  }
  /// Appends ANSI text of the list that keeps its markup (comments, headings,
  /// coordinates), converted to UTF-8.
  HtmLine& AnsiMarkup(std::string_view ansi) {
    AppendAnsiToUtf8(text_, ansi);
    return *this;
  }
  /// Appends ANSI text shown as text: "&", "<" and ">" as "&amp;", "&lt;" and "&gt;",
  /// converted to UTF-8.
  HtmLine& AnsiText(std::string_view ansi);
  /// Appends ANSI text as a double-quoted attribute value: AnsiText's escapes and '"'
  /// as "&quot;", converted to UTF-8.
  HtmLine& AnsiAttribute(std::string_view ansi);
  /// Appends ANSI text as a single-quoted script string (ScriptString) inside a
  /// double-quoted attribute value (AnsiAttribute's escapes), converted to UTF-8.
  HtmLine& AnsiScriptAttribute(std::string_view ansi);
  /// Writes the line with its line end and starts the next one empty.
  void Write() {
    out_.WriteLine(text_);
    text_.clear();
  }
  /// Writes the page's own markup `utf8` as a line of its own; the line being built
  /// must be empty (checked builds stop the program when it is not).
  void Utf8MarkupLine(std::string_view utf8) {
    if constexpr (kCheckedRooms)
      if (!text_.empty()) NotEmpty(utf8);
    out_.WriteLine(utf8);
  }

 private:
  [[noreturn]] static void Overrun(std::size_t written, std::size_t most);
  [[noreturn]] void NotEmpty(std::string_view line) const;

  LineWriter& out_;
  std::string text_;
};

}  // namespace vexil
