// convert/translit.cpp: one table lookup per byte, one four-byte copy per rendering.
#include "convert/translit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "textlib/byte_runs.h"

namespace vexil {
namespace {

constexpr std::uint8_t kNone = 0xFF;

// Byte -> position in TranslitAlphabet, or kNone. The first match counts.
constexpr std::array<std::uint8_t, 256> MakeIndex() {
  std::array<std::uint8_t, 256> index{};
  for (auto& entry : index) entry = kNone;
  for (std::size_t k = TranslitAlphabet.size(); k-- > 0;)
    index[static_cast<unsigned char>(TranslitAlphabet[k])] = static_cast<std::uint8_t>(k);
  return index;
}

// The rendering of every byte, padded to four bytes (the longest rendering).
struct Rendering {
  char bytes[4];
  std::uint8_t size;
};

constexpr std::array<Rendering, 256> MakeRenderings() {
  constexpr std::array<std::uint8_t, 256> index = MakeIndex();
  std::array<Rendering, 256> renderings{};
  for (std::size_t c = 0; c < 256; ++c) {
    Rendering& r = renderings[c];
    if (index[c] == kNone) {
      r.bytes[0] = static_cast<char>(c);
      r.size = 1;
      continue;
    }
    const std::string_view text = TranslitTable[index[c]];
    for (std::size_t i = 0; i < text.size(); ++i) r.bytes[i] = text[i];
    r.size = static_cast<std::uint8_t>(text.size());
  }
  return renderings;
}

constexpr std::array<Rendering, 256> kRenderings = MakeRenderings();

// Trimming sees the same bytes before and after: every byte of 0x00 to 0x20 stays as
// it is, and no rendering brings one in.
constexpr bool KeepsTrimmedBytes() {
  for (std::size_t c = 0; c < 256; ++c) {
    const Rendering& r = kRenderings[c];
    for (std::size_t i = 0; i < r.size; ++i) {
      const bool trimmed = static_cast<unsigned char>(r.bytes[i]) <= 0x20;
      if (trimmed != (c <= 0x20) || (c <= 0x20 && r.size != 1)) return false;
    }
  }
  return true;
}
static_assert(KeepsTrimmedBytes());

// Writes the rendering of `byte` at `dest` (four bytes, padding included); gives the
// end of the rendering.
inline char* PutRendering(char* dest, unsigned char byte) {
  const Rendering& r = kRenderings[byte];
  std::memcpy(dest, r.bytes, 4);
  return dest + r.size;
}

}  // namespace

std::string TranslitRu(std::string_view s) {
  std::string result;
  AppendTranslitRu(result, s);
  return result;
}

void AppendTranslitRu(std::string& text, std::string_view s) {
  // A piece at a time, with room for four bytes a byte (the padded rendering), so that
  // a long text never needs more than a little beyond its result.
  constexpr std::size_t kPiece = 1024;
  std::size_t size = text.size();
  for (std::size_t from = 0; from < s.size(); from += kPiece) {
    const std::string_view piece = s.substr(from, kPiece);
    text.resize(size + 4 * piece.size());
    size = static_cast<std::size_t>(TranslitRuInto(piece, text.data() + size) - text.data());
  }
  text.resize(size);
}

char* TranslitRuInto(std::string_view s, char* dest) {
  // ASCII stays as it is: no letter lies below 0x80.
  return MapBytesKeepingAscii(reinterpret_cast<const unsigned char*>(s.data()), s.size(), dest, PutRendering);
}

std::size_t TranslitSize(std::string_view s, std::size_t most) {
  // Every byte gives at least one, so no more than `most` bytes need a look.
  std::size_t size = 0;
  for (std::size_t i = 0; i < s.size() && size < most; ++i)
    size += kRenderings[static_cast<unsigned char>(s[i])].size;
  return std::min(size, most);
}

}  // namespace vexil
