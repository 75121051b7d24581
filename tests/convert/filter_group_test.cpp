// The filter group of a name line: removed, and its words extracted.
#include "convert/filter_group.h"

#include <gtest/gtest.h>

namespace vexil {
namespace {

struct FilterCase { std::string_view line, stripped, extracted; };
constexpr FilterCase kFilterCases[] = {
    {"Ridge north <N NW>", "Ridge north", "N NW"},
    {"<N NW> Ridge north", "Ridge north", "N NW"},
    {"Ridge <N> north", "Ridge  north", "N"},
    {"Ridge <>", "Ridge", ""},
    {"Ridge <N", "Ridge <N", ""},
    {"Ridge > north <N>", "Ridge > north <N>", ""},
    {"Ridge <N> <S>", "Ridge  <S>", "N"},
    {"  Ridge north \t", "Ridge north", ""},
    {"Ridge < N  NW >", "Ridge", "N  NW"},
    // Blanks on both sides of the group: trimmed as one text.
    {"  <N>  Ridge\t", "Ridge", "N"},
    {" \t <N> \t ", "", "N"},
    {"\tRidge  <N>  ", "Ridge", "N"},
    {" Ri <N> dge ", "Ri  dge", "N"},
};
class FilterGroupTest : public testing::TestWithParam<FilterCase> {};
TEST_P(FilterGroupTest, StripsAndExtractsTheFirstGroup) {
  EXPECT_EQ(StripFilter(GetParam().line), GetParam().stripped);
  EXPECT_EQ(ExtractFilter(GetParam().line), GetParam().extracted);
}
INSTANTIATE_TEST_SUITE_P(Table, FilterGroupTest, testing::ValuesIn(kFilterCases));

}  // namespace
}  // namespace vexil
