// Operation 1: XCTrack's GEO export, any bytes. A token that is no number may end the
// run with a conversion error that names its line, and a degree beyond the 32-bit range
// with a range error. Lines of nothing but bytes 0x00 to 0x20 are no records: an export
// whose lines after the header are all such lines converts to nothing.
#include <cstdint>
#include <string>

#include "convert/geo.h"
#include "fuzz_checks.h"

namespace {

// The line ends of the text (up to 0x1A) by the reader's rule: CR LF, CR or LF.
std::size_t LineEnds(std::string_view text) {
  std::size_t ends = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++ends;
  return ends;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const vexil::fuzz::RunResult result =
      vexil::fuzz::RunTwice(input, [](vexil::LineReader& in, vexil::LineWriter& out, vexil::UserChannel&) {
        vexil::cvXCTrackToTxt(in, out);
      }, vexil::fuzz::LineBytes::kCrFromUtf8);
  const std::string_view text = input.substr(0, input.find('\x1A'));
  const std::size_t header_end = text.find_first_of("\r\n");
  const std::string_view records =
      header_end == std::string_view::npos ? std::string_view() : text.substr(header_end + 1);
  if (records.find_first_not_of(std::string_view("\0\x01\x02\x03\x04\x05\x06\x07\x08\t\n\x0B\x0C\r\x0E\x0F\x10\x11"
                                                 "\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F ",
                                                 33)) == std::string_view::npos &&
      (!result.output.empty() || !result.failure.empty()))
    vexil::fuzz::Fail("an export without records gave lines or a failure", result.output + result.failure);
  // A conversion or range error names a line after the header, within the text.
  if (result.failure.starts_with("Conversion error") || result.failure.starts_with("Range check error")) {
    const std::size_t at = result.failure.rfind(" in line ");
    if (at == std::string::npos) vexil::fuzz::Fail("the failure names no line", result.failure);
    const std::string number = result.failure.substr(at + 9);
    if (number.empty() || number.size() > 19 || number.find_first_not_of("0123456789") != std::string::npos)
      vexil::fuzz::Fail("the failure names no line", result.failure);
    const unsigned long long line = std::stoull(number);
    if (line < 2 || line > LineEnds(text) + 1) vexil::fuzz::Fail("the failure names a line not in the text", result.failure);
  }
  return 0;
}
