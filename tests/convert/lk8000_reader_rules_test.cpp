// The test routine that stands for LK8000's waypoint reader, on lines it loads and drops.
#include "support/lk8000_reader_rules.h"

#include <gtest/gtest.h>

#include "support/waypoint_headers.h"

namespace vexil {
namespace {

// A line LK8000 loads, 85 characters; the rows change one thing of it each.
const std::string kHead = "W Khrebet_severnyy A ";
// The "\xBA" "E" split ends the hex escape before E, which is itself a hex digit and would
// otherwise join the escape; after N no split is needed. Latitude and longitude each take 12 bytes
// here, so kHead plus kCoords is 45 bytes.
const std::string kCoords = "46.123456\xBAN 07.654321\xBA" "E ";
// Date, time and an altitude of 8 characters, 28 bytes in all; rows lengthen the altitude to 15
// characters, which loads, and to 16, which does not.
const std::string kTail = "27-MAR-62 00:00:00 0.000000 ";
const std::string kComment = "Start, zapad";

// `why` is streamed on a failed check, so a failing row is named rather than shown by its index.
struct RulesCase { std::string why, line; bool loads; };
// Rows come in pairs on each side of a limit. For example, "W P A " (6) + coordinates (24) + kTail
// (28) + "Comment" (7) gives 65 bytes and loads, while "Commen" gives 64 and is dropped, even with
// a trailing blank, because trimming comes before the count.
const RulesCase kRulesCases[] = {
    {"the writer's line", kHead + kCoords + kTail + kComment, true},
    {"one more blank after W", "W " + kHead.substr(1) + kCoords + kTail + kComment, true},
    {"south and west", "W P A -33.900000\xBAS -070.250000\xBAW " + kTail + "Gora Chegetx", true},
    {"65 characters", "W P A 46.100000\xBAN 07.600000\xBA" "E " + kTail + "Comment", true},
    {"a blank and a CR trimmed", kHead + kCoords + kTail + kComment + " \r", true},
    {"an altitude of 15", kHead + kCoords + "27-MAR-62 00:00:00 0.0000000000000 " + kComment, true},
    {"a comment of 499", kHead + kCoords + kTail + std::string(499, 'c'), true},
    {"64 characters", "W P A 46.100000\xBAN 07.600000\xBA" "E " + kTail + "Commen", false},
    {"64 after trimming", "W P A 46.100000\xBAN 07.600000\xBA" "E " + kTail + "Commen ", false},
    {"two more blanks after W", "W  " + kHead.substr(1) + kCoords + kTail + kComment, false},
    {"not W", "V " + kHead.substr(2) + kCoords + kTail + kComment, false},
    {"an empty name", "W  A " + kCoords + kTail + kComment + "xxxxxxxxxxxx", false},
    {"two blanks before A", "W Khrebet  A " + kCoords + kTail + kComment + "xxxxxxx", false},
    {"B in place of A", "W Khrebet_severnyy B " + kCoords + kTail + kComment, false},
    {"no degree mark", kHead + "46.123456N 07.654321\xBA" "E " + kTail + kComment, false},
    {"a latitude of 16", kHead + "46.1234560000000\xBAN 07.654321\xBA" "E " + kTail + kComment, false},
    {"a latitude of 15", kHead + "46.123456000000\xBAN 07.654321\xBA" "E " + kTail + kComment, true},
    {"E after the latitude", kHead + "46.123456\xBA" "E 07.654321\xBA" "E " + kTail + kComment, false},
    {"N after the longitude", kHead + "46.123456\xBAN 07.654321\xBAN " + kTail + kComment, false},
    {"no blank after N", kHead + "46.123456\xBAN07.654321\xBA" "E " + kTail + kComment, false},
    {"an empty date", kHead + kCoords + " 00:00:00 0.000000 " + kComment + "xxxxxxxxx", false},
    {"an altitude of 16", kHead + kCoords + "27-MAR-62 00:00:00 0.00000000000000 " + kComment, false},
    {"7 characters left at the altitude", kHead + kCoords + "27-MAR-62 00:00:00 0 comme", false},
    {"8 characters left at the altitude", kHead + kCoords + "27-MAR-62 00:00:00 0 commen", true},
    {"no comment", kHead + kCoords + kTail + "                  ", false},
    {"a comment of 500", kHead + kCoords + kTail + std::string(500, 'c'), false},
};
class Lk8000LoadsTest : public testing::TestWithParam<RulesCase> {};
TEST_P(Lk8000LoadsTest, FollowsTheReadersRules) {
  EXPECT_EQ(test::Lk8000Loads(GetParam().line), GetParam().loads) << GetParam().why;
}
// Runs FollowsTheReadersRules once for each row of kRulesCases.
INSTANTIATE_TEST_SUITE_P(Table, Lk8000LoadsTest, testing::ValuesIn(kRulesCases));

TEST(Lk8000DroppedLines, GivesTheWLinesThatDoNotLoad) {
  const std::string good = kHead + kCoords + kTail + kComment;
  // Without a comment, like the "no comment" row, so LK8000 does not load it.
  const std::string bad = kHead + kCoords + kTail;
  // The last good line has no line end, so a final line without "\r\n" must still be read, and
  // counted as loading.
  EXPECT_EQ(test::Lk8000DroppedLines(std::string(test::kLk8000Header) + good + "\r\n" + bad + "\r\n" + good),
            std::vector<std::string>{bad});
  // A file with only the header has no W lines, so nothing is dropped.
  EXPECT_TRUE(test::Lk8000DroppedLines(test::kLk8000Header).empty());
}

}  // namespace
}  // namespace vexil
