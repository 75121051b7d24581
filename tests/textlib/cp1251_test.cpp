// Windows-1251 to UTF-16, and to and from UTF-8, the one-pass kernels among them.
#include "textlib/cp1251.h"

#include <gtest/gtest.h>

#include <random>

#include "textlib/utf8.h"

namespace vexil {
namespace {

struct AnsiCase { std::string_view ansi, utf8; };
constexpr AnsiCase kAnsiCases[] = {
    {"\xCF\xF0\xE8\xE2\xE5\xF2", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},  // Привет
    {"\x88", "\xE2\x82\xAC"},              // €
    {"\x98", "\xC2\x98"},                  // the undefined byte stands for U+0098
    {"\xA8\xB8\xB9", "\xD0\x81\xD1\x91\xE2\x84\x96"},  // Ё ё №
    {"plain", "plain"},
    {"", ""},
};
class AnsiUtf8Test : public testing::TestWithParam<AnsiCase> {};
TEST_P(AnsiUtf8Test, ConvertsBothWays) {
  EXPECT_EQ(AnsiToUtf8(GetParam().ansi), GetParam().utf8);
  EXPECT_EQ(Utf8ToAnsi(GetParam().utf8), GetParam().ansi);
}
INSTANTIATE_TEST_SUITE_P(Table, AnsiUtf8Test, testing::ValuesIn(kAnsiCases));

TEST(Utf8ToAnsi, CharactersWindows1251LacksBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToAnsi("a\xE4\xB8\xAD" "b\xC3\xA9"), "a?b?");       // 中, é
  EXPECT_EQ(Utf8ToAnsi("\xED\xA0\xBD\xED\xB8\x80"), "?");           // a surrogate pair
  EXPECT_EQ(Utf8ToAnsi("\xEF\xBB\xBF" "x"), "?x");                  // the mark U+FEFF
}

// A character beyond U+FFFF, a surrogate pair in UTF-16, is one character the code page
// lacks: one "?", whether it comes as a four-byte form or as the three-byte forms of its
// two surrogates. A lone surrogate is one "?" too. The forms that are not well-formed
// four-byte forms keep the three-byte rule.
struct FourByteCase { std::string_view utf8, ansi; };
constexpr FourByteCase kFourByteCases[] = {
    {"Caf\xC3\xA9 \xE2\x98\x95 \xF0\x9F\x8F\x94", "Caf? ? ?"},       // Café ☕ 🏔
    {"\xD0\x9F\xF0\x9F\x98\x80\xD1\x80", "\xCF?\xF0"},               // П😀р
    {"\xF0\x90\x80\x80", "?"},                                       // U+10000
    {"\xF4\x8F\xBF\xBF", "?"},                                       // U+10FFFF
    {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "??"},                      // two of them
    {"\xEF\xBF\xBF", "?"},                                            // U+FFFF
    {"\xF4\x90\x80\x82\x80", "??"},                                  // U+110000: 4400, 0080
    {"\xF0\x9F\x98" "A", "?A"},                                       // one byte short: 07D8
    {"\xF5\x80\x80\x80", "??"},                                      // 5000, then 80 malformed
    {"\xF0\x9F\x98\x80\x80", "??"},
    {"\xED\xA0\xBD\xED\xB8\x80" "a", "?a"},                            // the pair as two forms
    {"\xED\xA0\xBD" "a", "?a"},                                        // a lone high surrogate
    {"\xED\xB8\x80\xED\xA0\xBD", "??"},                               // low before high
    {"\xED\xA0\xBD\xED\xA0\xBD\xED\xB8\x80", "??"},                  // high, then a pair
    {"\xED\xA0\xBD\xF0\x9F\x98\x80", "??"},                          // high, then a four-byte form
    {"\xF0\x9F\x98\x80\xED\xB8\x80", "??"},                          // a pair, then a lone low
    {"\xED\xA0\xBD\xED\xB8", "???"},                                 // the low one cut short
};
class FourByteTest : public testing::TestWithParam<FourByteCase> {};
TEST_P(FourByteTest, GivesOneQuestionMarkForEachCharacter) {
  EXPECT_EQ(Utf8ToAnsi(GetParam().utf8), GetParam().ansi);
}
INSTANTIATE_TEST_SUITE_P(Table, FourByteTest, testing::ValuesIn(kFourByteCases));

// A four-byte form at every offset of the eight-byte steps, behind ASCII and behind
// Cyrillic letters (whose four two-byte forms in a row take the other quick step), and
// in a text long enough to be converted in place.
TEST(Utf8ToAnsi, FourByteFormsAtEveryOffsetOfTheQuickSteps) {
  constexpr std::string_view kSmile = "\xF0\x9F\x98\x80";
  constexpr std::string_view kPrivet = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";  // Привет
  for (std::size_t k = 0; k < 17; ++k) {
    const std::string ascii(k, 'a'), tail(9, 'b');
    EXPECT_EQ(Utf8ToAnsi(ascii + std::string(kSmile) + std::string(kPrivet) + tail),
              ascii + "?\xCF\xF0\xE8\xE2\xE5\xF2" + tail) << k;
    std::string letters, letter_bytes;
    for (std::size_t i = 0; i < k; ++i) {
      letters += "\xD0\x94";  // Д
      letter_bytes += '\xC4';
    }
    EXPECT_EQ(Utf8ToAnsi(letters + std::string(kSmile) + std::string(kSmile) + letters),
              letter_bytes + "??" + letter_bytes) << k;
    std::string ansi = "x";
    AppendUtf8ToAnsi(ansi, std::string(300, 'c') + ascii + std::string(kSmile));
    EXPECT_EQ(ansi, "x" + std::string(300, 'c') + ascii + "?") << k;
  }
}

// The UTF-8 of a UTF-16 text, each unit a form of its own: a high surrogate and the low
// one right after it are one character.
struct WideAnsiCase { std::u16string_view wide; std::string_view ansi; };
constexpr WideAnsiCase kWideAnsiCases[] = {
    {u"\xD83D\xDE00", "?"},
    {u"a\xD83D\xDE00\xD83D\xDE00" "b", "a??b"},
    {u"a\xD83D" "b", "a?b"},             // a lone high surrogate
    {u"\xD83D", "?"},                    // one at the end
    {u"\xDE00\xD83D", "??"},              // low before high is no pair
    {u"\xD83D\xD83D\xDE00", "??"},
    {u"\xDE00", "?"},
    {u"\x0410\xD800\xDC00\x044F", "\xC0?\xFF"},  // А, U+10000, я
};
class SurrogateFormsTest : public testing::TestWithParam<WideAnsiCase> {};
TEST_P(SurrogateFormsTest, GiveOneQuestionMarkForAPair) {
  EXPECT_EQ(Utf8ToAnsi(WideToUtf8(GetParam().wide)), GetParam().ansi);
}
INSTANTIATE_TEST_SUITE_P(Table, SurrogateFormsTest, testing::ValuesIn(kWideAnsiCases));

// Windows-1251 of a UTF-16 text without surrogates: each unit the byte whose AnsiToWide
// it is, "?" where there is none.
std::string UnitsToAnsi(std::u16string_view wide) {
  static const std::u16string units = [] {
    std::string all;
    for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
    return AnsiToWide(all);
  }();
  std::string ansi;
  for (const char16_t unit : wide) {
    const std::size_t byte = units.find(unit);
    ansi.push_back(byte == std::u16string::npos ? '?' : static_cast<char>(byte));
  }
  return ansi;
}

// Every two-byte sequence, the letters А to я among them and the continuation bytes
// taken as leads, converts as it does through UTF-16, alone and between other text.
TEST(Utf8ToAnsi, EveryTwoByteSequenceGoesAsThroughUtf16) {
  for (int lead = 0x80; lead <= 0xDF; ++lead)
    for (int next = 0; next <= 0xFF; ++next) {
      const std::string utf8{static_cast<char>(lead), static_cast<char>(next)};
      ASSERT_EQ(Utf8ToAnsi(utf8), UnitsToAnsi(Utf8ToWide(utf8))) << lead << " " << next;
      const std::string framed = "a" + utf8 + "b";
      ASSERT_EQ(Utf8ToAnsi(framed), UnitsToAnsi(Utf8ToWide(framed))) << lead << " " << next;
    }
}

TEST(AppendUtf8ToAnsi, AppendsAQuestionMarkForEachMalformedByte) {
  std::string text = "x";
  AppendUtf8ToAnsi(text, "\xD0\x9F\xD1\x80 \xE2\x82\xAC");  // Пр €
  EXPECT_EQ(text, "x\xCF\xF0 \x88");
  struct { std::string_view utf8, appended; } cases[] = {
      {"a\xD0", "a?"}, {"a\xE2\x82", "a??"}, {"\xD0" "a", "?a"}, {"\xE2\x82" "a", "??a"}};
  for (const auto& c : cases) {
    std::string kept = "keep";
    AppendUtf8ToAnsi(kept, c.utf8);
    EXPECT_EQ(kept, "keep" + std::string(c.appended)) << c.utf8;
    // A text too long for the stack piece is converted in place, by the same rule.
    const std::string tail(300, 'c');
    kept = "keep";
    AppendUtf8ToAnsi(kept, tail + std::string(c.utf8) + tail);
    EXPECT_EQ(kept, "keep" + tail + std::string(c.appended) + tail) << c.utf8;
  }
}

TEST(AnsiToUtf8, EveryByteRoundTrips) {
  std::string all;
  for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
  EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);
}

// Pieces appended one by one give the whole text's AnsiToUtf8, on ASCII runs of every
// length around the eight-byte steps.
struct AppendCase { std::string_view before, ansi, utf8; };
const AppendCase kAppendCases[] = {
    {"", "", ""},
    {"x", "", "x"},
    {"", "Ridge 12", "Ridge 12"},
    {"<b>", "\xC0\xE1", "<b>\xD0\x90\xD0\xB1"},                   // Аб
    {"", "abcdefgh\xB8", "abcdefgh\xD1\x91"},                     // ё after eight ASCII bytes
    {"", "\x98\x88\xFF", "\xC2\x98\xE2\x82\xAC\xD1\x8F"},         // 0x98, €, я
    {"", "\xB9 1", "\xE2\x84\x96 1"},                             // №
    {"", std::string_view("a\0b", 3), std::string_view("a\0b", 3)},
};
class AppendAnsiToUtf8Test : public testing::TestWithParam<AppendCase> {};
TEST_P(AppendAnsiToUtf8Test, AppendsTheConvertedBytes) {
  std::string line(GetParam().before);
  AppendAnsiToUtf8(line, GetParam().ansi);
  EXPECT_EQ(line, GetParam().utf8);
}
INSTANTIATE_TEST_SUITE_P(Table, AppendAnsiToUtf8Test, testing::ValuesIn(kAppendCases));

TEST(AppendAnsiToUtf8, MatchesAnsiToUtf8OnEveryByte) {
  for (int c = 0; c < 256; ++c) {
    const std::string ansi(1, static_cast<char>(c));
    std::string line = "<p>";
    AppendAnsiToUtf8(line, ansi);
    EXPECT_EQ(line, "<p>" + AnsiToUtf8(ansi)) << "byte " << c;
  }
}

TEST(AppendAnsiToUtf8, MatchesAnsiToUtf8OnGeneratedPieces) {
  // Mostly ASCII with a high byte now and then, so that the ASCII runs end at every
  // offset of the eight-byte steps.
  std::mt19937 random(42);
  std::string line, whole;
  for (int round = 0; round < 3000; ++round) {
    std::string piece(random() % 40, 'a');
    for (char& c : piece) c = static_cast<char>(random() % 7 == 0 ? 0x80 + random() % 128 : 0x20 + random() % 95);
    AppendAnsiToUtf8(line, piece);
    whole += piece;
  }
  EXPECT_EQ(line, AnsiToUtf8(whole));
}

}  // namespace
}  // namespace vexil
