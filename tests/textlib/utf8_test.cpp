// UTF-8 forms, buffer results at each destination size, the search for the first byte
// beyond ASCII.
#include "textlib/utf8.h"
#include "textlib/cp1251.h"
#include "textlib/byte_runs.h"
#include "textlib/utf8_form.h"

#include <gtest/gtest.h>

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

// The form of one character, and nothing written after it.
struct FormCase { char32_t value; std::string_view utf8; };
constexpr FormCase kFormCases[] = {
    {0x00, std::string_view("\0", 1)},
    {0x41, "\x41"},
    {0x7F, "\x7F"},
    {0x80, "\xC2\x80"},
    {0x042F, "\xD0\xAF"},              // Я
    {0x07FF, "\xDF\xBF"},
    {0x0800, "\xE0\xA0\x80"},
    {0x20AC, "\xE2\x82\xAC"},          // €
    {0xD83D, "\xED\xA0\xBD"},          // a surrogate on its own
    {0xDFFF, "\xED\xBF\xBF"},
    {0xFFFF, "\xEF\xBF\xBF"},
    {0x10000, "\xF0\x90\x80\x80"},
    {0x1F600, "\xF0\x9F\x98\x80"},     // 😀
    {0x10FFFF, "\xF4\x8F\xBF\xBF"},
};
class PutUtf8Test : public testing::TestWithParam<FormCase> {};
TEST_P(PutUtf8Test, WritesTheFormAndGivesItsEnd) {
  char bytes[6] = {'\x55', '\x55', '\x55', '\x55', '\x55', '\x55'};
  const char* const end = detail::PutUtf8(bytes + 1, GetParam().value);
  EXPECT_EQ(std::string_view(bytes + 1, static_cast<std::size_t>(end - bytes - 1)), GetParam().utf8);
  EXPECT_EQ(bytes[0], '\x55');
  EXPECT_EQ(*end, '\x55');
  if (GetParam().value <= 0xFFFF) {
    const detail::Utf8Form form = detail::EncodeUnit(static_cast<char16_t>(GetParam().value));
    EXPECT_EQ(std::string_view(form.bytes, form.size), GetParam().utf8);
  }
}
INSTANTIATE_TEST_SUITE_P(Table, PutUtf8Test, testing::ValuesIn(kFormCases));

struct DecodeCase { std::string_view utf8; std::u16string_view wide; };
constexpr DecodeCase kDecodeCases[] = {
    // Overlong forms of values from 0x80 up are read by the table.
    {"\xE0\x82\x80", u"\x0080"},
    {"\xE0\x90\x90", u"\x0410"},              // А in three bytes
    {"\xEF\xBB\xBF\x41", u"\xFEFF\x0041"},  // a byte-order mark stays
    {"\x9F\xBF", u"\x07FF"},                 // 0x80..0x9F lead two-byte forms
    {"\x82\x80", u"\x0080"},
    {"\xA0\x82\x80", u"\x0080"},              // 0xA0..0xBF lead three-byte forms
    {"\xEF\xBF\xBF", u"\xFFFF"},                 // the last three-byte form
    // Well-formed four-byte forms: their surrogate pairs.
    {"\xF0\x90\x80\x80", u"\xD800\xDC00"},       // U+10000
    {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},       // U+10FFFF
    {"Caf\xC3\xA9 \xE2\x98\x95 \xF0\x9F\x8F\x94", u"Caf\x00E9 \x2615 \xD83C\xDFD4"},  // Café ☕ 🏔
    // Any other lead F0 to FF takes three bytes, as every lead with bit 0x20 set.
    {"\xF4\x90\x80\x82\x80", u"\x4400\x0080"},     // U+110000
    {"\xF5\x80\x80\x82\x80", u"\x5000\x0080"},     // F5 lead
    {"\xF0\x9F\x98" "A", u"\x07D8" "A"},                               // one byte short
    {"\xF0\x9F\x98", u"\x07D8"},
};
class Utf8ToWideTest : public testing::TestWithParam<DecodeCase> {};
TEST_P(Utf8ToWideTest, DecodesByLeadByte) {
  EXPECT_EQ(Utf8ToWide(GetParam().utf8), GetParam().wide);
}
INSTANTIATE_TEST_SUITE_P(Table, Utf8ToWideTest, testing::ValuesIn(kDecodeCases));

// The byte at which a malformed form begins becomes U+FFFD ("?" in Windows-1251) and
// decoding goes on with the next byte; the buffer routine still marks the text.
struct MalformedCase { std::string_view utf8; std::u16string_view wide; std::string_view ansi; };
constexpr MalformedCase kMalformed[] = {
    {"abc\xC3", u"abc\xFFFD", "abc?"},                         // cut short at the end
    {"\xC3\x41", u"\xFFFD" "A", "?A"},
    {"\xE2\x82", u"\xFFFD\xFFFD", "??"},                        // E2, then 82 as a lead
    {"\xE2\x41\xAC", u"\xFFFD" "A" u"\xFFFD", "?A?"},
    {"\x80\x41", u"\xFFFD" "A", "?A"},                           // a stray continuation byte
    {"\xD0\x9F\xBF\xD1\x80", u"\x041F\xFFFD\x0440", "\xCF?\xF0"},  // П, stray BF, р
    // Four-byte leads that are no well-formed form read three bytes; the fourth is a
    // lead without its continuation.
    {"\xF0\x9F", u"\xFFFD\xFFFD", "??"},
    {"\xF4\x90\x80\x80", u"\x4400\xFFFD", "??"},                // above U+10FFFF
    {"\xF5\x80\x80\x80", u"\x5000\xFFFD", "??"},
    {"\xF0\x9F\x98\x80\x80", u"\xD83D\xDE00\xFFFD", "??"},
    {"\xF0\x9F\x98\x41\x80", u"\x07D8" "A" u"\xFFFD", "?A?"},
    // A form of two bytes or more whose value is below 0x80 (an overlong form of an ASCII
    // character) is malformed: no line feed, carriage return or NUL comes out of it.
    {"\xC0\x8A", u"\xFFFD\xFFFD", "??"},                       // LF; 8A then alone
    {"\xC0\x80", u"\xFFFD\xFFFD", "??"},                       // NUL
    {"\xC1\xBF", u"\xFFFD\xFFFD", "??"},                       // 7F, the last below 0x80
    {"\xC1\x80" "A", u"\xFFFD\xFFFD" "A", "??A"},
    {"a\xC0\x8A" "b", u"a\xFFFD\xFFFD" "b", "a??b"},
    {"\xE0\x80\x8D", u"\xFFFD\xFFFD\xFFFD", "???"},           // CR; then 80 8D, 8D
    {"\xE0\x81\xBF", u"\xFFFD\xFFFD\xFFFD", "???"},
    {"\xE0\x80\xAF", u"\xFFFD\xFFFD\xFFFD", "???"},
    {"\xF0\x80\x80\x8A", u"\xFFFD\xFFFD\xFFFD\xFFFD", "????"},
    {"\xF0\x80\x80\x80\xBF", u"\xFFFD\xFFFD\xFFFD\xFFFD\xFFFD", "?????"},
    {"\xF0\x80\x82\x80", u"\xFFFD\xFFFD\x0080", "???"},      // F0 80 82 is 2; 82 80 is 0x80
    {"\x80\x8A", u"\xFFFD\xFFFD", "??"},                       // a continuation lead too
    {"\xA0\x80\x80", u"\xFFFD\xFFFD\xFFFD", "???"},
    {"\xF4\x90\x80\x80\x80", u"\x4400\xFFFD\xFFFD", "???"},  // U+110000, then 80 80 is 0
    // Among Cyrillic letters, where four two-byte forms in a row are taken at once.
    {"\xD0\x9F\xC0\x8A\xD0\xB8\xD0\xB2", u"\x041F\xFFFD\xFFFD\x0438\x0432", "\xCF??\xE8\xE2"},
    {"\xD0\x9F\xD1\x80\xD0\xB8\xC0\x80", u"\x041F\x0440\x0438\xFFFD\xFFFD", "\xCF\xF0\xE8??"},
};
class MalformedTest : public testing::TestWithParam<MalformedCase> {};
TEST_P(MalformedTest, ReplacesTheFirstByteOfEachMalformedForm) {
  EXPECT_EQ(Utf8ToWide(GetParam().utf8), GetParam().wide);
  EXPECT_EQ(Utf8ToAnsi(GetParam().utf8), GetParam().ansi);
  const std::string bytes{GetParam().utf8};
  EXPECT_EQ(Utf8ToWideBuf(nullptr, 1, bytes.data(), static_cast<std::uint32_t>(bytes.size())),
            kMalformedUtf8);
}
INSTANTIATE_TEST_SUITE_P(Table, MalformedTest, testing::ValuesIn(kMalformed));

// The standard's well-formed UTF-8, stricter than the decoder: overlong forms,
// surrogates and values above U+10FFFF are no UTF-8.
struct WellFormedCase { std::string_view text; bool well_formed; };
constexpr WellFormedCase kWellFormedCases[] = {
    {"", true},
    {"plain ASCII text, longer than eight bytes", true},
    {"\xD0\xA7\xD0\xB5\xD0\xB3\xD0\xB5\xD1\x82 \xE2\x84\x96 \xC2\xAB\xC2\xBB", true},  // Чегет № «»
    {"\xC2\x80", true},                  // U+0080, the first two-byte form
    {"\xE0\xA0\x80", true},              // U+0800
    {"\xED\x9F\xBF", true},              // U+D7FF, below the surrogates
    {"\xEE\x80\x80\xEF\xBF\xBF", true},  // U+E000, U+FFFF
    {"\xF0\x90\x80\x80", true},          // U+10000
    {"\xF4\x8F\xBF\xBF", true},          // U+10FFFF
    {"\xEF\xBB\xBF" "A", true},            // the byte-order mark is a character
    {"\xC0\x80", false},                 // overlong forms
    {"\xC1\xBF", false},
    {"\xE0\x9F\xBF", false},
    {"\xF0\x8F\xBF\xBF", false},
    {"\xED\xA0\x80", false},             // surrogates
    {"\xED\xBF\xBF", false},
    {"\xF4\x90\x80\x80", false},         // above U+10FFFF
    {"\xF5\x80\x80\x80", false},
    {"\xFF", false},
    {"abcdefgh\xD0", false},              // cut short at the end, after a word of ASCII
    {"\xE2\x82", false},
    {"\xF0\x9F\x98", false},
    {"\x80", false},                      // stray continuation bytes
    {"\xD0\xA7\xBF", false},
    {"\xE2\x41\xAC", false},             // a continuation byte missing
    {"\xCF\xF0\xE8\xE2\xE5\xF2", false},  // Привет in Windows-1251
    // Four two-byte forms in a row are taken at once; an overlong lead among them is not.
    {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", true},  // Привет
    {"\xD0\x9F\xD1\x80\xC1\xB8\xD0\xB2", false},
    {"\xC0\x9F\xD1\x80\xD0\xB8\xD0\xB2", false},
    {"\xD0\x9F\xD1\x80\xD0\xB8\xC1\xB2", false},
    {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0", false},
};
class IsWellFormedUtf8Test : public testing::TestWithParam<WellFormedCase> {};
TEST_P(IsWellFormedUtf8Test, FollowsTheStandardsDefinition) {
  EXPECT_EQ(IsWellFormedUtf8(GetParam().text), GetParam().well_formed);
}
INSTANTIATE_TEST_SUITE_P(Table, IsWellFormedUtf8Test, testing::ValuesIn(kWellFormedCases));

// The quick test looks at the first byte of 0x80 or more and the byte after it, at every
// offset around the eight-byte steps and the overlapping last word.
struct QuickCase { std::string_view high; bool may_be_utf8; };
constexpr QuickCase kQuickCases[] = {
    {"", false},                     // ASCII only
    {"\xD0\x81", true},              // Ё
    {"\xC2\x80", true},
    {"\xF4\x8F", true},
    {"\xC2" "A", false},             // no continuation byte
    {"\xD0", false},                 // cut at the end
    {"\xC1\xBF", false},             // no lead of a well-formed form
    {"\xF5\x80", false},
    {"\x81\x81", false},             // a continuation byte first
    {"\xCF\xF0", false},             // Пр in Windows-1251
    {"\xAB\xD0\x81", false},         // « in Windows-1251, then Ё in UTF-8
};
class MayBeUtf8BeyondAsciiTest : public testing::TestWithParam<QuickCase> {};
TEST_P(MayBeUtf8BeyondAsciiTest, LooksAtTheFirstHighByte) {
  for (std::size_t before = 0; before < 18; ++before)
    for (const std::string_view after : {"", "x", "abcdefghij", "\xD0\x81", "\xFF"}) {
      const std::string text = std::string(before, 'a') + std::string(GetParam().high) + std::string(after);
      // Never false for a well-formed text beyond ASCII.
      if (FindHighByte(text) != text.size() && IsWellFormedUtf8(text)) {
        EXPECT_TRUE(MayBeUtf8BeyondAscii(text)) << before << " " << after;
      }
      if (GetParam().high.empty() && FindHighByte(after) != after.size()) continue;
      EXPECT_EQ(MayBeUtf8BeyondAscii(text), GetParam().may_be_utf8) << before << " " << after;
    }
}
INSTANTIATE_TEST_SUITE_P(Table, MayBeUtf8BeyondAsciiTest, testing::ValuesIn(kQuickCases));

// The first byte of 0x80 or more at every position of texts of every length around the
// eight-byte steps, with ASCII and with high bytes after it.
TEST(FindHighByte, FindsTheFirstByteBeyondAsciiAtEveryPosition) {
  for (std::size_t size = 0; size <= 26; ++size) {
    const std::string ascii(size, 'a');
    EXPECT_EQ(FindHighByte(ascii), size) << size;
    for (std::size_t at = 0; at < size; ++at)
      for (const char high : {'\x80', '\xD0', '\xFF'}) {
        std::string text = ascii;
        text[at] = high;
        EXPECT_EQ(FindHighByte(text), at) << size << " " << at;
        for (std::size_t k = at + 1; k < size; ++k) text[k] = '\xC3';
        EXPECT_EQ(FindHighByte(text), at) << size << " " << at;
      }
  }
}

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

// "A", U+1F600 and "B" at each destination size: a pair is written whole or not at all,
// and the units behind the zero stay as they were.
struct PairCut { std::uint32_t size; std::vector<char16_t> units; std::uint32_t result; };
class Utf8ToWideBufPairTest : public testing::TestWithParam<PairCut> {};
TEST_P(Utf8ToWideBufPairTest, NeverSplitsAPair) {
  constexpr std::string_view kSource = "A\xF0\x9F\x98\x80" "B";
  std::vector<char16_t> dest(6, 9);
  EXPECT_EQ(Utf8ToWideBuf(dest.data(), GetParam().size, kSource.data(), 6), GetParam().result);
  EXPECT_EQ(std::vector<char16_t>(dest.begin(), dest.begin() + GetParam().units.size()), GetParam().units);
}
INSTANTIATE_TEST_SUITE_P(
    Table, Utf8ToWideBufPairTest,
    testing::Values(PairCut{6, {u'A', 0xD83D, 0xDE00, u'B', 0, 9}, 5},
                    PairCut{5, {u'A', 0xD83D, 0xDE00, u'B', 0, 9}, 5},
                    PairCut{4, {u'A', 0xD83D, 0xDE00, 0, 9}, 4},  // the zero replaces "B"
                    PairCut{3, {u'A', 0, 9}, 2},                  // no room for the pair and the zero
                    PairCut{2, {u'A', 0, 9}, 2},
                    PairCut{1, {0, 9}, 1}));

TEST(Utf8ToWideBuf, CountsTwoUnitsForAPair) {
  EXPECT_EQ(Utf8ToWideBuf(nullptr, 0, "A\xF0\x9F\x98\x80" "B", 6), 5u);
  EXPECT_EQ(Utf8ToWideBuf(nullptr, 0, "\xF4\x8F\xBF\xBF\xF0\x90\x80\x80", 8), 5u);
}

}  // namespace
}  // namespace vexil
