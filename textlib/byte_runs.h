// textlib/byte_runs.h: loops over runs of bytes shared by the text routines: the
// eight-byte masks and tests (HighBits, BytesEqual, IsAsciiWord, IsFourTwoByteForms),
// FindHighByte, MapBytesKeepingAscii, FoldRuns and the quick UTF-8 test
// MayBeUtf8BeyondAscii.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "textlib/utf8_form.h"

namespace vexil {

/// The eight bytes at `bytes` as one word, in memory order.
inline std::uint64_t LoadWord(const void* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, 8);
  return word;
}

/// The value 1 in each of the eight bytes of a word.
inline constexpr std::uint64_t kEveryByteOne = 0x0101010101010101u;
/// The bit 0x80 of each of the eight bytes of a word.
inline constexpr std::uint64_t kEveryByteHigh = 0x8080808080808080u;

/// The bit 0x80 of each byte of `word` that is 0x80 or above: zero for eight ASCII bytes.
constexpr std::uint64_t HighBits(std::uint64_t word) { return word & kEveryByteHigh; }

/// True when each of the eight bytes of `word` is ASCII (below 0x80).
constexpr bool IsAsciiWord(std::uint64_t word) { return HighBits(word) == 0; }

/// The bit 0x80 of the first byte of `word` (loaded by LoadWord on a little-endian
/// machine) that equals `c`, and maybe of bytes after it; zero when no byte does.
constexpr std::uint64_t BytesEqual(std::uint64_t word, char c) {
  const std::uint64_t x = word ^ (static_cast<unsigned char>(c) * kEveryByteOne);
  return (x - kEveryByteOne) & ~x & kEveryByteHigh;
}

/// The position in memory of the first byte whose bit 0x80 `marks` holds (not zero):
/// HighBits, or BytesEqual on a little-endian machine.
constexpr std::size_t FirstMarkedByte(std::uint64_t marks) {
  return static_cast<std::size_t>(std::endian::native == std::endian::little ? std::countr_zero(marks)
                                                                              : std::countl_zero(marks)) / 8;
}

/// True when the eight bytes of `word` (loaded by LoadWord on a little-endian machine)
/// are four two-byte UTF-8 forms of values from 0x80 up, the letters of most Cyrillic
/// words: leads 110xxxxx but for C0 and C1 (some of the bits 0x1E set in each),
/// continuations 10xxxxxx. Always false on a big-endian machine.
constexpr bool IsFourTwoByteForms(std::uint64_t word) {
  return std::endian::native == std::endian::little && (word & 0xC0E0C0E0C0E0C0E0u) == 0x80C080C080C080C0u &&
         (((word & 0x001E001E001E001Eu) + 0x7FFF7FFF7FFF7FFFu) & 0x8000800080008000u) == 0x8000800080008000u;
}

/// The position of the first byte of 0x80 or above in `text`, or its size: eight bytes
/// at a time, the last eight overlapping those before, so that only a text shorter than
/// eight bytes is looked at byte by byte. Inline: a short ASCII line costs a few words.
inline std::size_t FindHighByte(std::string_view text) {
  const char* const p = text.data();
  const std::size_t size = text.size();
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8)
    if (const std::uint64_t high = HighBits(LoadWord(p + i))) return i + FirstMarkedByte(high);
  if (size >= 8) {
    // The last eight bytes, overlapping the words already seen, which are ASCII.
    const std::uint64_t high = HighBits(LoadWord(p + size - 8));
    return high != 0 ? size - 8 + FirstMarkedByte(high) : size;
  }
  while (i < size && static_cast<unsigned char>(p[i]) < 0x80) ++i;
  return i;
}

/// Writes at `dest` what `put(dest, byte)` writes for each of the `size` bytes at
/// `bytes`, `put` giving the new end, and gives the end. `put` must keep every ASCII
/// byte as it is: eight ASCII bytes in a row are copied at once.
template <class Put>
char* MapBytesKeepingAscii(const unsigned char* bytes, std::size_t size, char* dest, Put put) {
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    const std::uint64_t word = LoadWord(bytes + i);
    if (IsAsciiWord(word)) {
      std::memcpy(dest, &word, 8);
      dest += 8;
      continue;
    }
    for (std::size_t k = 0; k < 8; ++k) dest = put(dest, bytes[i + k]);
  }
  for (; i < size; ++i) dest = put(dest, bytes[i]);
  return dest;
}

/// Turns every run of bytes for which `in_run` holds into the one byte `replacement`,
/// in place, in one pass without branches: every byte is stored, and the position moves
/// on unless the byte continues a run.
template <class InRun>
void FoldRuns(std::string& s, InRun in_run, char replacement) {
  char* const begin = s.data();
  char* dest = begin;
  bool after = false;
  for (std::size_t i = 0, size = s.size(); i < size; ++i) {
    const char c = begin[i];
    const bool run = in_run(c);
    *dest = run ? replacement : c;
    dest += !(run & after);
    after = run;
  }
  s.resize(static_cast<std::size_t>(dest - begin));
}

/// The quick test before IsWellFormedUtf8 where ASCII and Windows-1251 text is the rule:
/// false when `text` is all ASCII, or when its first byte of 0x80 or more is no lead
/// byte of a well-formed form (C2 to F4) or is not followed by a continuation byte, as
/// for nearly every Windows-1251 letter.
inline bool MayBeUtf8BeyondAscii(std::string_view text) {
  const std::size_t i = FindHighByte(text);
  if (i + 1 >= text.size()) return false;
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  return lead >= 0xC2 && lead <= 0xF4 && detail::IsContinuation(static_cast<unsigned char>(text[i + 1]));
}

}  // namespace vexil
