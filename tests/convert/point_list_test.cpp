// The block reader, the coordinate line and the page reading loop.
#include "convert/point_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace vexil {
namespace {

std::vector<std::string> Blocks(std::string_view bytes) {
  LineReader in(bytes);
  BlockReader reader(in);
  WaypointBlock block;
  std::vector<std::string> seen;
  while (reader.Next(block))
    seen.push_back(block.name_line + "|" + block.coord_line + "|" + block.comment);
  return seen;
}

struct BlockCase { std::string_view name, bytes; std::vector<std::string> blocks; };
const BlockCase kBlockCases[] = {
    {"empty", "", {}},
    {"only empty lines", "\r\n  \r\n\t\r\n", {}},
    {"two blocks", ":T\r\nA <x>\r\n1 2\r\nc1\r\nc2\r\n\r\nB\r\n3 4\r\nd\r\n",
     {"A <x>|1 2|c1", "B|3 4|d"}},
    {"separated by blank and tab lines", "\r\n\r\nA\r\n1 2\r\nc\r\n  \r\n\t\r\n\r\nB\r\n3 4\r\n",
     {"A|1 2|c", "B|3 4|"}},
    {"no line end at the end", "A\r\n1 2\r\nc", {"A|1 2|c"}},
    {"comments not followed by an empty line swallow the next block",
     "A\r\n1 2\r\nc\r\nB\r\n3 4\r\n\r\nC\r\n5 6\r\n", {"A|1 2|c", "C|5 6|"}},
    {"a block without comment needs its empty line",
     "A\r\n1 2\r\nB\r\n3 4\r\nx\r\n\r\nC\r\n5 6\r\n", {"A|1 2|B", "C|5 6|"}},
    {"a blank line before the comments ends the block",
     "A\r\n1 2\r\n\r\nnote\r\nmore\r\n", {"A|1 2|", "note|more|"}},
    {"titles before, between and in a row", ":a\r\n :b\r\nA\r\n1 2\r\n\r\n:c\r\nB\r\n3 4\r\n",
     {"A|1 2|", "B|3 4|"}},
    {"a title followed by an empty line", ":T\r\n\r\n1 2\r\nc\r\n\r\n", {"|1 2|c"}},
    {"a title followed by blanks", ":T\r\n   \r\n1 2\r\n\r\n", {"   |1 2|"}},
    {"a title as the last line", "A\r\n1 2\r\n\r\n:T", {"A|1 2|", "||"}},
    {"a name as the last line", "A", {"A||"}},
    {"a comment of blanks ends the block", "A\r\n1 2\r\n   \r\nB\r\n3 4\r\n",
     {"A|1 2|   ", "B|3 4|"}},
};
class BlockReaderTest : public testing::TestWithParam<BlockCase> {};
TEST_P(BlockReaderTest, YieldsNameCoordinatesAndFirstComment) {
  EXPECT_EQ(Blocks(GetParam().bytes), GetParam().blocks);
}
INSTANTIATE_TEST_SUITE_P(Table, BlockReaderTest, testing::ValuesIn(kBlockCases),
                         [](const auto& info) {
                           std::string name;
                           for (char c : info.param.name) name += std::isalnum(c) ? c : '_';
                           return name;
                         });

// Records what the page loop hands over, one entry per call.
class RecordingSink : public PointPageSink {
 public:
  std::vector<std::string> calls;
  void Heading(std::string_view t) override { calls.push_back("H:" + std::string(t)); }
  void BeginEntry(std::string_view name, const CoordTexts& c) override {
    calls.push_back("B:" + std::string(name) + "|" + std::string(c.lat) + "|" + std::string(c.lon));
  }
  void Comment(std::string_view line) override { calls.push_back("C:" + std::string(line)); }
  void Closing(std::string_view line) override { calls.push_back("X:" + std::string(line)); }
  void EndEntry() override { calls.push_back("E"); }
};

struct PageCase { std::string_view bytes; std::vector<std::string> calls; };
const PageCase kPageCases[] = {
    {"", {}},
    {": Alps \r\nRidge <S SW>\r\n46.1  7.5 1200\r\nTakeoff\r\n[n.htm|N]\r\n\r\n",
     {"H: Alps", "B:Ridge <S SW>|46.1|7.5 1200", "C:Takeoff", "C:[n.htm|N]", "X:", "E"}},
    {"A\r\n1 2\r\nlast comment", {"B:A|1|2", "X:last comment", "E"}},
    {"A\r\n1 2", {"B:A|1|2", "X:", "E"}},
    {"A\r\n1\t2\r\n\r\n", {"B:A|1|2", "X:", "E"}},
    // The page shows the texts as typed, but for the separator; it reads no number.
    {"A\r\n46.1, 7.6\r\n", {"B:A|46.1|7.6", "X:", "E"}},
    {"A\r\n 46,1  7,6 1200\r\n", {"B:A|46,1|7,6 1200", "X:", "E"}},
    {"A\r\n1e10 -500\r\n", {"B:A|1e10|-500", "X:", "E"}},
    {"A\r\n1 2\r\n\r\n\r\n:T1\r\n:T2", {"B:A|1|2", "X:", "E", "H:T1", "H:T2", "B:||", "X:", "E"}},
    {":T\r\n\r\n1 2\r\nc\r\n\r\n", {"H:T", "B:|1|2", "C:c", "X:", "E"}},
};
class ReadPointPageTest : public testing::TestWithParam<PageCase> {};
TEST_P(ReadPointPageTest, HandsEveryLineToThePage) {
  LineReader in(GetParam().bytes);
  RecordingSink sink;
  ReadPointPage(in, sink);
  EXPECT_EQ(sink.calls, GetParam().calls);
}
INSTANTIATE_TEST_SUITE_P(Table, ReadPointPageTest, testing::ValuesIn(kPageCases));

struct SplitCase { std::string_view line, lat, lon; };
constexpr SplitCase kSplitCases[] = {
    {"46.1 7.6", "46.1", "7.6"},
    {"  46.1   7.6  ", "46.1", "7.6"},
    {"\t 46.1 \t 7.6\t\r", "46.1", "7.6"},
    {"46.1\t7.6", "46.1", "7.6"},
    {"46.123456, 7.654321", "46.123456", "7.654321"},
    {"46.1 ,7.6", "46.1", "7.6"},
    {"46.1 , 7.6", "46.1", "7.6"},
    {"46.1,\t 7.6", "46.1", "7.6"},
    {"46.1,, ,,7.6", "46.1,", ",7.6"},     // one comma on each side
    {"46.1 7.6,", "46.1", "7.6,"},          // a comma after the longitude stays
    {"46,1 7,6", "46,1", "7,6"},            // decimal commas stay
    {"46.1 7.6 1200", "46.1", "7.6 1200"},  // the rest of the line
    {"46.1,7.6", "46.1,7.6", ""},           // no blank: all latitude
    {"46.1 ,", "46.1", ""},
    {", 7.6", "", "7.6"},
    {"", "", ""},
};
class SplitCoordLineTest : public testing::TestWithParam<SplitCase> {};
TEST_P(SplitCoordLineTest, CutsAtTheFirstBlankOrTab) {
  const CoordTexts texts = SplitCoordLine(GetParam().line);
  EXPECT_EQ(texts.lat, GetParam().lat);
  EXPECT_EQ(texts.lon, GetParam().lon);
}
INSTANTIATE_TEST_SUITE_P(Table, SplitCoordLineTest, testing::ValuesIn(kSplitCases));

}  // namespace
}  // namespace vexil
