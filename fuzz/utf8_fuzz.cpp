// Code-page conversion: any bytes convert without fault, and Windows-1251 round-trips.
#include <cstdint>
#include <string>

#include "fuzz_checks.h"
#include "textlib/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string ansi = vexil::Utf8ToAnsi(bytes);
  if (ansi.size() > bytes.size()) vexil::fuzz::Fail("Utf8ToAnsi grew the text");
  const std::string utf8 = vexil::AnsiToUtf8(bytes);
  if (vexil::Utf8ToAnsi(utf8) != bytes) vexil::fuzz::Fail("Windows-1251 did not round-trip");
  return 0;
}
