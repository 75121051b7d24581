// convert/translit.cpp: one table lookup per byte.
#include "convert/translit.h"

#include <cstdint>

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

constexpr std::array<std::uint8_t, 256> kIndex = MakeIndex();

}  // namespace

std::string TranslitRu(std::string_view s) {
  std::string result;
  result.reserve(s.size());
  for (char c : s) {
    const std::uint8_t k = kIndex[static_cast<unsigned char>(c)];
    if (k == kNone) result += c;
    else result.append(TranslitTable[k]);
  }
  return result;
}

}  // namespace vexil
