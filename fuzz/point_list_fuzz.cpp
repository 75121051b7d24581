// The text point list: line reader, block reader and every operation reading it.
#include <cstdint>

#include "convert/ozi.h"
#include "convert/waypoint_block.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  vexil::fuzz::RunTwice(input, [](vexil::LineReader& in, vexil::LineWriter& out) {
    vexil::cvTxtToNavitel(in, out);
  });
  return 0;
}
