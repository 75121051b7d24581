// Upper-casing, replace-all, recoding and token cutting on Windows-1251 bytes.
#include "textlib/ud_lib.h"

#include <gtest/gtest.h>

#include <random>

namespace vexil {
namespace {

struct UpperCase { std::string_view in, out; };
// Each row pairs an input with the expected UpperCaseRu result; the last row checks that an
// embedded NUL keeps its place and the length stays three bytes.
constexpr UpperCase kUpperCases[] = {
    {"", ""},
    {"\xB8\xA8qQ1-\xE6", "\xA8\xA8QQ1-\xC6"},  // ёЁqQ1-ж
    {"\xBF", "\xBF"},                          // ї is not Russian
    {"\xE0\xFF\xB5\x9A", "\xC0\xDF\xB5\x9A"},  // а я µ љ
    {std::string_view("a\0b", 3), std::string_view("A\0B", 3)},
};
class UpperCaseRuTest : public testing::TestWithParam<UpperCase> {};
TEST_P(UpperCaseRuTest, UpperCasesRussianAndLatinOnly) {
  EXPECT_EQ(UpperCaseRu(GetParam().in), GetParam().out);
}
INSTANTIATE_TEST_SUITE_P(Table, UpperCaseRuTest, testing::ValuesIn(kUpperCases));

struct Replace { std::string_view in, search, replacement, out; };
// From the rows, the leftmost match is replaced and the search starts again, so a replacement can
// form a new match. For example, five blanks with "  " deleted go 5, 3, 1, leaving one blank. An
// empty search leaves the text as it was.
constexpr Replace kReplaceCases[] = {
    {"a    b", "  ", " ", "a b"},
    {"a     b", "  ", "", "a b"},  // pairs deleted: an odd run leaves one blank
    {"a    b", "  ", "", "ab"},
    {"abbb", "ab", "a", "a"},      // what a replacement forms is searched again
    {"abc", "", "x", "abc"},
    {"a,b,,c", ",", " ", "a b  c"},
    {"xaab", "ab", "b", "xb"},     // xaab -> xab -> xb
    {"", "  ", " ", ""},
};
class ReplaceAllTest : public testing::TestWithParam<Replace> {};
TEST_P(ReplaceAllTest, ReplacesUntilNoneIsLeft) {
  std::string s{GetParam().in};
  ReplaceAll(s, GetParam().search, GetParam().replacement);
  EXPECT_EQ(s, GetParam().out);
}
INSTANTIATE_TEST_SUITE_P(Table, ReplaceAllTest, testing::ValuesIn(kReplaceCases));

TEST(ReplaceAll, RemovesPhoneSeparatorsInOrder) {
  std::string s = "(495) 123-45-67";
  // The order matters only for the result's shape: each sign is removed everywhere before the
  // next, so "(495) 123-45-67" loses blanks, then dashes, then the brackets.
  for (std::string_view sign : {" ", "-", "(", ")"}) ReplaceAll(s, sign, "");
  EXPECT_EQ(s, "4951234567");
}

// The routine as its rule says: replace the leftmost occurrence, search again from the start.
std::string NaiveReplaceAll(std::string s, std::string_view search, std::string_view replacement) {
  // Without this guard, find("") gives 0 on every pass and the loop below would insert the
  // replacement forever.
  if (search.empty()) return s;
  // Each pass searches again from the start, so text formed by a replacement is matched again:
  // "xaab" with "ab" by "b" gives "xab", then "xb".
  for (std::size_t at; (at = s.find(search)) != std::string::npos;) s.replace(at, search.size(), replacement);
  return s;
}

TEST(ReplaceAll, MatchesTheRuleOnRandomTexts) {
  struct Pair { std::string_view search, replacement; };
  // In every pair the replacement holds fewer copies of some byte of the search than the search
  // does, so each step of NaiveReplaceAll lowers that count and its loop ends.
  constexpr Pair kPairs[] = {{"  ", " "}, {"  ", ""}, {" ", "_"}, {",", " "}, {"ab", "a"},
                             {"ab", "b"}, {"aba", "b"}, {"aab", "ba"}, {"abc", ""}, {"a", "bb"},
                             {"   ", " "}, {"aaa", "aa"}, {"aaa", ""}};
  // A fixed seed makes every run test the same texts, lengths 0 to 23 over the five bytes " ab,c".
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 24);
    for (int i = 0; i < length; ++i) text += " ab,c"[random() % 5];
    for (const Pair& pair : kPairs) {
      std::string s = text;
      ReplaceAll(s, pair.search, pair.replacement);
      ASSERT_EQ(s, NaiveReplaceAll(text, pair.search, pair.replacement))
          << "text '" << text << "', '" << pair.search << "' by '" << pair.replacement << "'";
    }
  }
}

TEST(ReplaceAll, CollapsesAMillionBlanks) {
  // By the rule, the blanks pair off until one remains; NaiveReplaceAll would search from the
  // start at each of 999,999 replacements.
  std::string s(1'000'000, ' ');
  ReplaceAll(s, "  ", " ");
  EXPECT_EQ(s, " ");
}

struct Recode { std::string_view in; int mode; std::string_view out; };
// Modes 1 and 2 change high bytes and modes 0 and 3 leave them. Mode 2 does not undo mode 1 byte
// for byte: 0xA8 stays 0xA8 under mode 1 but becomes 0xE8 under mode 2.
constexpr Recode kRecodeCases[] = {
    {"\xA8\xEB\xEA\xE0 \xB9" "5", 1, "\xA8\xAB\xAA\xA0 \xFC" "5"},  // Ёлка №5
    {"\xA8\xAB\xAA\xA0 \xFC" "5", 2, "\xE8\xEB\xEA\xE0 \xB9" "5"},  // back, 0xA8 is и in 866
    {"\xC0\xDF\xE0\xEF\xF0\xFF", 1, "\x80\x9F\xA0\xAF\xE0\xEF"},
    {"\xC0\xB9", 3, "\xC0\xB9"},
    {"\xC0\xB9", 0, "\xC0\xB9"},
};
class RecodeWinDosTest : public testing::TestWithParam<Recode> {};
TEST_P(RecodeWinDosTest, RecodesEachByteOnce) {
  std::string s{GetParam().in};
  RecodeWinDos(s, GetParam().mode);
  EXPECT_EQ(s, GetParam().out);
}
INSTANTIATE_TEST_SUITE_P(Table, RecodeWinDosTest, testing::ValuesIn(kRecodeCases));

struct Cut { std::string_view line, separator, field, rest; };
// The line is trimmed at both ends, then cut at the first separator: "  55.75   37.61  " gives
// "55.75" and "  37.61". Neither part is trimmed further, and an empty or absent separator gives
// the whole line and an empty rest.
constexpr Cut kCutCases[] = {
    {"  55.75   37.61  ", " ", "55.75", "  37.61"},
    {"  37.61", " ", "37.61", ""},
    {"", " ", "", ""},
    {" \t \t", " ", "", ""},
    {"[a|b]rest", "[", "", "a|b]rest"},
    {"x  |  y", "|", "x  ", "  y"},
    {"abc", "", "abc", ""},
    {"abc", "#", "abc", ""},
    {"a::b", "::", "a", "b"},
    {"a||b", "|", "a", "|b"},
    {"a\tb c", " ", "a\tb", "c"},  // a tab does not separate
    {"\xC0\xFF \xA0", " ", "\xC0\xFF", "\xA0"},  // high bytes are never trimmed
};
class CutTokenTest : public testing::TestWithParam<Cut> {};
TEST_P(CutTokenTest, CutsFirstField) {
  // The field starts as "stale" to show that CutToken overwrites it, even with an empty field.
  std::string line{GetParam().line}, field = "stale";
  CutToken(line, field, GetParam().separator);
  EXPECT_EQ(field, GetParam().field);
  EXPECT_EQ(line, GetParam().rest);

  std::string_view view = GetParam().line;
  std::string view_field = "stale";
  CutToken(view, view_field, GetParam().separator);
  EXPECT_EQ(view_field, GetParam().field);
  EXPECT_EQ(view, GetParam().rest);
}
INSTANTIATE_TEST_SUITE_P(Table, CutTokenTest, testing::ValuesIn(kCutCases));

TEST(CutToken, WalksAllFieldsOfALine) {
  // The calls give "a", then "b\tc" from " b\tc   d", then "d"; once the line is empty, each
  // further call gives an empty field.
  std::string_view line = " a  b\tc   d ";
  std::string field;
  std::vector<std::string> fields;
  for (int i = 0; i < 5; ++i) {
    CutToken(line, field, " ");
    fields.push_back(field);
  }
  EXPECT_EQ(fields, (std::vector<std::string>{"a", "b\tc", "d", "", ""}));
}

TEST(Trim, RemovesControlBytesAndBlanksOnly) {
  // Only bytes up to 0x20 are trimmed, so 0x7F and 0xA0 stay, and IsEmptyLine is false for a line
  // holding 0xA0.
  EXPECT_EQ(Trim(std::string_view("\0\x1F \x7F x\xA0 \r\n", 10)), "\x7F x\xA0");
  EXPECT_TRUE(IsEmptyLine(" \t\r\x01"));
  EXPECT_FALSE(IsEmptyLine(" \xA0 "));
  EXPECT_EQ(TrimFront(" \t x \r"), "x \r");
  EXPECT_EQ(TrimBack(" \t x \r"), " \t x");
  EXPECT_EQ(TrimFront(" \x01 "), "");
  EXPECT_EQ(TrimBack(" \x01 "), "");
}

}  // namespace
}  // namespace vexil
