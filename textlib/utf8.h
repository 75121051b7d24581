// textlib/utf8.h: conversion between ANSI (Windows-1251), UTF-16 and UTF-8.
// The encoder writes every 16-bit unit on its own (surrogates as three-byte forms);
// the decoder decides a form by its lead byte alone, accepts overlong forms and
// calls anything it cannot decode malformed, which the string routines turn into "".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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
/// a source, or kMalformedUtf8. Without a destination it only counts.
std::uint32_t Utf8ToWideBuf(char16_t* dest, std::uint32_t dest_size, const char* source,
                            std::uint32_t source_count);

/// UTF-16 to UTF-8.
std::string WideToUtf8(std::u16string_view wide);

/// UTF-8 to UTF-16; empty for malformed input.
std::u16string Utf8ToWide(std::string_view utf8);

/// Windows-1251 to UTF-16 (0x98 maps to U+0098).
std::u16string AnsiToWide(std::string_view ansi);

/// UTF-16 to Windows-1251; a character the code page lacks becomes "?".
std::string WideToAnsi(std::u16string_view wide);

/// Windows-1251 to UTF-8.
std::string AnsiToUtf8(std::string_view ansi);

/// Windows-1251 to UTF-8 into `out` (replacing its text, keeping its storage for the
/// next line). `ansi` must not be a view into `out`.
void AnsiToUtf8(std::string_view ansi, std::string& out);

/// Appends `ansi` (Windows-1251) to `utf8` converted to UTF-8. Windows-1251 converts
/// byte by byte, so pieces converted one after another give the bytes of the whole
/// text converted at once. `ansi` must not be a view into `utf8`.
void AppendAnsiToUtf8(std::string& utf8, std::string_view ansi);

/// Writes `ansi` (Windows-1251) converted to UTF-8 at `dest`, which has room for three
/// bytes a character and one more; gives the end of the bytes written.
char* AnsiToUtf8Into(std::string_view ansi, char* dest);

/// UTF-8 to Windows-1251; empty for malformed input.
std::string Utf8ToAnsi(std::string_view utf8);

/// UTF-8 to Windows-1251 into `out`, as the one above. `utf8` must not be a view into `out`.
void Utf8ToAnsi(std::string_view utf8, std::string& out);

/// Writes `utf8` converted to Windows-1251 at `dest`, which has room for as many bytes
/// as `utf8` holds; gives the end of the bytes written, or null for malformed input.
char* Utf8ToAnsiInto(std::string_view utf8, char* dest);

/// Appends `utf8` to `ansi` converted to Windows-1251; appends nothing for malformed
/// input. `utf8` must not be a view into `ansi`.
void AppendUtf8ToAnsi(std::string& ansi, std::string_view utf8);

}  // namespace vexil
