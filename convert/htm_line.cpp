// convert/htm_line.cpp: appending ANSI text to a UTF-8 line.
#include "convert/htm_line.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "textlib/utf8.h"

namespace vexil {
namespace {

// The UTF-8 form of a byte of 0x80 or above, taken once from AnsiToUtf8 itself.
struct HighForm {
  char bytes[3];
  unsigned char size;
};

const std::array<HighForm, 128>& HighForms() {
  static const std::array<HighForm, 128> forms = [] {
    std::array<HighForm, 128> table{};
    for (int c = 0x80; c < 0x100; ++c) {
      const std::string utf8 = AnsiToUtf8(std::string(1, static_cast<char>(c)));
      HighForm& form = table[c - 0x80];
      form.size = static_cast<unsigned char>(utf8.size());  // 2 or 3 bytes
      std::memcpy(form.bytes, utf8.data(), utf8.size());
    }
    return table;
  }();
  return forms;
}

// The position of the first byte of 0x80 or above at or after `from`, or the size:
// eight bytes at a time.
std::size_t NextHighByte(std::string_view text, std::size_t from) {
  std::size_t i = from;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    if (word & 0x8080808080808080u) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

}  // namespace

void AppendAnsiToUtf8(std::string& utf8, std::string_view ansi) {
  const std::size_t high = NextHighByte(ansi, 0);
  if (high == ansi.size()) {
    utf8.append(ansi);
    return;
  }
  // Room for three bytes per byte from the first high one on, cut to size at the end.
  const std::size_t start = utf8.size();
  utf8.resize(start + high + 3 * (ansi.size() - high));
  char* dest = utf8.data() + start;
  std::memcpy(dest, ansi.data(), high);
  dest += high;
  const std::array<HighForm, 128>& forms = HighForms();
  for (std::size_t i = high; i < ansi.size(); ++i) {
    const auto c = static_cast<unsigned char>(ansi[i]);
    if (c < 0x80) {
      *dest++ = static_cast<char>(c);
    } else {
      const HighForm& form = forms[c - 0x80];
      std::memcpy(dest, form.bytes, 3);
      dest += form.size;
    }
  }
  utf8.resize(static_cast<std::size_t>(dest - utf8.data()));
}

}  // namespace vexil
