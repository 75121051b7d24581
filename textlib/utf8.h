// textlib/utf8.h: WideToUtf8Buf, Utf8ToWideBuf, WideToUtf8, Utf8ToWide: conversion
// between UTF-16 and UTF-8. The encoder writes every 16-bit unit on its own (surrogates
// as three-byte forms); the decoder decides a form by its lead byte alone, accepts
// overlong forms of values from 0x80 up (those of ASCII characters are malformed), reads
// a well-formed four-byte form as its surrogate pair, and calls anything else it cannot
// decode malformed: the buffer routine ends with its marker, the string routines put
// U+FFFD for the byte at which the malformed form begins and go on with the next byte.
// IsWellFormedUtf8 checks the strict form of the Unicode standard.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vexil {

/// The UTF-8 byte-order mark that some editors put at the start of a file.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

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

}  // namespace vexil
