// convert/htm_line.h: one line of the HTM page, built in UTF-8 from pieces, and the
// escapes of text that the page shows as text. The texts of the list are ANSI
// (Windows-1251), the page's own fixed texts UTF-8. ANSI converts byte by byte, so each
// piece converted as it is appended gives the bytes of the whole line converted at once.
// One buffer serves every line of a page, so a line costs no allocation.
#pragma once

#include <string>
#include <string_view>

#include "convert/text_file.h"
#include "textlib/cp1251.h"

namespace vexil {

/// `text` as HTML text: "&", "<" and ">" become "&amp;", "&lt;" and "&gt;"; every other
/// byte stays (so ANSI stays ANSI).
std::string HtmlText(std::string_view text);

/// `text` as a double-quoted HTML attribute value: HtmlText's escapes and '"' as "&quot;".
std::string HtmlAttribute(std::string_view text);

/// `text` inside a single-quoted script string: a backslash before each "\" and "'".
std::string ScriptString(std::string_view text);

/// The line being built and the writer it goes to.
class HtmLine {
 public:
  explicit HtmLine(LineWriter& out) : out_(out) {}

  /// Appends ANSI bytes, converted to UTF-8.
  HtmLine& Ansi(std::string_view ansi) {
    AppendAnsiToUtf8(text_, ansi);
    return *this;
  }
  /// Appends ANSI text to be shown as it stands: HtmlText of it, converted to UTF-8.
  HtmLine& Text(std::string_view ansi);
  /// Appends ANSI text as an attribute value: HtmlAttribute of it, converted to UTF-8.
  HtmLine& Attribute(std::string_view ansi);
  /// Appends bytes that are UTF-8 already (ASCII included).
  HtmLine& Utf8(std::string_view utf8) {
    text_.append(utf8);
    return *this;
  }
  /// The bytes of the line so far, to append to in place.
  std::string& text() { return text_; }
  /// Writes the line with its line end and starts the next one empty.
  void Write() {
    out_.WriteLine(text_);
    text_.clear();
  }
  /// Writes `utf8` as a line of its own (the line being built must be empty).
  void WriteUtf8(std::string_view utf8) { out_.WriteLine(utf8); }
  /// The writer the lines go to.
  LineWriter& writer() { return out_; }

 private:
  LineWriter& out_;
  std::string text_;
};

}  // namespace vexil
