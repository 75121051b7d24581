// Link markup: any line expands without fault, and the one-sweep expansion gives what
// the plain repeated cuts of the whole working line give.
#include <cstdint>
#include <string>

#include "convert/link_markup.h"
#include "fuzz_checks.h"
#include "support/slow_link_markup.h"

namespace {

// The repeated cuts are quadratic: only lines up to kReferenceLimit are checked
// against them.
constexpr std::size_t kReferenceLimit = 8192;  // the longest input fuzz/run gives

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const std::string expanded = vexil::ExpandLinkMarkup(line);
  if (expanded != vexil::ExpandLinkMarkup(line)) vexil::fuzz::Fail("two expansions differ");
  if (size <= kReferenceLimit && expanded != vexil::test::SlowExpandLinkMarkup(line))
    vexil::fuzz::Fail("the expansion differs from the repeated cuts", line);
  return 0;
}
