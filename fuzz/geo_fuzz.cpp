// Operation 1: XCTrack's GEO export, any bytes. A token that is no number may end the
// run with a conversion error, and a degree beyond the 32-bit range with a range error.
#include <cstdint>

#include "convert/geo.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  vexil::fuzz::RunTwice(input, [](vexil::LineReader& in, vexil::LineWriter& out, vexil::UserChannel&) {
    vexil::cvXCTrackToTxt(in, out);
  }, vexil::fuzz::LineBytes::kCrFromUtf8);
  return 0;
}
