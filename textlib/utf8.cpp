// textlib/utf8.cpp: the buffer routines between UTF-16 and UTF-8, and the strings
// sized for them.
#include "textlib/utf8.h"

#include <bit>
#include <cstring>
#include <limits>
#include <string>

#include "textlib/byte_runs.h"
#include "textlib/errors.h"
#include "textlib/utf8_form.h"

namespace vexil {

namespace detail {
// Reached from CheckedSize when a size is at least a third of the 32-bit maximum, which keeps 3 *
// units + 1 in WideToUtf8 inside 32 bits.
void ThrowTooLong(std::size_t size) {
  throw RangeError("text of " + std::to_string(size) + " units is too long to convert");
}
}  // namespace detail

std::uint32_t WideToUtf8Buf(char* dest, std::uint32_t dest_size, const char16_t* source,
                            std::uint32_t source_count) {
  if (source == nullptr) return 0;
  if (dest == nullptr) {
    std::uint32_t count = 0;
    // Counting ignores dest_size: the result is the sum of the form sizes plus one for the zero,
    // so "aé" gives 1 + 2 + 1 = 4.
    for (std::uint32_t i = 0; i < source_count; ++i) count += detail::EncodeUnit(source[i]).size;
    return count + 1;
  }
  std::uint32_t read = 0, written = 0;
  while (read < source_count && written < dest_size) {
    // A form that does not fit ends the conversion.
    const detail::Utf8Form form = detail::EncodeUnit(source[read++]);
    // A form is never split: with dest_size 4 and two bytes written, a three-byte form stops the
    // loop.
    if (written + form.size > dest_size) break;
    std::memcpy(dest + written, form.bytes, form.size);
    written += form.size;
  }
  // A buffer filled exactly gives up its last byte to the zero: "abc" into 3 bytes becomes "ab"
  // and 3 is returned.
  if (written == dest_size) --written;
  dest[written] = 0;
  return written + 1;
}

std::uint32_t Utf8ToWideBuf(char16_t* dest, std::uint32_t dest_size, const char* source,
                            std::uint32_t source_count) {
  if (source == nullptr) return 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(source);
  const unsigned char* const end = bytes + source_count;
  // When only counting, no size limits the loop.
  const std::uint32_t limit = dest == nullptr ? std::numeric_limits<std::uint32_t>::max() : dest_size;
  std::uint32_t written = 0;
  while (bytes != end && written < limit) {
    const detail::DecodedForm form = detail::DecodeForm(bytes, end);
    // The marker is returned even when some units are already in dest, and no zero is written
    // then.
    if (form.size == 0) return kMalformedUtf8;
    bytes += form.size;
    if (form.value <= 0xFFFF) {
      if (dest != nullptr) dest[written] = static_cast<char16_t>(form.value);
      ++written;
      continue;
    }
    // A pair goes whole or not at all: it needs its two units and the zero behind them.
    if (dest != nullptr) {
      // Three free units are needed, two for the pair and one for the zero: with dest_size 5, a
      // pair fits at written 2 but not at written 3.
      if (dest_size - written < 3) break;
      dest[written] = detail::HighSurrogate(form.value);
      dest[written + 1] = detail::LowSurrogate(form.value);
    }
    written += 2;
  }
  // Counting adds one for the zero, as the buffer case counts it.
  if (dest == nullptr) return written + 1;
  if (written == dest_size) --written;
  dest[written] = 0;
  return written + 1;
}

std::string WideToUtf8(std::u16string_view wide) {
  if (wide.empty()) return {};
  // CheckedSize throws before 3 * units can overflow.
  const std::uint32_t units = detail::CheckedSize(wide.size());
  std::string out(3 * static_cast<std::size_t>(units), '\0');
  // Each unit gives at most three bytes, and the zero goes to index 3 * units, which is the
  // string's own terminating position.
  const std::uint32_t result = WideToUtf8Buf(out.data(), 3 * units + 1, wide.data(), units);
  // The result counts the zero, so the text is one shorter.
  out.resize(result >= 1 ? result - 1 : 0);
  return out;
}

std::u16string Utf8ToWide(std::string_view utf8) {
  if (utf8.empty()) return {};
  detail::CheckedSize(utf8.size());
  // Every byte gives at most one unit: a form of four bytes gives two.
  std::u16string out(utf8.size(), u'\0');
  const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
  const unsigned char* const end = bytes + utf8.size();
  char16_t* dest = out.data();
  while (bytes != end) {
    const detail::DecodedForm form = detail::DecodeForm(bytes, end);
    if (form.size == 0) {
      *dest++ = u'\xFFFD';
      ++bytes;
      continue;
    }
    bytes += form.size;
    if (form.value <= 0xFFFF) {
      *dest++ = static_cast<char16_t>(form.value);
    } else {
      *dest++ = detail::HighSurrogate(form.value);
      *dest++ = detail::LowSurrogate(form.value);
    }
  }
  // Drops the units that were reserved but not written.
  out.resize(static_cast<std::size_t>(dest - out.data()));
  return out;
}

bool IsWellFormedUtf8(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned char* const end = p + text.size();
  while (p != end) {
    // When eight bytes remain, a word that passes either byte_runs test is skipped whole;
    // otherwise the byte at p is checked on its own.
    if (end - p >= 8) {
      const std::uint64_t word = LoadWord(p);
      if (IsAsciiWord(word)) {
        p += 8;
        continue;
      }
      if (IsFourTwoByteForms(word)) {
        p += 8;
        continue;
      }
    }
    const unsigned char lead = *p;
    if (lead < 0x80) {
      ++p;
      continue;
    }
    // The lead gives the length and the range of the second byte, which rules out
    // overlong forms (E0, F0), surrogates (ED) and values above U+10FFFF (F4).
    std::ptrdiff_t size;
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 are excluded because they only start overlong forms; stray continuation bytes 80
    // to BF and leads F5 to FF reach the false below.
    if (lead >= 0xC2 && lead <= 0xDF) {
      size = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      size = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      size = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    // For example, E0 9F 80 fails because 9F is below A0 (an overlong form), and ED A0 80 fails
    // because A0 is above 9F (the surrogate U+D800).
    if (end - p < size || p[1] < low || p[1] > high) return false;
    for (std::ptrdiff_t k = 2; k < size; ++k)
      if (!detail::IsContinuation(p[k])) return false;
    p += size;
  }
  return true;
}

}  // namespace vexil
