// Web and telephone links: the fixed cases, and the one-sweep expansion against the
// plain repeated cuts on generated lines.
#include <gtest/gtest.h>

#include <random>

#include "convert/link_markup.h"
#include "support/slow_link_markup.h"

namespace vexil {
namespace {

using test::SlowExpandLinkMarkup;

struct MarkupCase { std::string_view line, expanded; };
const MarkupCase kMarkupCases[] = {
    {"", ""},
    {"    ", ""},
    {"  Start west  ", "Start west"},
    {"see [notes.htm|Notes] now", "see <a href=\"notes.htm\" target=\"_blank\">Notes</a> now"},
    {"[a.htm|A] and [b.htm|B]",
     "<a href=\"a.htm\" target=\"_blank\">A</a> and <a href=\"b.htm\" target=\"_blank\">B</a>"},
    {"[ a.htm | A ]", "<a href=\"a.htm \" target=\"_blank\">A </a>"},
    {"[a.htm] rest", "<a href=\"a.htm] rest\" target=\"_blank\"></a>"},
    {"[a] x [b|c]",
     "<a href=\"a] x <a href=\"b\" target=\"_blank\">c</a>\" target=\"_blank\"></a>"},
    {"[a.htm|Notes and more", "<a href=\"a.htm\" target=\"_blank\">Notes and more</a>"},
    {"[|A]", "<a href=\"\" target=\"_blank\">A</a>"},
    {"[a.htm|]", "<a href=\"a.htm\" target=\"_blank\"></a>"},
    {"[]", "<a href=\"]\" target=\"_blank\"></a>"},
    {"{|}", "<a href=\"tel:\" target=\"_blank\"></a>"},
    {"Notes [", "Notes"},
    {"Notes {", "Notes "},
    {"[a[b|c]", "<a href=\"a<a href=\"b\" target=\"_blank\">c</a>\" target=\"_blank\"></a>"},
    {"{+7 (000) 123-45-67|Call}", "<a href=\"tel:+70001234567\" target=\"_blank\">Call</a>"},
    {"{8 000.12|x}", "<a href=\"tel:8000.12\" target=\"_blank\">x</a>"},
    {"[a.htm|{123|Call}]",
     "<a href=\"a.htm\" target=\"_blank\"><a href=\"tel:123\" target=\"_blank\">Call</a></a>"},
    {"a | b ] c }", "a | b ] c }"},
    // A "{" inside a number: the later cut's number runs over the anchor made before
    // it, and its blank goes with the other separators.
    {"{a{b|c}", "<a href=\"tel:a<a href=\"tel:b\"target=\"_blank\">c</a>\" target=\"_blank\"></a>"},
    // Tabs and other control bytes after "[" and "|" are trimmed like blanks.
    {"[\t\x01x|\t y]", "<a href=\"x\" target=\"_blank\">y</a>"},
    // Cyrillic bytes pass as they are.
    {"\xCA\xE0\xF1\xF1\xE0 {+7 (866) 387|\xCA\xE0\xF1\xF1\xE0}",
     "\xCA\xE0\xF1\xF1\xE0 <a href=\"tel:+7866387\" target=\"_blank\">\xCA\xE0\xF1\xF1\xE0</a>"},
};
class ExpandLinkMarkupTest : public testing::TestWithParam<MarkupCase> {};
TEST_P(ExpandLinkMarkupTest, GivesTheAnchors) {
  EXPECT_EQ(ExpandLinkMarkup(GetParam().line), GetParam().expanded);
  EXPECT_EQ(SlowExpandLinkMarkup(GetParam().line), GetParam().expanded);
}
INSTANTIATE_TEST_SUITE_P(Table, ExpandLinkMarkupTest, testing::ValuesIn(kMarkupCases));

TEST(ExpandLinkMarkup, MatchesRepeatedCutsOnGeneratedLines) {
  // Few letters, many markup characters, blanks and control bytes: every unbalanced and
  // nested arrangement shows up within short lines.
  constexpr std::string_view kAlphabet = "[]{}||  \t\x01-()ab";
  std::mt19937 random(20261215);
  for (int round = 0; round < 60000; ++round) {
    const std::size_t length = random() % 24;
    std::string line;
    for (std::size_t i = 0; i < length; ++i) line += kAlphabet[random() % kAlphabet.size()];
    ASSERT_EQ(ExpandLinkMarkup(line), SlowExpandLinkMarkup(line)) << "line: " << line;
  }
}

TEST(LinkExpander, GivesExpandLinkMarkupLineAfterLine) {
  // One expander keeps its buffers from line to line: nothing of an earlier line may
  // show in a later one, whether it is longer, shorter or without markup.
  constexpr std::string_view kAlphabet = "[]{}||  \t-()ab";
  std::mt19937 random(5);
  LinkExpander expander;
  for (int round = 0; round < 20000; ++round) {
    const std::size_t length = random() % 40;
    std::string line;
    for (std::size_t i = 0; i < length; ++i) line += kAlphabet[random() % kAlphabet.size()];
    ASSERT_EQ(expander.Expand(line), ExpandLinkMarkup(line)) << "line: " << line;
    ASSERT_EQ(expander.Expand(line), SlowExpandLinkMarkup(line)) << "line: " << line;
  }
}

TEST(ExpandLinkMarkup, MatchesRepeatedCutsOnLongLines) {
  std::mt19937 random(7);
  constexpr std::string_view kPieces[] = {"[", "]", "{", "}", "|", " ", "x", "[u|t]", "{1 2|t}"};
  for (int round = 0; round < 20; ++round) {
    std::string line;
    for (int i = 0; i < 600; ++i) line += kPieces[random() % std::size(kPieces)];
    ASSERT_EQ(ExpandLinkMarkup(line), SlowExpandLinkMarkup(line)) << "line: " << line;
  }
}

TEST(ExpandLinkMarkup, ExpandsTenThousandLinksOfOneLine) {
  std::string line, expected;
  for (int i = 0; i < 10000; ++i) {
    const std::string n = std::to_string(i);
    line += "[u" + n + "|t" + n + "] {(0" + n + ") 1-2|p} ";
    expected += "<a href=\"u" + n + "\" target=\"_blank\">t" + n + "</a> <a href=\"tel:0" + n +
                "12\" target=\"_blank\">p</a> ";
  }
  expected.pop_back();
  EXPECT_EQ(ExpandLinkMarkup(line), expected);
}

struct PhoneCase { std::string_view number, cleaned; };
constexpr PhoneCase kPhoneCases[] = {
    {"+7 (000) 123-45-67", "+70001234567"},
    {"", ""},
    {"8 000.12/3\tx", "8000.12/3\tx"},
    {"(-)  ", ""},
    {"1--2  ((3)) \xCA-\xE0", "123\xCA\xE0"},  // runs of separators, between Windows-1251 letters
};
class CleanPhoneNumberTest : public testing::TestWithParam<PhoneCase> {};
TEST_P(CleanPhoneNumberTest, RemovesSeparators) {
  EXPECT_EQ(CleanPhoneNumber(GetParam().number), GetParam().cleaned);
}
INSTANTIATE_TEST_SUITE_P(Table, CleanPhoneNumberTest, testing::ValuesIn(kPhoneCases));

}  // namespace
}  // namespace vexil
