// convert/translit.cpp: one table lookup per byte, one four-byte copy per rendering.
#include "convert/translit.h"

#include <cstdint>
#include <cstring>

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

}  // namespace

std::string TranslitRu(std::string_view s) {
  std::size_t size = 0;
  for (const char c : s) size += kRenderings[static_cast<unsigned char>(c)].size;
  std::string result(size + 3, '\0');  // room for the padding of the last rendering
  char* dest = result.data();
  for (const char c : s) {
    const Rendering& r = kRenderings[static_cast<unsigned char>(c)];
    std::memcpy(dest, r.bytes, 4);
    dest += r.size;
  }
  result.resize(size);
  return result;
}

}  // namespace vexil
