// textlib/utf8.h: WideToUtf8Buf, Utf8ToWideBuf, WideToUtf8, Utf8ToWide: conversion
// between UTF-16 and UTF-8. The encoder writes every 16-bit unit on its own (surrogates
// as three-byte forms); the decoder decides a form by its lead byte alone, accepts
// overlong forms, reads a well-formed four-byte form as its surrogate pair, and calls
// anything it cannot decode malformed: the buffer routine ends with its marker, the
// string routines put U+FFFD for the byte at which the malformed form begins and go on
// with the next byte. IsWellFormedUtf8 checks the strict form of the Unicode standard.
// The Windows-1251 conversions (AnsiToUtf8, Utf8ToAnsi...) come with it from cp1251.h.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "textlib/byte_runs.h"
#include "textlib/cp1251.h"

namespace vexil {

/// Returned by Utf8ToWideBuf for malformed input.
inline constexpr std::uint32_t kMalformedUtf8 = 0xFFFFFFFFu;

/// Encodes `source_count` units into `dest` (size `dest_size`, at least 1) and writes a
/// terminating zero; returns the bytes written including the zero. Without a
/// destination it only counts; without a source it returns 0.
std::uint32_t WideToUtf8Buf(char* dest, std::uint32_t dest_size, const char16_t* source,
                            std::uint32_t source_count);

/// Decodes `source_count` bytes into `dest` (size `dest_size` units, at least 1) and
/// writes a terminating zero; returns the units written including the zero, 0 without
/// a source, or kMalformedUtf8. Without a destination it only counts. A surrogate pair
/// is written whole or not at all: one that leaves no room for the zero behind it
/// ends the conversion.
std::uint32_t Utf8ToWideBuf(char16_t* dest, std::uint32_t dest_size, const char* source,
                            std::uint32_t source_count);

/// UTF-16 to UTF-8.
std::string WideToUtf8(std::u16string_view wide);

/// UTF-8 to UTF-16; the byte at which a malformed form begins becomes U+FFFD, and
/// decoding goes on with the byte after it.
std::u16string Utf8ToWide(std::string_view utf8);

/// True when `text` is well-formed UTF-8 as the Unicode standard defines it: no
/// overlong form, no surrogate, nothing above U+10FFFF, no form cut short, no stray
/// continuation byte.
bool IsWellFormedUtf8(std::string_view text);

/// The quick test before IsWellFormedUtf8 where ASCII and Windows-1251 text is the rule:
/// false when `text` is all ASCII, or when its first byte of 0x80 or more is no lead
/// byte of a well-formed form (C2 to F4) or is not followed by a continuation byte, as
/// for nearly every Windows-1251 letter. Inline: a short ASCII line costs a few words.
inline bool MayBeUtf8BeyondAscii(std::string_view text) {
  const char* const p = text.data();
  const std::size_t size = text.size();
  std::size_t i = 0;
  std::uint64_t high = 0;
  for (; i + 8 <= size; i += 8)
    if ((high = LoadWord(p + i) & 0x8080808080808080u) != 0) break;
  if (high == 0 && size >= 8) {
    // The last eight bytes, overlapping the words already seen, which are ASCII.
    i = size - 8;
    high = LoadWord(p + i) & 0x8080808080808080u;
    if (high == 0) return false;
  }
  if (high != 0) {
    i += static_cast<std::size_t>(std::endian::native == std::endian::little ? std::countr_zero(high)
                                                                              : std::countl_zero(high)) / 8;
  } else {
    while (i < size && static_cast<unsigned char>(p[i]) < 0x80) ++i;
    if (i == size) return false;
  }
  const unsigned char lead = static_cast<unsigned char>(p[i]);
  return lead >= 0xC2 && lead <= 0xF4 && i + 1 < size && (static_cast<unsigned char>(p[i + 1]) & 0xC0) == 0x80;
}

}  // namespace vexil
