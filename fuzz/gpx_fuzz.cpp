// Operation 15: the scan of a Navitel Navigator GPX export for its marks, any bytes,
// read with an LF alone inside its line as the engine reads it.
// Nothing may fail: the scan validates nothing. Each point takes at least the five
// bytes of its latitude mark and writes at most four lines.
#include <cstdint>

#include "convert/gpx.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const vexil::fuzz::RunResult result =
      vexil::fuzz::RunTwice(input, [](vexil::LineReader& in, vexil::LineWriter& out, vexil::UserChannel&) {
        vexil::cvNavitelGpxToTxt(in, out);
      }, vexil::fuzz::LineBytes::kCrFromUtf8, vexil::LineEnds::kCrOnly);
  if (!result.failure.empty()) vexil::fuzz::Fail("the scan failed", result.failure);
  if (!result.reports.empty()) vexil::fuzz::Fail("the scan told the user something", result.reports);
  // At most four lines per latitude mark: name, coordinates, description, empty line.
  // A name or description may also hold a CR LF of its own, since the UTF-8 reader
  // decodes overlong forms, and overlapping marks repeat a text in several points. A CR
  // in the input ends its line, so a CR inside a text comes from a longer form, and
  // every such form ends with the byte 0x8D: only without one does each CR LF end a line.
  std::size_t marks = 0;
  for (std::size_t at = input.find("lat=\""); at != std::string_view::npos; at = input.find("lat=\"", at + 1))
    ++marks;
  std::size_t lines = 0;
  for (std::size_t at = result.output.find("\r\n"); at != std::string::npos;
       at = result.output.find("\r\n", at + 2))
    ++lines;
  if (input.find('\x8D') == std::string_view::npos && lines > 4 * marks)
    vexil::fuzz::Fail("more lines than the latitude marks give", result.output);
  return 0;
}
