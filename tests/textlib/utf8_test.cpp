// UTF-8 forms, buffer results at each destination size, and Windows-1251.
#include "textlib/utf8.h"

#include <gtest/gtest.h>

#include <random>

#include <vector>

namespace vexil {
namespace {

struct WideCase { std::u16string_view wide; std::string_view utf8; };
constexpr WideCase kEncodeCases[] = {
    {u"\x0041\x00E9\x20AC", "\x41\xC3\xA9\xE2\x82\xAC"},
    {u"\xD83D\xDE00", "\xED\xA0\xBD\xED\xB8\x80"},  // a pair: two three-byte forms
    {u"\x07FF\x0800", "\xDF\xBF\xE0\xA0\x80"},
    {std::u16string_view(u"\0a", 2), std::string_view("\0a", 2)},
    {u"", ""},
};
class WideToUtf8Test : public testing::TestWithParam<WideCase> {};
TEST_P(WideToUtf8Test, EncodesEachUnitAndDecodesBack) {
  EXPECT_EQ(WideToUtf8(GetParam().wide), GetParam().utf8);
  EXPECT_EQ(Utf8ToWide(GetParam().utf8), GetParam().wide);
}
INSTANTIATE_TEST_SUITE_P(Table, WideToUtf8Test, testing::ValuesIn(kEncodeCases));

struct DecodeCase { std::string_view utf8; std::u16string_view wide; };
constexpr DecodeCase kDecodeCases[] = {
    {std::string_view("\xC0\x80", 2), std::u16string_view(u"\0", 1)},  // overlong forms
    {"\xC1\xBF", u"\x007F"},
    {"\xE0\x80\xAF", u"\x002F"},
    {"\xEF\xBB\xBF\x41", u"\xFEFF\x0041"},  // a byte-order mark stays
    {"\x9F\xBF", u"\x07FF"},                 // 0x80..0x9F lead two-byte forms
    {"\xA0\x80\x80", std::u16string_view(u"\0", 1)},
};
class Utf8ToWideTest : public testing::TestWithParam<DecodeCase> {};
TEST_P(Utf8ToWideTest, DecodesByLeadByte) {
  EXPECT_EQ(Utf8ToWide(GetParam().utf8), GetParam().wide);
}
INSTANTIATE_TEST_SUITE_P(Table, Utf8ToWideTest, testing::ValuesIn(kDecodeCases));

constexpr std::string_view kMalformed[] = {
    "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80" "abc", "abc\xC3", "\xC3\x41", "\xE2\x82", "\xE2\x41\xAC",
    "\x80\x41",
};
class MalformedTest : public testing::TestWithParam<std::string_view> {};
TEST_P(MalformedTest, GivesEmptyStrings) {
  EXPECT_EQ(Utf8ToWide(GetParam()), u"");
  EXPECT_EQ(Utf8ToAnsi(GetParam()), "");
  const std::string bytes{GetParam()};
  EXPECT_EQ(Utf8ToWideBuf(nullptr, 1, bytes.data(), static_cast<std::uint32_t>(bytes.size())),
            kMalformedUtf8);
}
INSTANTIATE_TEST_SUITE_P(Table, MalformedTest, testing::ValuesIn(kMalformed));

struct EncodeBuf { std::uint32_t size; std::vector<unsigned char> bytes; std::uint32_t result; };
class WideToUtf8BufTest : public testing::TestWithParam<EncodeBuf> {};
TEST_P(WideToUtf8BufTest, CutsAtTheDestinationSize) {
  const char16_t source[] = {0x0061, 0x00E9};
  std::vector<char> dest(8, '\x55');
  EXPECT_EQ(WideToUtf8Buf(dest.data(), GetParam().size, source, 2), GetParam().result);
  const std::vector<unsigned char> written(dest.begin(), dest.begin() + GetParam().bytes.size());
  EXPECT_EQ(written, GetParam().bytes);
}
INSTANTIATE_TEST_SUITE_P(Table, WideToUtf8BufTest,
                         testing::Values(EncodeBuf{4, {0x61, 0xC3, 0xA9, 0x00}, 4},
                                         EncodeBuf{3, {0x61, 0xC3, 0x00}, 3},
                                         EncodeBuf{2, {0x61, 0x00}, 2},
                                         EncodeBuf{1, {0x00}, 1}));

TEST(WideToUtf8Buf, CountsWithoutDestinationAndReturnsZeroWithoutSource) {
  const char16_t source[] = {0x0061, 0x00E9, 0x20AC};
  EXPECT_EQ(WideToUtf8Buf(nullptr, 0, source, 3), 7u);
  char dest[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(WideToUtf8Buf(dest, 4, nullptr, 3), 0u);
  EXPECT_EQ(dest[0], 'x');
  const char16_t single[] = {0x0061};
  EXPECT_EQ(WideToUtf8Buf(dest, 1, single, 1), 1u);
  EXPECT_EQ(dest[0], '\0');
}

TEST(Utf8ToWideBuf, CountsCutsAndMarksMalformedInput) {
  EXPECT_EQ(Utf8ToWideBuf(nullptr, 0, "\xC3\xA9\x41", 3), 3u);
  EXPECT_EQ(Utf8ToWideBuf(nullptr, 0, "\xC3", 1), kMalformedUtf8);
  char16_t dest[4] = {9, 9, 9, 9};
  EXPECT_EQ(Utf8ToWideBuf(dest, 2, "ABC", 3), 2u);
  EXPECT_EQ(dest[0], u'A');
  EXPECT_EQ(dest[1], u'\0');
  EXPECT_EQ(Utf8ToWideBuf(dest, 4, nullptr, 3), 0u);
  // Units decoded before the fault stay, and no terminating zero is written.
  char16_t partial[4] = {9, 9, 9, 9};
  EXPECT_EQ(Utf8ToWideBuf(partial, 4, "A\xC3", 2), kMalformedUtf8);
  EXPECT_EQ(partial[0], u'A');
  EXPECT_EQ(partial[1], 9);
}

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
  EXPECT_EQ(Utf8ToAnsi("\xED\xA0\xBD\xED\xB8\x80"), "??");          // a surrogate pair
  EXPECT_EQ(Utf8ToAnsi("\xEF\xBB\xBF" "x"), "?x");                  // the mark U+FEFF
}

// Every two-byte sequence, the letters А to я among them and the continuation bytes
// taken as leads, converts as it does through UTF-16, alone and between other text.
TEST(Utf8ToAnsi, EveryTwoByteSequenceGoesAsThroughUtf16) {
  for (int lead = 0x80; lead <= 0xDF; ++lead)
    for (int next = 0; next <= 0xFF; ++next) {
      const std::string utf8{static_cast<char>(lead), static_cast<char>(next)};
      const std::u16string wide = Utf8ToWide(utf8);
      const std::string expected = utf8.size() == 2 && !wide.empty() ? WideToAnsi(wide) : "";
      ASSERT_EQ(Utf8ToAnsi(utf8), expected) << lead << " " << next;
      const std::string framed = "a" + utf8 + "b";
      const std::u16string framed_wide = Utf8ToWide(framed);
      ASSERT_EQ(Utf8ToAnsi(framed), framed_wide.empty() ? "" : WideToAnsi(framed_wide)) << lead << " " << next;
    }
}

TEST(AppendUtf8ToAnsi, AppendsAndLeavesTheTextAsItWasForMalformedInput) {
  std::string text = "x";
  AppendUtf8ToAnsi(text, "\xD0\x9F\xD1\x80 \xE2\x82\xAC");  // Пр €
  EXPECT_EQ(text, "x\xCF\xF0 \x88");
  for (const std::string_view malformed : {"a\xD0", "a\xE2\x82", "\xD0" "a", "\xE2\x82" "a"}) {
    std::string kept = "keep";
    AppendUtf8ToAnsi(kept, malformed);
    EXPECT_EQ(kept, "keep") << malformed;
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
