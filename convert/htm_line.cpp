// convert/htm_line.cpp: the escapes of the page's texts.
#include "convert/htm_line.h"

#include <cstdio>
#include <cstdlib>

#include "textlib/cp1251.h"

namespace vexil {
namespace {

constexpr bool IsTextSpecial(char c) { return c == '&' || c == '<' || c == '>'; }
constexpr bool IsAttributeSpecial(char c) { return IsTextSpecial(c) || c == '"'; }
constexpr bool IsScriptSpecial(char c) { return c == '\\' || c == '\''; }

// What stands in the page for one byte that IsAttributeSpecial picks.
std::string_view Reference(char c) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    default: return "&quot;";
  }
}

// Hands each stretch of `text` without a byte that `special` picks to `run`, and each
// such byte to `escape`, in order: one pass, no search per byte.
template <class Special, class Run, class Escape>
void ForEachPiece(std::string_view text, Special special, Run run, Escape escape) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!special(text[i])) continue;
    run(text.substr(start, i - start));
    escape(text[i]);
    start = i + 1;
  }
  run(text.substr(start));
}

// Appends `ansi` to `line` in UTF-8, each byte that `special` picks as its reference.
template <class Special>
void AppendConverted(std::string& line, std::string_view ansi, Special special) {
  ForEachPiece(
      ansi, special, [&line](std::string_view run) { AppendAnsiToUtf8(line, run); },
      [&line](char c) { line.append(Reference(c)); });
}

}  // namespace

std::string ScriptString(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  ForEachPiece(
      text, IsScriptSpecial, [&out](std::string_view run) { out.append(run); },
      [&out](char c) {
        out += '\\';
        out += c;
      });
  return out;
}

HtmLine& HtmLine::AnsiText(std::string_view ansi) {
  AppendConverted(text_, ansi, IsTextSpecial);
  return *this;
}

HtmLine& HtmLine::AnsiAttribute(std::string_view ansi) {
  AppendConverted(text_, ansi, IsAttributeSpecial);
  return *this;
}

HtmLine& HtmLine::AnsiScriptAttribute(std::string_view ansi) {
  // The script's escapes first, then the attribute's: the browser undoes them in the
  // other order and gives back the text.
  return AnsiAttribute(ScriptString(ansi));
}

void HtmLine::Overrun(std::size_t written, std::size_t most) {
  std::fprintf(stderr, "page line piece overrun: %zu bytes written by a piece that may write %zu\n", written,
               most);
  std::abort();
}

void HtmLine::NotEmpty(std::string_view line) const {
  std::fprintf(stderr, "page line \"%.*s\" written while \"%.*s\" is being built\n",
               static_cast<int>(line.size()), line.data(), static_cast<int>(text_.size()), text_.data());
  std::abort();
}

}  // namespace vexil
