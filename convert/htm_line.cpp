// convert/htm_line.cpp: the escapes of the page's texts.
#include "convert/htm_line.h"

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

// `text` with each byte that `special` picks replaced by its reference.
template <class Special>
std::string WithReferences(std::string_view text, Special special) {
  std::string out;
  out.reserve(text.size());
  ForEachPiece(
      text, special, [&out](std::string_view run) { out.append(run); },
      [&out](char c) { out.append(Reference(c)); });
  return out;
}

// Appends `ansi` to `line` in UTF-8, each byte that `special` picks as its reference.
template <class Special>
void AppendConverted(std::string& line, std::string_view ansi, Special special) {
  ForEachPiece(
      ansi, special, [&line](std::string_view run) { AppendAnsiToUtf8(line, run); },
      [&line](char c) { line.append(Reference(c)); });
}

}  // namespace

std::string HtmlText(std::string_view text) { return WithReferences(text, IsTextSpecial); }

std::string HtmlAttribute(std::string_view text) { return WithReferences(text, IsAttributeSpecial); }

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

HtmLine& HtmLine::Text(std::string_view ansi) {
  AppendConverted(text_, ansi, IsTextSpecial);
  return *this;
}

HtmLine& HtmLine::Attribute(std::string_view ansi) {
  AppendConverted(text_, ansi, IsAttributeSpecial);
  return *this;
}

}  // namespace vexil
