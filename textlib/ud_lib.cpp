// textlib/ud_lib.cpp: upper-casing, replace-all, Cyrillic recoding, token cutting.
#include "textlib/ud_lib.h"

#include <algorithm>
#include <array>

namespace vexil {
namespace {

using ByteMap = std::array<unsigned char, 256>;

constexpr ByteMap IdentityMap() {
  ByteMap map{};
  for (int i = 0; i < 256; ++i) map[i] = static_cast<unsigned char>(i);
  return map;
}

// Position k of `to` replaces position k of `from`.
constexpr ByteMap MakeMap(std::string_view from, std::string_view to) {
  ByteMap map = IdentityMap();
  for (std::size_t k = 0; k < from.size(); ++k)
    map[static_cast<unsigned char>(from[k])] = static_cast<unsigned char>(to[k]);
  return map;
}

// Windows-1251: а..е, ё, ж..я, then the Latin letters in keyboard-row order.
constexpr std::string_view kLowerAlphabet =
    "\xE0\xE1\xE2\xE3\xE4\xE5\xB8\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
    "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF"
    "qwertyuiopasdfghjklzxcvbnm";
constexpr std::string_view kUpperAlphabet =
    "\xC0\xC1\xC2\xC3\xC4\xC5\xA8\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
    "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF"
    "QWERTYUIOPASDFGHJKLZXCVBNM";
static_assert(kLowerAlphabet.size() == 59 && kUpperAlphabet.size() == 59);

// А..Я, а..я (no Ё, ё), then №: Windows-1251 and code page 866 side by side.
constexpr std::string_view kWinTable =
    "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
    "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF"
    "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
    "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF"
    "\xB9";
constexpr std::string_view kDosTable =
    "\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F"
    "\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9D\x9E\x9F"
    "\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA\xAB\xAC\xAD\xAE\xAF"
    "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
    "\xFC";
static_assert(kWinTable.size() == 65 && kDosTable.size() == 65);

constexpr ByteMap kUpperMap = MakeMap(kLowerAlphabet, kUpperAlphabet);
constexpr ByteMap kWinToDos = MakeMap(kWinTable, kDosTable);
constexpr ByteMap kDosToWin = MakeMap(kDosTable, kWinTable);

void MapBytes(std::string& s, const ByteMap& map) {
  for (char& c : s) c = static_cast<char>(map[static_cast<unsigned char>(c)]);
}

}  // namespace

std::string UpperCaseRu(std::string_view s) {
  std::string copy(s);
  MapBytes(copy, kUpperMap);
  return copy;
}

void ReplaceAll(std::string& s, std::string_view search, std::string_view replacement) {
  if (search.empty()) return;
  const std::size_t first = s.find(search);
  if (first == std::string::npos) return;
  if (search.size() == 1) {
    // A one-byte text cannot be formed anew: the replacement lacks it, so one pass does.
    if (replacement.size() == 1) {
      std::replace(s.begin() + static_cast<std::ptrdiff_t>(first), s.end(), search[0], replacement[0]);
      return;
    }
    std::string out(s, 0, first);
    out.reserve(s.size());
    for (std::size_t i = first; i < s.size(); ++i) {
      if (s[i] == search[0]) out.append(replacement);
      else out.push_back(s[i]);
    }
    s = std::move(out);
    return;
  }
  const auto made_of = [](std::string_view text, char c) {
    return text.find_first_not_of(c) == std::string_view::npos;
  };
  if (made_of(search, search[0]) && replacement.size() < search.size() && made_of(replacement, search[0])) {
    // A run of one byte shrinking ("  " by " " or by ""): each maximal run of that byte
    // shrinks on its own, by (m - k) while it is at least m long.
    const char c = search[0];
    const std::size_t m = search.size(), shrink = m - replacement.size();
    // Raw pointers: writes through char would otherwise make every access reload the string.
    char* const data = s.data();
    const std::size_t size = s.size();
    std::size_t written = first, run = 0;
    auto end_run = [&] {
      if (run >= m) run -= ((run - m) / shrink + 1) * shrink;
      for (; run > 0; --run) data[written++] = c;
    };
    for (std::size_t i = first; i < size; ++i) {
      if (data[i] == c) {
        ++run;
      } else {
        end_run();
        data[written++] = data[i];
      }
    }
    end_run();
    s.resize(written);  // the text only shrinks, so it is rewritten in place
    return;
  }
  // Every other case by the rule itself. Before the replaced occurrence the text is
  // unchanged and holds no occurrence, so the next search may start m - 1 bytes before
  // it, where an occurrence that reaches into the replacement can begin.
  const std::size_t m = search.size();
  for (std::size_t at = first; at != std::string::npos;) {
    s.replace(at, m, replacement);
    at = s.find(search, at >= m - 1 ? at - (m - 1) : 0);
  }
}

void RecodeWinDos(std::string& s, int mode) {
  if (mode == 1) MapBytes(s, kWinToDos);
  else if (mode == 2) MapBytes(s, kDosToWin);
}

void CutToken(std::string_view& line, std::string& field, std::string_view separator) {
  field.assign(CutToken(line, separator));
}

void CutToken(std::string& line, std::string& field, std::string_view separator) {
  std::string_view view = line;
  CutToken(view, field, separator);
  if (view.empty()) {
    line.clear();
    return;
  }
  const std::size_t begin = static_cast<std::size_t>(view.data() - line.data());
  const std::size_t size = view.size();
  line.erase(0, begin);
  line.resize(size);
}

}  // namespace vexil
