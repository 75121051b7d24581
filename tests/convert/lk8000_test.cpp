// Operation 5: the LK8000 waypoint file.
#include "convert/lk8000.h"

#include <gtest/gtest.h>

namespace vexil {
namespace {

// A name rule that shows the name line as the writer got it.
std::string BracketName(std::string_view name_line) {
  std::string name = "[";
  name += name_line;
  name += ']';
  return name;
}

constexpr std::string_view kHeader = "G  WGS 84\r\nU  1\r\n";

std::string RunOp5(std::string_view input) {
  LineReader in(input);
  std::string output;
  LineWriter out(&output);
  cvTxtToLK8000(in, out);
  return output;
}

TEST(TxtToLK8000, WritesOnlyTheHeaderForAListWithoutBlocks) {
  EXPECT_EQ(RunOp5(""), kHeader);
  EXPECT_EQ(RunOp5("\r\n\r\n:title only\r\n"), std::string(kHeader) + "W  A \xBAN \xBA" "E 27-MAR-62 00:00:00 0.000000 \r\n");
}

// One block: name line, coordinate line, comment; the whole "W " line it gives.
struct BlockCase { std::string_view name_line, coord_line, comment, record; };
constexpr BlockCase kBlockCases[] = {
    {"\xD5\xF0\xE5\xE1\xE5\xF2 \xF1\xE5\xE2\xE5\xF0\xED\xFB\xE9 <\xD1 \xD1\xC7>", "46.123456 7.654321",
     "\xD1\xF2\xE0\xF0\xF2, \xE7\xE0\xEF\xE0\xE4",
     "W Khrebet_severnyy A 46.123456\xBAN 7.654321\xBA" "E 27-MAR-62 00:00:00 0.000000 Start, zapad"},
    {"\xCF\xEE\xE4\xFA\xB8\xEC  \xF3 \xF0\xE5\xEA\xE8", "1 2", "",
     "W Pod'yom__u_reki A 1\xBAN 2\xBA" "E 27-MAR-62 00:00:00 0.000000 "},
    {"\xD9\xC8", "1 2", "   ", "W ShchI A 1\xBAN 2\xBA" "E 27-MAR-62 00:00:00 0.000000 "},
    {"\xA8\xEB\xEA\xE0", "1 2", "x", "W Yolka A 1\xBAN 2\xBA" "E 27-MAR-62 00:00:00 0.000000 x"},
    {"\xCA\xE8\xBF\xE2 \xB9" "5", "1 2", "x", "W Ki\xBFv_\xB9" "5 A 1\xBAN 2\xBA" "E 27-MAR-62 00:00:00 0.000000 x"},
    {"P", "1 2", "  \xCE\xE1\xFA\xE5\xE7\xE4 \xF1\xEB\xE5\xE2\xE0  ",
     "W P A 1\xBAN 2\xBA" "E 27-MAR-62 00:00:00 0.000000 Ob'ezd sleva"},
    {"P", "1 2", "a,  b\tc", "W P A 1\xBAN 2\xBA" "E 27-MAR-62 00:00:00 0.000000 a,  b\tc"},
    {"P", "-33.9 18,4", "x", "W P A -33.9\xBAN 18,4\xBA" "E 27-MAR-62 00:00:00 0.000000 x"},
    {"P", "  0   abc  ", "x", "W P A 0\xBAN abc\xBA" "E 27-MAR-62 00:00:00 0.000000 x"},
    {"P", "46.1\t7.6", "x", "W P A 46.1\t7.6\xBAN \xBA" "E 27-MAR-62 00:00:00 0.000000 x"},
    {"P", "", "x", "W P A \xBAN \xBA" "E 27-MAR-62 00:00:00 0.000000 x"},
    {"<N NW>", "1 2", "x", "W  A 1\xBAN 2\xBA" "E 27-MAR-62 00:00:00 0.000000 x"},
    {"  a\tb  c  ", "1 2", "x", "W a\tb__c A 1\xBAN 2\xBA" "E 27-MAR-62 00:00:00 0.000000 x"},
};
class Lk8000BlockTest : public testing::TestWithParam<BlockCase> {};
TEST_P(Lk8000BlockTest, WritesTheRecord) {
  const std::string input = std::string(GetParam().name_line) + "\r\n" + std::string(GetParam().coord_line) +
                            "\r\n" + std::string(GetParam().comment) + "\r\n";
  EXPECT_EQ(RunOp5(input), std::string(kHeader) + std::string(GetParam().record) + "\r\n");
}
INSTANTIATE_TEST_SUITE_P(Table, Lk8000BlockTest, testing::ValuesIn(kBlockCases));

TEST(TxtToLK8000, WritesEveryBlockInOrderAndDropsTitlesAndFurtherComments) {
  EXPECT_EQ(RunOp5(":T\r\nA\r\n1 2\r\nfirst\r\nsecond\r\n\r\n\r\n:U\r\n:V\r\nB\r\n0 0\r\n"),
            std::string(kHeader) + "W A A 1\xBAN 2\xBA" "E 27-MAR-62 00:00:00 0.000000 first\r\n"
                                   "W B A 0\xBAN 0\xBA" "E 27-MAR-62 00:00:00 0.000000 \r\n");
}

TEST(TxtToLK8000, UsesTheNameRuleItIsGiven) {
  LineReader in(" a b <x> \r\n1 2\r\n");
  std::string output;
  LineWriter out(&output);
  cvTxtToLK8000(in, out, BracketName);
  EXPECT_EQ(output, std::string(kHeader) + "W [ a b <x> ] A 1\xBAN 2\xBA" "E 27-MAR-62 00:00:00 0.000000 \r\n");
}

}  // namespace
}  // namespace vexil
