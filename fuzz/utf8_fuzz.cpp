// Code-page conversion: any bytes convert without fault, Windows-1251 round-trips, the
// one-pass conversions give what the way through UTF-16 gives, the decoder's count is
// the length it decodes (a surrogate pair two units), a text it marks malformed decodes
// with a U+FFFD and is no well-formed UTF-8, and the quick test before the well-formed
// one turns away no well-formed text beyond ASCII.
#include <cstdint>
#include <string>

#include "fuzz_checks.h"
#include "textlib/byte_runs.h"
#include "textlib/cp1251.h"
#include "textlib/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string ansi = vexil::Utf8ToAnsi(bytes);
  const std::u16string wide = vexil::Utf8ToWide(bytes);
  if (ansi.size() > bytes.size()) vexil::fuzz::Fail("Utf8ToAnsi grew the text");
  // Through UTF-16 every malformed form is a U+FFFD and every character above U+FFFF the
  // three-byte forms of its pair: the same characters, so the same Windows-1251 text.
  if (ansi != vexil::Utf8ToAnsi(vexil::WideToUtf8(wide)))
    vexil::fuzz::Fail("Utf8ToAnsi differs from the way through UTF-16", bytes);
  const std::string utf8 = vexil::AnsiToUtf8(bytes);
  if (utf8 != vexil::WideToUtf8(vexil::AnsiToWide(bytes)))
    vexil::fuzz::Fail("AnsiToUtf8 differs from the way through UTF-16", bytes);
  if (vexil::Utf8ToAnsi(utf8) != bytes) vexil::fuzz::Fail("Windows-1251 did not round-trip");
  const std::uint32_t count =
      vexil::Utf8ToWideBuf(nullptr, 0, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
  if (wide.size() > bytes.size()) vexil::fuzz::Fail("Utf8ToWide gave more units than bytes", bytes);
  if (bytes.empty()) {
    if (!wide.empty()) vexil::fuzz::Fail("Utf8ToWide made a text of nothing");
  } else if (count == vexil::kMalformedUtf8) {
    if (wide.find(u'\xFFFD') == std::u16string::npos)
      vexil::fuzz::Fail("a malformed text decoded without U+FFFD", bytes);
    if (vexil::IsWellFormedUtf8(bytes)) vexil::fuzz::Fail("a well-formed text marked malformed", bytes);
  } else if (count != wide.size() + 1) {
    vexil::fuzz::Fail("Utf8ToWideBuf counts other than it decodes", bytes);
  }
  const bool beyond_ascii = vexil::FindHighByte(bytes) != bytes.size();
  if (beyond_ascii && vexil::IsWellFormedUtf8(bytes) && !vexil::MayBeUtf8BeyondAscii(bytes))
    vexil::fuzz::Fail("the quick test turned away well-formed UTF-8", bytes);
  if (!beyond_ascii && vexil::MayBeUtf8BeyondAscii(bytes)) vexil::fuzz::Fail("the quick test took ASCII for UTF-8", bytes);
  return 0;
}
