// textlib/cp1251.cpp: the Windows-1251 table and the one-pass kernels between
// Windows-1251 and UTF-8.
#include "textlib/cp1251.h"

#include <array>
#include <bit>
#include <cstring>

#include "textlib/byte_runs.h"
#include "textlib/utf8_form.h"

namespace vexil {
namespace {

// The characters of the bytes 0x80 to 0xFF of the code page.
using HighHalf = std::array<char16_t, 128>;

// Windows-1251: 0x80 to 0xBF by the table, then А..я. The undefined 0x98 stands for U+0098.
constexpr HighHalf MakeCp1251High() {
  constexpr char16_t kSigns[64] = {
      0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
      0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
      0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
      0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
      0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
      0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
      0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
      0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
  };
  HighHalf half{};
  for (std::size_t i = 0; i < 64; ++i) half[i] = kSigns[i];
  for (std::size_t i = 0; i < 64; ++i) half[0x40 + i] = static_cast<char16_t>(0x0410 + i);  // А..Я а..я
  return half;
}

constexpr HighHalf kCp1251High = MakeCp1251High();

// The character of `byte`.
constexpr char16_t UnitOf(unsigned char byte) {
  return byte < 0x80 ? static_cast<char16_t>(byte) : kCp1251High[byte - 0x80];
}

// The Windows-1251 byte of `unit`, "?" where the code page lacks it.
constexpr unsigned char AnsiByteOf(char32_t unit) {
  if (unit < 0x80) return static_cast<unsigned char>(unit);
  if (unit >= 0x0410 && unit <= 0x044F) return static_cast<unsigned char>(unit - 0x0410 + 0xC0);
  for (std::size_t i = 0; i < 64; ++i)
    if (kCp1251High[i] == unit) return static_cast<unsigned char>(0x80 + i);
  return '?';
}

// The UTF-8 form of every Windows-1251 byte.
constexpr std::array<detail::Utf8Form, 256> MakeUtf8Forms() {
  std::array<detail::Utf8Form, 256> forms{};
  for (std::size_t c = 0; c < forms.size(); ++c)
    forms[c] = detail::EncodeUnit(UnitOf(static_cast<unsigned char>(c)));
  return forms;
}

constexpr std::array<detail::Utf8Form, 256> kUtf8Forms = MakeUtf8Forms();

// Writes the form of `byte` at `dest` (four bytes, padding included); gives the end of
// the form.
inline char* PutForm(char* dest, unsigned char byte) {
  // One load and one store; the count is the word's last byte in memory.
  std::uint32_t word;
  std::memcpy(&word, &kUtf8Forms[byte], 4);
  std::memcpy(dest, &word, 4);
  return dest + (std::endian::native == std::endian::little ? word >> 24 : word & 0xFF);
}

// The Windows-1251 byte of every two-byte form, by its eleven payload bits, the
// character it stands for. The payloads below 0x80 are overlong forms, malformed, and
// never looked up.
constexpr std::array<unsigned char, 2048> MakeTwoByteForms() {
  std::array<unsigned char, 2048> bytes{};
  for (std::size_t payload = 0; payload < bytes.size(); ++payload)
    bytes[payload] = AnsiByteOf(static_cast<char32_t>(payload));
  return bytes;
}

constexpr std::array<unsigned char, 2048> kTwoByteForms = MakeTwoByteForms();

// Converts the `count` bytes at `src` into `dest` (room for `count` bytes); gives the
// number of bytes written. The byte at which a malformed form begins becomes "?" (its
// U+FFFD), and decoding goes on with the byte after it.
std::size_t Utf8ToAnsiBytes(const unsigned char* src, std::size_t count, char* dest) {
  const unsigned char* const end = src + count;
  char* const begin = dest;
  while (src != end) {
    if (end - src >= 8) {
      const std::uint64_t word = LoadWord(src);
      // Eight ASCII bytes as they are.
      if (IsAsciiWord(word)) {
        std::memcpy(dest, &word, 8);
        dest += 8;
        src += 8;
        continue;
      }
      // Four two-byte forms in a row, none an overlong form of an ASCII character.
      if (IsFourTwoByteForms(word)) {
        for (int k = 0; k < 4; ++k)
          dest[k] = static_cast<char>(kTwoByteForms[detail::TwoBytePayload(src[2 * k], src[2 * k + 1])]);
        dest += 4;
        src += 8;
        continue;
      }
    }
    if (*src < 0x80) {
      *dest++ = static_cast<char>(*src++);
      continue;
    }
    const detail::DecodedForm form = detail::DecodeForm(src, end);
    if (form.size == 0) {
      *dest++ = '?';
      ++src;
      continue;
    }
    src += form.size;
    if (form.size == 2) {
      *dest++ = static_cast<char>(kTwoByteForms[form.value]);
      continue;
    }
    // A character beyond U+FFFF is one the code page lacks, whether it comes as one
    // four-byte form or as the three-byte forms of its two surrogates.
    *dest++ = static_cast<char>(AnsiByteOf(form.value));
    if (detail::IsHighSurrogate(form.value) && src != end) {
      const detail::DecodedForm next = detail::DecodeForm(src, end);
      if (next.size == 3 && detail::IsLowSurrogate(next.value)) src += 3;
    }
  }
  return static_cast<std::size_t>(dest - begin);
}

}  // namespace

std::u16string AnsiToWide(std::string_view ansi) {
  std::u16string out(ansi.size(), u'\0');
  for (std::size_t i = 0; i < ansi.size(); ++i) out[i] = UnitOf(static_cast<unsigned char>(ansi[i]));
  return out;
}

// AnsiToUtf8 and Utf8ToAnsi go byte by byte without the UTF-16 string between: each
// ANSI byte is one UTF-16 unit, so the result is the same as through it, in one pass.
// Their string forms are built on the appending ones.

namespace {

template <void (&Append)(std::string&, std::string_view)>
void ConvertInto(std::string_view text, std::string& out) {
  out.clear();
  Append(out, text);
}

template <void (&Append)(std::string&, std::string_view)>
std::string Converted(std::string_view text) {
  std::string out;
  Append(out, text);
  return out;
}

}  // namespace

std::string AnsiToUtf8(std::string_view ansi) { return Converted<AppendAnsiToUtf8>(ansi); }

void AnsiToUtf8(std::string_view ansi, std::string& out) { ConvertInto<AppendAnsiToUtf8>(ansi, out); }

char* AnsiToUtf8Into(std::string_view ansi, char* dest) {
  if (ansi.empty()) return dest;
  detail::CheckedSize(ansi.size());
  return MapBytesKeepingAscii(reinterpret_cast<const unsigned char*>(ansi.data()), ansi.size(), dest,
                              PutForm);
}

void AppendAnsiToUtf8(std::string& utf8, std::string_view ansi) {
  if (ansi.empty()) return;
  detail::CheckedSize(ansi.size());
  const std::size_t high = FindHighByte(ansi);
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

std::string Utf8ToAnsi(std::string_view utf8) { return Converted<AppendUtf8ToAnsi>(utf8); }

void Utf8ToAnsi(std::string_view utf8, std::string& out) { ConvertInto<AppendUtf8ToAnsi>(utf8, out); }

char* Utf8ToAnsiInto(std::string_view utf8, char* dest) {
  if (utf8.empty()) return dest;
  detail::CheckedSize(utf8.size());
  return dest + Utf8ToAnsiBytes(reinterpret_cast<const unsigned char*>(utf8.data()), utf8.size(), dest);
}

void AppendUtf8ToAnsi(std::string& ansi, std::string_view utf8) {
  // A short text is converted on the stack and appended; a long one in place.
  constexpr std::size_t kShort = 256;
  if (utf8.size() <= kShort) {
    char piece[kShort];
    const char* const end = Utf8ToAnsiInto(utf8, piece);
    ansi.append(piece, static_cast<std::size_t>(end - piece));
    return;
  }
  const std::size_t start = ansi.size();
  ansi.resize(start + utf8.size());
  const char* const end = Utf8ToAnsiInto(utf8, ansi.data() + start);
  ansi.resize(static_cast<std::size_t>(end - ansi.data()));
}

}  // namespace vexil
