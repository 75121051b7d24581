// Operation 3: the OziExplorer waypoint file for Navitel Navigator, and the rules that
// make its name and comment fields.
#include "convert/ozi.h"

#include <gtest/gtest.h>

#include <string>

#include "support/name_rules.h"
#include "support/run_operation.h"
#include "support/waypoint_headers.h"

namespace vexil {
namespace {

using test::kOziHeader;

struct TextCase { std::string_view text, field; };

// The name: the filter group out, trimmed, commas to blanks, runs of blanks one blank.
constexpr TextCase kNameCases[] = {
    {"Ridge north <N NW>", "Ridge north"},
    {"  Lake   view  ", "Lake view"},
    {"a,b , c", "a b c"},
    {"<x> Hut, <y> low", "Hut <y> low"},
    {",,,", " "},
    {"<only group>", ""},
    {"a\tb", "a\tb"},
};
class OziNameTest : public testing::TestWithParam<TextCase> {};
TEST_P(OziNameTest, CleansTheNameLine) { EXPECT_EQ(OziName(GetParam().text), GetParam().field); }
INSTANTIATE_TEST_SUITE_P(Table, OziNameTest, testing::ValuesIn(kNameCases));

// The comment: commas to blanks, runs of blanks one blank, nothing trimmed.
constexpr TextCase kCommentCases[] = {
    {"Takeoff, west side", "Takeoff west side"},
    {"  a ,, b  ", " a b "},
    {",", " "},
    {"a\t,b", "a\t b"},
    {"", ""},
};
class OziCommentTest : public testing::TestWithParam<TextCase> {};
TEST_P(OziCommentTest, CleansTheCommentLine) { EXPECT_EQ(OziComment(GetParam().text), GetParam().field); }
INSTANTIATE_TEST_SUITE_P(Table, OziCommentTest, testing::ValuesIn(kCommentCases));

// One block: name line, coordinate line, comment; the whole record it gives.
struct RecordCase { std::string_view name_line, coord_line, comment, record; };
constexpr RecordCase kRecordCases[] = {
    {"Ridge north <N NW>", "46.123456 7.654321", "Takeoff, west side",
     "-1,Ridge north,46.123456,7.654321, , 0, 1, 3, 0, 65535,Takeoff west side, 0, 0, 0.00000, -777"},
    // The coordinates as typed, once they read as numbers in range.
    {"P", "+46.10, 007.6", "x", "-1,P,+46.10,007.6, , 0, 1, 3, 0, 65535,x, 0, 0, 0.00000, -777"},
    {"P", "1e1\t.5", "", "-1,P,1e1,.5, , 0, 1, 3, 0, 65535,, 0, 0, 0.00000, -777"},
    {"P", "-90 180", "x", "-1,P,-90,180, , 0, 1, 3, 0, 65535,x, 0, 0, 0.00000, -777"},
    // Windows-1251 bytes stay as they are.
    {"\xC3\xEE\xF0\xE0, \xF1\xE5\xE2\xE5\xF0", "-33.9 -70.25", "  a ,, b  ",
     "-1,\xC3\xEE\xF0\xE0 \xF1\xE5\xE2\xE5\xF0,-33.9,-70.25, , 0, 1, 3, 0, 65535, a b , 0, 0, 0.00000, -777"},
    {",,,", "0 0", ",", "-1, ,0,0, , 0, 1, 3, 0, 65535, , 0, 0, 0.00000, -777"},
    {"<only group>", "1 2", "x", "-1,,1,2, , 0, 1, 3, 0, 65535,x, 0, 0, 0.00000, -777"},
};
class OziRecordTest : public testing::TestWithParam<RecordCase> {};
TEST_P(OziRecordTest, WritesTheRecord) {
  const std::string input = std::string(GetParam().name_line) + "\r\n" + std::string(GetParam().coord_line) +
                            "\r\n" + std::string(GetParam().comment) + "\r\n";
  const test::OperationResult result = test::RunOperation(kTxtToNavitel, input);
  EXPECT_EQ(result.Output("pts_nav.wpt"), std::string(kOziHeader) + std::string(GetParam().record) + "\r\n");
  EXPECT_EQ(result.report, "");
}
INSTANTIATE_TEST_SUITE_P(Table, OziRecordTest, testing::ValuesIn(kRecordCases));

TEST(TxtToNavitel, WritesTheFieldsThatItsRulesGive) {
  const test::OperationResult result = test::RunRoutine(
      kTxtToNavitel, " a, b <x> \r\n1 2\r\n c, d \r\nsecond\r\n",
      [](LineReader& in, LineWriter& out, UserChannel& channel) {
        cvTxtToNavitel(in, out, channel, test::BracketName, test::BracketName);
      });
  EXPECT_EQ(result.Output("pts_nav.wpt"),
            std::string(kOziHeader) + "-1,[ a, b <x> ],1,2, , 0, 1, 3, 0, 65535,[ c, d ], 0, 0, 0.00000, -777\r\n");
  EXPECT_EQ(result.report, "");
}

}  // namespace
}  // namespace vexil
