// tests/support/slow_link_markup.h: the link markup as the plain repeated cuts of the
// whole working line, rebuilt after each link. Quadratic, and only here to check the
// one-sweep expansion against (a test and the fuzz target share it).
#pragma once

#include <string>
#include <string_view>

#include "convert/link_markup.h"
#include "textlib/ud_lib.h"

namespace vexil::test {

/// One pass of cuts at `open`, "|" and `close`; with `phone` each number is cleaned.
inline std::string SlowLinkPass(std::string w, std::string_view open, std::string_view close,
                                std::string_view head, bool phone) {
  for (;;) {
    std::string before, address, text;
    CutToken(w, before, open);
    if (w.empty()) return before;
    CutToken(w, address, "|");
    CutToken(w, text, close);
    if (phone) address = CleanPhoneNumber(address);
    w = before + std::string(head) + address + "\" target=\"_blank\">" + text + "</a>" + w;
  }
}

/// ExpandLinkMarkup by the repeated cuts: web links, then telephone links.
inline std::string SlowExpandLinkMarkup(std::string_view line) {
  return SlowLinkPass(SlowLinkPass(std::string(line), "[", "]", "<a href=\"", false), "{", "}",
                      "<a href=\"tel:", true);
}

}  // namespace vexil::test
