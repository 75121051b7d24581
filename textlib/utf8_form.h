// textlib/utf8_form.h: one UTF-8 form: PutUtf8 writes the form of one character (and
// EncodeUnit that of one 16-bit unit through it), DecodeForm reads the form at the front
// of a text; the tests for surrogates beside them. The buffer routines, the Windows-1251
// kernels, the page's URL encoder and the GPX character references are built on these,
// and the tables are made from them at compile time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

namespace vexil::detail {

/// The UTF-8 form of one 16-bit unit: its bytes, padded with zeros, and their count;
/// four bytes in all, so that one copy of four writes a form.
struct Utf8Form {
  char bytes[3];
  unsigned char size;
};

/// The last character of Unicode.
inline constexpr char32_t kLastCodePoint = 0x10FFFF;

/// True for the first unit of a surrogate pair, U+D800 to U+DBFF.
constexpr bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
/// True for the second unit of a surrogate pair, U+DC00 to U+DFFF.
constexpr bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
/// True for either unit of a surrogate pair.
constexpr bool IsSurrogate(char32_t unit) { return IsHighSurrogate(unit) || IsLowSurrogate(unit); }

/// The first unit of the pair of a character above U+FFFF.
constexpr char16_t HighSurrogate(char32_t value) {
  return static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10));
}
/// The second unit of the pair of a character above U+FFFF.
constexpr char16_t LowSurrogate(char32_t value) {
  return static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF));
}

/// Writes the form of `value` (at most kLastCodePoint) at `to` and gives its end: one
/// byte up to U+007F, two up to U+07FF, three up to U+FFFF (a surrogate too, on its
/// own), four above. `to` has room for four bytes, three when `value` is one unit.
constexpr char* PutUtf8(char* to, char32_t value) {
  if (value <= 0x7F) {
    *to++ = static_cast<char>(value);
    return to;
  }
  if (value <= 0x7FF) {
    *to++ = static_cast<char>(0xC0 | value >> 6);
  } else {
    if (value <= 0xFFFF) {
      *to++ = static_cast<char>(0xE0 | value >> 12);
    } else {
      *to++ = static_cast<char>(0xF0 | value >> 18);
      *to++ = static_cast<char>(0x80 | (value >> 12 & 0x3F));
    }
    *to++ = static_cast<char>(0x80 | (value >> 6 & 0x3F));
  }
  *to++ = static_cast<char>(0x80 | (value & 0x3F));
  return to;
}

/// The form of `u` on its own, as PutUtf8 writes it (a pair becomes two three-byte forms).
constexpr Utf8Form EncodeUnit(char16_t u) {
  Utf8Form form{};
  form.size = static_cast<unsigned char>(PutUtf8(form.bytes, u) - form.bytes);
  return form;
}

/// True for a continuation byte, 10xxxxxx.
constexpr bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

/// The eleven payload bits of the two-byte form `lead`, `next`.
constexpr char32_t TwoBytePayload(unsigned char lead, unsigned char next) {
  return static_cast<char32_t>(((lead & 0x1Fu) << 6) | (next & 0x3Fu));
}

/// A decoded form: the character and the bytes it took, 0 for a malformed form.
struct DecodedForm {
  char32_t value;
  unsigned size;
};

/// The form at `p` (before `end`, at least one byte). The lead byte decides the length:
/// below 0x80 one byte; with bit 0x20 clear two (overlong forms and the continuation
/// bytes 0x80..0x9F as leads included); with it set three, taking the low four bits of
/// the lead. The one exception is a well-formed four-byte form: a lead F0 to F4, three
/// continuation bytes and a value from U+10000 to U+10FFFF. A missing byte, a
/// continuation byte that is not one, or a value below 0x80 (an overlong form of an
/// ASCII character, such as C0 8A for a line feed, which would slip a control byte past
/// every check for ASCII) makes the form malformed: its size is 0. Overlong forms of
/// values from 0x80 up are read by the table.
constexpr DecodedForm DecodeForm(const unsigned char* p, const unsigned char* end) {
  const unsigned char c0 = p[0];
  if (c0 < 0x80) return {c0, 1};
  if (end - p < 2 || !IsContinuation(p[1])) return {0, 0};
  const unsigned char c1 = p[1];
  if (!(c0 & 0x20)) {
    const char32_t value = TwoBytePayload(c0, c1);
    return {value, value < 0x80 ? 0u : 2u};
  }
  if (end - p < 3 || !IsContinuation(p[2])) return {0, 0};
  const unsigned char c2 = p[2];
  if (c0 >= 0xF0 && c0 <= 0xF4 && end - p >= 4 && IsContinuation(p[3])) {
    const char32_t value = static_cast<char32_t>(((c0 & 0x07u) << 18) | ((c1 & 0x3Fu) << 12) |
                                                 ((c2 & 0x3Fu) << 6) | (p[3] & 0x3Fu));
    if (value >= 0x10000 && value <= kLastCodePoint) return {value, 4};
  }
  const auto value = static_cast<char32_t>(((c0 & 0x0Fu) << 12) | ((c1 & 0x3Fu) << 6) | (c2 & 0x3Fu));
  return {value, value < 0x80 ? 0u : 3u};
}

[[noreturn]] void ThrowTooLong(std::size_t size);

/// `size` as a 32-bit count for the buffer routines; throws RangeError when a text that
/// long could overflow their counts.
inline std::uint32_t CheckedSize(std::size_t size) {
  if (size >= std::numeric_limits<std::uint32_t>::max() / 3) ThrowTooLong(size);
  return static_cast<std::uint32_t>(size);
}

}  // namespace vexil::detail
