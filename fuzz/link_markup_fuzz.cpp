// Link markup: any line expands without fault, and the one-sweep expansion gives what
// the plain repeated cuts of the whole working line give.
#include <cstdint>
#include <string>

#include "convert/link_markup.h"
#include "fuzz_checks.h"
#include "textlib/ud_lib.h"

namespace {

// The markup as repeated cuts of the whole working line, rebuilt after each link:
// quadratic, so only lines up to kReferenceLimit are checked against it.
std::string SlowPass(std::string w, std::string_view open, std::string_view close,
                     std::string_view head, bool phone) {
  for (;;) {
    std::string before, address, text;
    vexil::CutToken(w, before, open);
    if (w.empty()) return before;
    vexil::CutToken(w, address, "|");
    vexil::CutToken(w, text, close);
    if (phone) address = vexil::CleanPhoneNumber(address);
    w = before + std::string(head) + address + "\" target=\"_blank\">" + text + "</a>" + w;
  }
}

std::string SlowExpand(std::string_view line) {
  return SlowPass(SlowPass(std::string(line), "[", "]", "<a href=\"", false), "{", "}",
                  "<a href=\"tel:", true);
}

constexpr std::size_t kReferenceLimit = 8192;  // the longest input fuzz/run gives

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const std::string expanded = vexil::ExpandLinkMarkup(line);
  if (expanded != vexil::ExpandLinkMarkup(line)) vexil::fuzz::Fail("two expansions differ");
  if (size <= kReferenceLimit && expanded != SlowExpand(line))
    vexil::fuzz::Fail("the expansion differs from the repeated cuts", line);
  return 0;
}
