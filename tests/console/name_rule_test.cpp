// The console's own name rules and the title of its page.
#include <gtest/gtest.h>

#include "console/console_run.h"

namespace vexil {
namespace {

struct NameCase { std::string_view name_line, xctrack, lk8000; };
constexpr NameCase kNameCases[] = {
    {"Ridge north", "Ridge_north", "Ridge_north"},
    {"Ridge  north", "Ridgenorth", "Ridge__north"},
    {"Ridge   north", "Ridge_north", "Ridge___north"},
    {"  Ridge    north  ", "Ridgenorth", "Ridge____north"},
    {"Ridge <S SW>", "Ridge_<S_SW>", "Ridge_<S_SW>"},
    {"\t\xC3\xEE\xF0\xE0 <\xDE>\r", "\xC3\xEE\xF0\xE0_<\xDE>", "\xC3\xEE\xF0\xE0_<\xDE>"},
    {"   ", "", ""},
};
class ConsoleNameTest : public testing::TestWithParam<NameCase> {};
TEST_P(ConsoleNameTest, TrimsAndKeepsTheBracketGroup) {
  EXPECT_EQ(ConsoleXCTrackName(GetParam().name_line), GetParam().xctrack);
  EXPECT_EQ(ConsoleLk8000Name(GetParam().name_line), GetParam().lk8000);
}
INSTANTIATE_TEST_SUITE_P(Table, ConsoleNameTest, testing::ValuesIn(kNameCases));

struct TitleCase { std::string_view in_name, title; };
constexpr TitleCase kTitleCases[] = {
    {"C:\\Flights\\alps.txt", "alps"},  // the file name without its folder
    {"..\\alps.txt", "alps"},
    {"./x.txt", "x"},
    {"C:\\my.points\\alps.txt", "alps"},
    {"sub/alps.2024.txt", "alps"},       // up to the first dot
    {"/home/u/alps", ""},                // no dot
    {"\xC3" "x.txt", "?x"},              // malformed UTF-8
    {"\xD0\x93\xD0\xBE\xD1\x80\xD1\x8B.txt", "\xC3\xEE\xF0\xFB"},  // UTF-8 to ANSI
    {"\xE2\x82\xAC\xE4\xB8\x80.txt", "\x88?"},  // no such letter in Windows-1251
};
class ConsolePageTitleTest : public testing::TestWithParam<TitleCase> {};
TEST_P(ConsolePageTitleTest, TakesTheFileNameUpToItsFirstDot) {
  EXPECT_EQ(ConsolePageTitle(GetParam().in_name), GetParam().title);
}
INSTANTIATE_TEST_SUITE_P(Table, ConsolePageTitleTest, testing::ValuesIn(kTitleCases));

}  // namespace
}  // namespace vexil
