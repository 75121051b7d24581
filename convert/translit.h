// convert/translit.h: Russian letters (Windows-1251) to Latin ones, for the LK8000
// file and the console. 66 letters: the 33 small ones, then the 33 capitals, each half
// in alphabetical order with ё after е, except that ь stands where ъ would and ъ
// where ь would (щ, ь, ы, ъ, э).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vexil {

/// The 66 letters, Windows-1251 bytes, in stored order.
inline constexpr std::string_view TranslitAlphabet =
    "\xE0\xE1\xE2\xE3\xE4\xE5\xB8\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
    "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFC\xFB\xFA\xFD\xFE\xFF"
    "\xC0\xC1\xC2\xC3\xC4\xC5\xA8\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
    "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDC\xDB\xDA\xDD\xDE\xDF";

/// Entry k is the Latin rendering of letter k of TranslitAlphabet.
inline constexpr std::array<std::string_view, 66> TranslitTable = {
    "a", "b", "v", "g", "d", "e", "yo", "zh", "z", "i", "y",
    "k", "l", "m", "n", "o", "p", "r", "s", "t", "u", "f",
    "kh", "ts", "ch", "sh", "shch", "'", "y", "'", "e", "yu", "ya",
    "A", "B", "V", "G", "D", "E", "Yo", "Zh", "Z", "I", "Y",
    "K", "L", "M", "N", "O", "P", "R", "S", "T", "U", "F",
    "Kh", "Ts", "Ch", "Sh", "Shch", "'", "Y", "'", "E", "Yu", "Ya",
};

static_assert(TranslitAlphabet.size() == TranslitTable.size());

/// `s` with every letter of TranslitAlphabet replaced by its rendering; every other
/// byte passes unchanged. No letter and no rendering holds a byte of 0x00 to 0x20, so
/// transliterating and trimming may come in either order.
std::string TranslitRu(std::string_view s);

/// TranslitRu of `s` appended to `text`. `s` must not be a view into `text`.
void AppendTranslitRu(std::string& text, std::string_view s);

/// Writes TranslitRu of `s` at `dest`, which has room for four bytes a byte of `s` (the
/// longest rendering, and the padding each rendering's copy writes); gives the end of
/// the rendering.
char* TranslitRuInto(std::string_view s, char* dest);

/// The size of TranslitRu of `s`, or `most` when it is larger; looks at `most` bytes of
/// `s` at most.
std::size_t TranslitSize(std::string_view s, std::size_t most);

}  // namespace vexil
