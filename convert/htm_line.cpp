// convert/htm_line.cpp: the escapes of the page's texts.
#include "convert/htm_line.h"

namespace vexil {
namespace {

constexpr std::string_view kTextSpecials = "&<>";
constexpr std::string_view kAttributeSpecials = "&<>\"";
constexpr std::string_view kScriptSpecials = "\\'";

// What stands in the page for one byte of `kAttributeSpecials`.
std::string_view Reference(char c) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    default: return "&quot;";
  }
}

// `text` with every byte of `specials` replaced by what `replace` appends for it.
template <class Replace>
std::string Escaped(std::string_view text, std::string_view specials, Replace replace) {
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t at; (at = text.find_first_of(specials)) != std::string_view::npos;) {
    out.append(text.substr(0, at));
    replace(out, text[at]);
    text.remove_prefix(at + 1);
  }
  out.append(text);
  return out;
}

void AppendReference(std::string& out, char c) { out.append(Reference(c)); }

}  // namespace

std::string HtmlText(std::string_view text) { return Escaped(text, kTextSpecials, AppendReference); }

std::string HtmlAttribute(std::string_view text) {
  return Escaped(text, kAttributeSpecials, AppendReference);
}

std::string ScriptString(std::string_view text) {
  return Escaped(text, kScriptSpecials, [](std::string& out, char c) {
    out += '\\';
    out += c;
  });
}

// Most names and titles hold nothing to escape: they are converted as they stand.
HtmLine& HtmLine::Text(std::string_view ansi) {
  return ansi.find_first_of(kTextSpecials) == std::string_view::npos ? Ansi(ansi) : Ansi(HtmlText(ansi));
}

HtmLine& HtmLine::Attribute(std::string_view ansi) {
  return ansi.find_first_of(kAttributeSpecials) == std::string_view::npos ? Ansi(ansi)
                                                                           : Ansi(HtmlAttribute(ansi));
}

}  // namespace vexil
