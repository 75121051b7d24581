// textlib/utf8.cpp: the buffer encoders and the Windows-1251 code page.
#include "textlib/utf8.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>

#include "textlib/errors.h"
#include "textlib/ud_lib.h"

namespace vexil {
namespace {

// Windows-1251 bytes 0x80 to 0xFF; the undefined 0x98 stands for U+0098.
constexpr std::array<char16_t, 128> kCp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
};

// The byte of a character above U+007F, or 0 when Windows-1251 lacks it.
constexpr unsigned char HighByteOf(char16_t unit) {
  if (unit >= 0x0410 && unit <= 0x044F) return static_cast<unsigned char>(unit - 0x0410 + 0xC0);
  for (std::size_t i = 0; i < 64; ++i)
    if (kCp1251High[i] == unit) return static_cast<unsigned char>(0x80 + i);
  return 0;
}

constexpr bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

[[noreturn, gnu::noinline]] void ThrowTooLong(std::size_t size) {
  throw RangeError("text of " + std::to_string(size) + " units is too long to convert");
}

inline std::uint32_t CheckedSize(std::size_t size) {
  if (size >= std::numeric_limits<std::uint32_t>::max() / 3) ThrowTooLong(size);
  return static_cast<std::uint32_t>(size);
}

}  // namespace

std::uint32_t WideToUtf8Buf(char* dest, std::uint32_t dest_size, const char16_t* source,
                            std::uint32_t source_count) {
  if (source == nullptr) return 0;
  if (dest == nullptr) {
    std::uint32_t count = 0;
    for (std::uint32_t i = 0; i < source_count; ++i)
      count += source[i] <= 0x7F ? 1 : source[i] <= 0x7FF ? 2 : 3;
    return count + 1;
  }
  std::uint32_t read = 0, written = 0;
  while (read < source_count && written < dest_size) {
    const char16_t u = source[read++];
    if (u <= 0x7F) {
      dest[written++] = static_cast<char>(u);
    } else if (u <= 0x7FF) {
      if (written + 2 > dest_size) break;
      dest[written++] = static_cast<char>(0xC0 + (u >> 6));
      dest[written++] = static_cast<char>(0x80 + (u & 0x3F));
    } else {
      if (written + 3 > dest_size) break;
      dest[written++] = static_cast<char>(0xE0 + (u >> 12));
      dest[written++] = static_cast<char>(0x80 + ((u >> 6) & 0x3F));
      dest[written++] = static_cast<char>(0x80 + (u & 0x3F));
    }
  }
  if (written == dest_size) --written;
  dest[written] = 0;
  return written + 1;
}

std::uint32_t Utf8ToWideBuf(char16_t* dest, std::uint32_t dest_size, const char* source,
                            std::uint32_t source_count) {
  if (source == nullptr) return 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(source);
  const std::uint32_t limit = dest == nullptr ? std::numeric_limits<std::uint32_t>::max() : dest_size;
  std::uint32_t read = 0, written = 0;
  while (read < source_count && written < limit) {
    const unsigned char c0 = bytes[read++];
    char16_t unit;
    if (c0 < 0x80) {
      unit = c0;
    } else {
      if (read == source_count) return kMalformedUtf8;
      if (c0 & 0x20) {
        const unsigned char c1 = bytes[read++];
        if (!IsContinuation(c1) || read == source_count) return kMalformedUtf8;
        const unsigned char c2 = bytes[read++];
        if (!IsContinuation(c2)) return kMalformedUtf8;
        unit = static_cast<char16_t>(((c0 & 0x0F) << 12) + ((c1 & 0x3F) << 6) + (c2 & 0x3F));
      } else {
        const unsigned char c1 = bytes[read++];
        if (!IsContinuation(c1)) return kMalformedUtf8;
        unit = static_cast<char16_t>(((c0 & 0x1F) << 6) + (c1 & 0x3F));
      }
    }
    if (dest != nullptr) dest[written] = unit;
    ++written;
  }
  if (dest == nullptr) return written + 1;
  if (written == dest_size) --written;
  dest[written] = 0;
  return written + 1;
}

std::string WideToUtf8(std::u16string_view wide) {
  if (wide.empty()) return {};
  const std::uint32_t units = CheckedSize(wide.size());
  std::string out(3 * static_cast<std::size_t>(units), '\0');
  const std::uint32_t result = WideToUtf8Buf(out.data(), 3 * units + 1, wide.data(), units);
  out.resize(result >= 1 ? result - 1 : 0);
  return out;
}

std::u16string Utf8ToWide(std::string_view utf8) {
  if (utf8.empty()) return {};
  const std::uint32_t bytes = CheckedSize(utf8.size());
  std::u16string out(bytes, u'\0');
  const std::uint32_t result = Utf8ToWideBuf(out.data(), bytes + 1, utf8.data(), bytes);
  if (result == kMalformedUtf8) return {};
  out.resize(result >= 1 ? result - 1 : 0);
  return out;
}

std::u16string AnsiToWide(std::string_view ansi) {
  std::u16string out(ansi.size(), u'\0');
  for (std::size_t i = 0; i < ansi.size(); ++i) {
    const auto c = static_cast<unsigned char>(ansi[i]);
    out[i] = c < 0x80 ? c : kCp1251High[c - 0x80];
  }
  return out;
}

std::string WideToAnsi(std::u16string_view wide) {
  std::string out(wide.size(), '\0');
  for (std::size_t i = 0; i < wide.size(); ++i) {
    const char16_t u = wide[i];
    if (u < 0x80) {
      out[i] = static_cast<char>(u);
    } else {
      const unsigned char byte = HighByteOf(u);
      out[i] = byte != 0 ? static_cast<char>(byte) : '?';
    }
  }
  return out;
}

// AnsiToUtf8 and Utf8ToAnsi go byte by byte without the UTF-16 string between: each
// ANSI byte is one UTF-16 unit, so the result is the same as through it, in one pass.

namespace {

// The position of the first byte of 0x80 or above at or after `from`, or the size:
// eight bytes at a time.
std::size_t NextHighByte(std::string_view text, std::size_t from) {
  std::size_t i = from;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    if (word & 0x8080808080808080u) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

}  // namespace

namespace {

// The UTF-8 form of every Windows-1251 byte, padded to four bytes so that one copy
// of four writes it.
struct Utf8Form {
  char bytes[4];
  unsigned char size;
};

constexpr std::array<Utf8Form, 256> MakeUtf8Forms() {
  std::array<Utf8Form, 256> forms{};
  for (int c = 0; c < 256; ++c) {
    const char16_t u = c < 0x80 ? static_cast<char16_t>(c) : kCp1251High[c - 0x80];
    Utf8Form& f = forms[c];
    if (u <= 0x7F) {
      f = {{static_cast<char>(u), 0, 0, 0}, 1};
    } else if (u <= 0x7FF) {
      f = {{static_cast<char>(0xC0 + (u >> 6)), static_cast<char>(0x80 + (u & 0x3F)), 0, 0}, 2};
    } else {
      f = {{static_cast<char>(0xE0 + (u >> 12)), static_cast<char>(0x80 + ((u >> 6) & 0x3F)),
            static_cast<char>(0x80 + (u & 0x3F)), 0},
           3};
    }
  }
  return forms;
}

constexpr std::array<Utf8Form, 256> kUtf8Forms = MakeUtf8Forms();

// The same forms packed into one word each: the bytes in memory order (little-endian)
// in the low three bytes, the count in the top byte, so that one store writes a form.
constexpr std::array<std::uint32_t, 256> MakePackedForms() {
  std::array<std::uint32_t, 256> packed{};
  for (std::size_t c = 0; c < 256; ++c) {
    const Utf8Form& f = kUtf8Forms[c];
    packed[c] = static_cast<std::uint32_t>(static_cast<unsigned char>(f.bytes[0])) |
                static_cast<std::uint32_t>(static_cast<unsigned char>(f.bytes[1])) << 8 |
                static_cast<std::uint32_t>(static_cast<unsigned char>(f.bytes[2])) << 16 |
                static_cast<std::uint32_t>(f.size) << 24;
  }
  return packed;
}

constexpr std::array<std::uint32_t, 256> kPackedForms = MakePackedForms();

// Writes the form of `byte` at `dest` (four bytes, padding included); gives the end of
// the form.
inline char* PutForm(char* dest, unsigned char byte) {
  if constexpr (std::endian::native == std::endian::little) {
    const std::uint32_t form = kPackedForms[byte];
    std::memcpy(dest, &form, 4);
    return dest + (form >> 24);
  } else {
    const Utf8Form& form = kUtf8Forms[byte];
    std::memcpy(dest, form.bytes, 4);
    return dest + form.size;
  }
}

}  // namespace

std::string AnsiToUtf8(std::string_view ansi) {
  std::string out;
  AnsiToUtf8(ansi, out);
  return out;
}

void AnsiToUtf8(std::string_view ansi, std::string& out) {
  out.clear();
  AppendAnsiToUtf8(out, ansi);
}

char* AnsiToUtf8Into(std::string_view ansi, char* dest) {
  if (ansi.empty()) return dest;
  CheckedSize(ansi.size());
  return MapBytesKeepingAscii(reinterpret_cast<const unsigned char*>(ansi.data()), ansi.size(), dest,
                              PutForm);
}

void AppendAnsiToUtf8(std::string& utf8, std::string_view ansi) {
  if (ansi.empty()) return;
  CheckedSize(ansi.size());
  const std::size_t high = NextHighByte(ansi, 0);
  if (high == ansi.size()) {
    utf8.append(ansi);
    return;
  }
  // Room for three bytes a character and the padding of the last form, cut to the
  // bytes written.
  const std::size_t start = utf8.size();
  utf8.resize(start + high + 3 * (ansi.size() - high) + 1);
  char* const begin = utf8.data();
  std::memcpy(begin + start, ansi.data(), high);
  char* const dest = AnsiToUtf8Into(ansi.substr(high), begin + start + high);
  utf8.resize(static_cast<std::size_t>(dest - begin));
}

std::string Utf8ToAnsi(std::string_view utf8) {
  std::string out;
  Utf8ToAnsi(utf8, out);
  return out;
}

void Utf8ToAnsi(std::string_view utf8, std::string& out) {
  out.clear();
  AppendUtf8ToAnsi(out, utf8);
}

namespace {

// The Windows-1251 byte of every two-byte form, by its eleven payload bits: the
// character itself below U+0080 (the overlong forms), its byte above, "?" where the
// code page lacks it.
constexpr std::array<unsigned char, 2048> MakeTwoByteForms() {
  std::array<unsigned char, 2048> bytes{};
  for (std::size_t unit = 0; unit < bytes.size(); ++unit) {
    const unsigned char high = HighByteOf(static_cast<char16_t>(unit));
    bytes[unit] = unit < 0x80 ? static_cast<unsigned char>(unit) : high != 0 ? high : '?';
  }
  return bytes;
}

constexpr std::array<unsigned char, 2048> kTwoByteForms = MakeTwoByteForms();

constexpr std::size_t kMalformed = ~std::size_t{0};

// Converts the `count` bytes at `src` into `dest` (room for `count` bytes); gives the
// number of bytes written, or kMalformed.
std::size_t Utf8ToAnsiBytes(const unsigned char* src, std::size_t count, char* dest) {
  const unsigned char* const end = src + count;
  char* const begin = dest;
  while (src != end) {
    if (end - src >= 8) {
      std::uint64_t word;
      std::memcpy(&word, src, 8);
      // Eight ASCII bytes as they are.
      if ((word & 0x8080808080808080u) == 0) {
        std::memcpy(dest, &word, 8);
        dest += 8;
        src += 8;
        continue;
      }
      // Four two-byte forms in a row (leads 110xxxxx, continuations 10xxxxxx), the
      // letters of most Cyrillic words.
      if (std::endian::native == std::endian::little &&
          (word & 0xC0E0C0E0C0E0C0E0u) == 0x80C080C080C080C0u) {
        for (int k = 0; k < 4; ++k)
          dest[k] = static_cast<char>(kTwoByteForms[((src[2 * k] & 0x1Fu) << 6) | (src[2 * k + 1] & 0x3Fu)]);
        dest += 4;
        src += 8;
        continue;
      }
    }
    const unsigned char c0 = *src;
    if (c0 < 0x80) {
      *dest++ = static_cast<char>(c0);
      ++src;
      continue;
    }
    // The forms of Utf8ToWideBuf: the lead byte alone decides the length.
    if (end - src < 2) return kMalformed;
    const unsigned char c1 = src[1];
    if (!IsContinuation(c1)) return kMalformed;
    if (!(c0 & 0x20)) {
      *dest++ = static_cast<char>(kTwoByteForms[((c0 & 0x1Fu) << 6) | (c1 & 0x3Fu)]);
      src += 2;
      continue;
    }
    if (end - src < 3) return kMalformed;
    const unsigned char c2 = src[2];
    if (!IsContinuation(c2)) return kMalformed;
    const auto unit = static_cast<char16_t>(((c0 & 0x0F) << 12) + ((c1 & 0x3F) << 6) + (c2 & 0x3F));
    src += 3;
    if (unit < 0x80) {
      *dest++ = static_cast<char>(unit);
    } else {
      const unsigned char byte = HighByteOf(unit);
      *dest++ = byte != 0 ? static_cast<char>(byte) : '?';
    }
  }
  return static_cast<std::size_t>(dest - begin);
}

}  // namespace

char* Utf8ToAnsiInto(std::string_view utf8, char* dest) {
  if (utf8.empty()) return dest;
  CheckedSize(utf8.size());
  const std::size_t written =
      Utf8ToAnsiBytes(reinterpret_cast<const unsigned char*>(utf8.data()), utf8.size(), dest);
  return written == kMalformed ? nullptr : dest + written;
}

void AppendUtf8ToAnsi(std::string& ansi, std::string_view utf8) {
  // A short text is converted on the stack and appended; a long one in place.
  constexpr std::size_t kShort = 256;
  if (utf8.size() <= kShort) {
    char piece[kShort];
    if (const char* const end = Utf8ToAnsiInto(utf8, piece))
      ansi.append(piece, static_cast<std::size_t>(end - piece));
    return;
  }
  const std::size_t start = ansi.size();
  ansi.resize(start + utf8.size());
  const char* const end = Utf8ToAnsiInto(utf8, ansi.data() + start);
  ansi.resize(end == nullptr ? start : static_cast<std::size_t>(end - ansi.data()));
}

}  // namespace vexil
