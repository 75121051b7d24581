// Transliteration of Russian letters for the LK8000 file.
#include "convert/translit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "convert/text_file.h"
#include "convert/text_pieces.h"

namespace vexil {
namespace {

TEST(TranslitTable, HoldsSixtySixLettersWithTheSignsTraded) {
  ASSERT_EQ(TranslitAlphabet.size(), 66u);
  // щ ь ы ъ э, and the same among the capitals
  EXPECT_EQ(TranslitAlphabet.substr(26, 5), "\xF9\xFC\xFB\xFA\xFD");
  EXPECT_EQ(TranslitAlphabet.substr(59, 5), "\xD9\xDC\xDB\xDA\xDD");
  EXPECT_EQ(TranslitAlphabet[6], '\xB8');   // ё after е
  EXPECT_EQ(TranslitAlphabet[39], '\xA8');  // Ё after Е
  EXPECT_EQ(TranslitTable[26], "shch");
  EXPECT_EQ(TranslitTable[27], "'");
  EXPECT_EQ(TranslitTable[28], "y");
  EXPECT_EQ(TranslitTable[29], "'");
  EXPECT_EQ(TranslitTable[59], "Shch");
  for (std::size_t k = 0; k < 66; ++k)
    EXPECT_EQ(TranslitAlphabet.find(TranslitAlphabet[k]), k) << "letter " << k << " twice";
}

struct TranslitCase { std::string_view ansi, latin; };
constexpr TranslitCase kTranslitCases[] = {
    {"\xE0\xE1\xE2\xE3\xE4\xE5\xB8\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
     "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF",
     "abvgdeyozhziyklmnoprstufkhtschshshch'y'eyuya"},
    {"\xC0\xC1\xC2\xC3\xC4\xC5\xA8\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
     "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF",
     "ABVGDEYoZhZIYKLMNOPRSTUFKhTsChShShch'Y'EYuYa"},
    {"\xD5\xF0\xE5\xE1\xE5\xF2_\xF1\xE5\xE2\xE5\xF0\xED\xFB\xE9", "Khrebet_severnyy"},
    {"\xCF\xEE\xE4\xFA\xB8\xEC__\xF3_\xF0\xE5\xEA\xE8", "Pod'yom__u_reki"},
    {"\xD9\xC8", "ShchI"},
    {"\xA8\xEB\xEA\xE0", "Yolka"},
    {"\xCA\xE8\xBF\xE2", "Ki\xBFv"},             // ї is no Russian letter
    {"\xB9" "5 Ab-1,\t\xBA\xAA", "\xB9" "5 Ab-1,\t\xBA\xAA"},  // №, є, Є and the rest pass
    {"", ""},
    {std::string_view("\xE0\0\xE0", 3), std::string_view("a\0a", 3)},
};
class TranslitRuTest : public testing::TestWithParam<TranslitCase> {};
TEST_P(TranslitRuTest, ReplacesOnlyTheTableLetters) {
  EXPECT_EQ(TranslitRu(GetParam().ansi), GetParam().latin);
}
INSTANTIATE_TEST_SUITE_P(Table, TranslitRuTest, testing::ValuesIn(kTranslitCases));

// `piece` written by LineWriter::Put, whose room checked builds hold it to.
std::string Put(const TranslitText& piece) {
  std::string text;
  LineWriter out(&text);
  out.Put("[", piece, "]");
  return text;
}

// Cut after every byte, a rendering cut in two included, and beyond the end: the piece
// gives the first bytes of the transliteration, and the size counts as far as the cut.
class TranslitCutTest : public testing::TestWithParam<TranslitCase> {};
TEST_P(TranslitCutTest, GivesTheFirstBytesOfTheTransliteration) {
  const std::string_view latin = GetParam().latin;
  EXPECT_EQ(Put(TranslitText{GetParam().ansi}), "[" + std::string(latin) + "]");
  for (std::size_t most = 0; most <= latin.size() + 1; ++most) {
    EXPECT_EQ(Put(TranslitText{GetParam().ansi, most}), "[" + std::string(latin.substr(0, most)) + "]")
        << "cut at " << most;
    EXPECT_EQ(TranslitSize(GetParam().ansi, most), std::min(latin.size(), most)) << "cut at " << most;
  }
}
INSTANTIATE_TEST_SUITE_P(Table, TranslitCutTest, testing::ValuesIn(kTranslitCases));

// A long text, mostly letters with ASCII runs of every length, goes as the table says
// byte by byte: through the eight-byte steps and the pieces of the buffer alike.
TEST(TranslitRu, LongTextsGoByteByByteAsTheTableSays) {
  std::mt19937 random(7);
  std::string text;
  for (int i = 0; i < 20000; ++i)
    text += static_cast<char>(random() % 3 == 0 ? 0x20 + random() % 95 : 0x80 + random() % 128);
  std::string expected;
  for (const char c : text) {
    const std::size_t k = TranslitAlphabet.find(c);
    if (k == std::string_view::npos) expected += c;
    else expected += TranslitTable[k];
  }
  EXPECT_EQ(TranslitRu(text), expected);
  std::string appended = "W ";
  AppendTranslitRu(appended, text);
  EXPECT_EQ(appended, "W " + expected);
  EXPECT_TRUE(Put(TranslitText{text}) == "[" + expected + "]");
  EXPECT_TRUE(Put(TranslitText{text, 20001}) == "[" + expected.substr(0, 20001) + "]");
  EXPECT_EQ(TranslitSize(text, std::string::npos), expected.size());
}

}  // namespace
}  // namespace vexil
