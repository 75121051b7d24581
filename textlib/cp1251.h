// textlib/cp1251.h: Windows-1251 (the programs' ANSI text) to UTF-16, and to and from
// UTF-8. Windows-1251 goes byte by byte through its table of the bytes 0x80 to 0xFF
// (0x98, undefined, stands for U+0098); a character it lacks becomes one "?", a
// character beyond U+FFFF too (a surrogate pair, and a lone surrogate). From UTF-8 the
// forms are those of Utf8ToWide (the byte at which a malformed form begins is a U+FFFD,
// so "?"), and each character of its UTF-16 text gives one byte, in one pass.
#pragma once

#include <string>
#include <string_view>

namespace vexil {

/// Windows-1251 to UTF-16 (0x98 maps to U+0098).
std::u16string AnsiToWide(std::string_view ansi);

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

/// UTF-8 to Windows-1251; the byte at which a malformed form begins becomes "?".
std::string Utf8ToAnsi(std::string_view utf8);

/// UTF-8 to Windows-1251 into `out`, as the one above. `utf8` must not be a view into `out`.
void Utf8ToAnsi(std::string_view utf8, std::string& out);

/// Writes `utf8` converted to Windows-1251 at `dest`, which has room for as many bytes
/// as `utf8` holds; gives the end of the bytes written.
char* Utf8ToAnsiInto(std::string_view utf8, char* dest);

/// Appends `utf8` to `ansi` converted to Windows-1251. `utf8` must not be a view into
/// `ansi`.
void AppendUtf8ToAnsi(std::string& ansi, std::string_view utf8);

}  // namespace vexil
