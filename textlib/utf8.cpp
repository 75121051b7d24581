// textlib/utf8.cpp: the buffer routines between UTF-16 and UTF-8, and the strings
// sized for them.
#include "textlib/utf8.h"

#include <cstring>
#include <limits>
#include <string>

#include "textlib/errors.h"
#include "textlib/utf8_form.h"

namespace vexil {

namespace detail {
void ThrowTooLong(std::size_t size) {
  throw RangeError("text of " + std::to_string(size) + " units is too long to convert");
}
}  // namespace detail

std::uint32_t WideToUtf8Buf(char* dest, std::uint32_t dest_size, const char16_t* source,
                            std::uint32_t source_count) {
  if (source == nullptr) return 0;
  if (dest == nullptr) {
    std::uint32_t count = 0;
    for (std::uint32_t i = 0; i < source_count; ++i) count += detail::EncodeUnit(source[i]).size;
    return count + 1;
  }
  std::uint32_t read = 0, written = 0;
  while (read < source_count && written < dest_size) {
    // A form that does not fit ends the conversion.
    const detail::Utf8Form form = detail::EncodeUnit(source[read++]);
    if (written + form.size > dest_size) break;
    std::memcpy(dest + written, form.bytes, form.size);
    written += form.size;
  }
  if (written == dest_size) --written;
  dest[written] = 0;
  return written + 1;
}

std::uint32_t Utf8ToWideBuf(char16_t* dest, std::uint32_t dest_size, const char* source,
                            std::uint32_t source_count) {
  if (source == nullptr) return 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(source);
  const unsigned char* const end = bytes + source_count;
  const std::uint32_t limit = dest == nullptr ? std::numeric_limits<std::uint32_t>::max() : dest_size;
  std::uint32_t written = 0;
  while (bytes != end && written < limit) {
    const detail::DecodedForm form = detail::DecodeForm(bytes, end);
    if (form.size == 0) return kMalformedUtf8;
    bytes += form.size;
    if (form.value <= 0xFFFF) {
      if (dest != nullptr) dest[written] = static_cast<char16_t>(form.value);
      ++written;
      continue;
    }
    // A pair goes whole or not at all: it needs its two units and the zero behind them.
    if (dest != nullptr) {
      if (dest_size - written < 3) break;
      dest[written] = detail::HighSurrogate(form.value);
      dest[written + 1] = detail::LowSurrogate(form.value);
    }
    written += 2;
  }
  if (dest == nullptr) return written + 1;
  if (written == dest_size) --written;
  dest[written] = 0;
  return written + 1;
}

std::string WideToUtf8(std::u16string_view wide) {
  if (wide.empty()) return {};
  const std::uint32_t units = detail::CheckedSize(wide.size());
  std::string out(3 * static_cast<std::size_t>(units), '\0');
  const std::uint32_t result = WideToUtf8Buf(out.data(), 3 * units + 1, wide.data(), units);
  out.resize(result >= 1 ? result - 1 : 0);
  return out;
}

std::u16string Utf8ToWide(std::string_view utf8) {
  if (utf8.empty()) return {};
  const std::uint32_t bytes = detail::CheckedSize(utf8.size());
  std::u16string out(bytes, u'\0');
  const std::uint32_t result = Utf8ToWideBuf(out.data(), bytes + 1, utf8.data(), bytes);
  if (result == kMalformedUtf8) return {};
  out.resize(result >= 1 ? result - 1 : 0);
  return out;
}

}  // namespace vexil
