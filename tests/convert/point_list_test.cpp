// The block reader, the coordinate line and the page reading loop.
#include "convert/point_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace vexil {
namespace {

// Drains a BlockReader over the bytes and joins each block's name line, coordinate line and first
// comment with "|", so one string stands for one block. A field the input never reached shows as
// empty between the bars: the input "A" gives "A||".
std::vector<std::string> Blocks(std::string_view bytes) {
  LineReader in(bytes);
  BlockReader reader(in);
  WaypointBlock block;
  std::vector<std::string> seen;
  while (reader.Next(block))
    seen.push_back(block.name_line + "|" + block.coord_line + "|" + block.comment);
  return seen;
}

// The name is used only for the test's name, and blocks holds the strings that Blocks must give,
// in order. The struct holds a vector, so the table below cannot be constexpr.
struct BlockCase { std::string_view name, bytes; std::vector<std::string> blocks; };
// Read as the reader's contract: a line starting with ':' is dropped when a name is expected, and
// a lone title at the end still gives an empty block "||". Comment lines after the first are
// dropped until an empty line. A line that decodes fully as UTF-8 becomes Windows-1251, with '?'
// for characters the code page lacks, and any other line keeps its bytes. A byte-order mark is
// removed only at the very start of the input.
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
    // Lines in UTF-8 are read in Windows-1251, each line on its own.
    {"UTF-8 lines", "\xD0\xA7\xD0\xB5\xD0\xB3\xD0\xB5\xD1\x82 \xE2\x84\x96" "1\r\n1 2\r\n"
                    "\xC2\xAB\xD0\x81\xC2\xBB \xE2\x80\x93 \xE2\x80\x94\r\n",  // Чегет №1, «Ё» – —
     {"\xD7\xE5\xE3\xE5\xF2 \xB9" "1|1 2|\xAB\xA8\xBB \x96 \x97"}},
    {"UTF-8 and Windows-1251 lines mixed", "\xD0\x81\r\n1 2\r\n\xA8\r\n\r\n\xA8\r\n3 4\r\n\xD0\x81\r\n",
     {"\xA8|1 2|\xA8", "\xA8|3 4|\xA8"}},
    {"a byte-order mark at the start", "\xEF\xBB\xBF" "A\r\n1 2\r\n", {"A|1 2|"}},
    {"a byte-order mark before a Windows-1251 line", "\xEF\xBB\xBF\xA8\r\n1 2\r\n", {"\xA8|1 2|"}},
    {"a byte-order mark before a title", "\xEF\xBB\xBF:T\r\nA\r\n1 2\r\n", {"A|1 2|"}},
    {"a byte-order mark alone on the first line", "\xEF\xBB\xBF\r\nA\r\n1 2\r\n", {"A|1 2|"}},
    // Elsewhere the mark is the character U+FEFF, which Windows-1251 lacks.
    {"a byte-order mark later counts as a character",
     "A\r\n1 2\r\n\r\n\xEF\xBB\xBF" "B\r\n\xEF\xBB\xBF" "3 4\r\n", {"A|1 2|", "?B|?3 4|"}},
    // A line that is not well-formed UTF-8 throughout stays Windows-1251, byte for byte.
    {"a malformed form keeps the line", "\xD0\x81\xD0\r\n\xC0\xAF\xD0\x81\r\n\xED\xA0\x80\r\n",
     {"\xD0\x81\xD0|\xC0\xAF\xD0\x81|\xED\xA0\x80"}},  // cut short, overlong, surrogate
    {"a stray continuation or a value above U+10FFFF keeps the line",
     "\xD0\x81\x81\r\n\xF4\x90\x80\x80\r\n\xC3\xA9\xE2\x82\r\n", {"\xD0\x81\x81|\xF4\x90\x80\x80|\xC3\xA9\xE2\x82"}},
    {"characters Windows-1251 lacks", "caf\xC3\xA9 \xF0\x9F\x8F\x94\r\n1 2\r\n", {"caf? ?|1 2|"}},
    // A dropped title or comment line in UTF-8 is dropped like any other.
    {"UTF-8 titles and further comments are dropped",
     ":\xD0\x81\r\nA\r\n1 2\r\nc\r\n\xD0\x81\r\n\r\nB\r\n3 4\r\n", {"A|1 2|c", "B|3 4|"}},
};
class BlockReaderTest : public testing::TestWithParam<BlockCase> {};
// Compares whole block lists, so a block that is missing, extra or out of order fails the case as
// well as a wrong field.
TEST_P(BlockReaderTest, YieldsNameCoordinatesAndFirstComment) {
  EXPECT_EQ(Blocks(GetParam().bytes), GetParam().blocks);
}
// Builds each instance's gtest name from the case's name by putting '_' in place of every byte
// that is not a letter or digit, so "UTF-8 lines" becomes "UTF_8_lines". The names stay distinct
// because the case names differ in their letters.
INSTANTIATE_TEST_SUITE_P(Table, BlockReaderTest, testing::ValuesIn(kBlockCases),
                         [](const auto& info) {
                           std::string name;
                           for (char c : info.param.name) name += std::isalnum(c) ? c : '_';
                           return name;
                         });

// Records what the page loop hands over, one entry per call.
class RecordingSink : public PointPageSink {
 public:
  // One entry per callback in call order, each tagged H, B, C, X or E, so a single vector
  // comparison checks both the order of the calls and what each one received.
  std::vector<std::string> calls;
  void Heading(std::string_view t) override { calls.push_back("H:" + std::string(t)); }
  // Records the name line and the two coordinate texts as SplitCoordLine cut them. With "46.1  7.5
  // 1200" the latitude is "46.1" and the longitude keeps the rest, "7.5 1200".
  void BeginEntry(std::string_view name, const CoordTexts& c) override {
    calls.push_back("B:" + std::string(name) + "|" + std::string(c.lat) + "|" + std::string(c.lon));
  }
  void Comment(std::string_view line) override { calls.push_back("C:" + std::string(line)); }
  // In every expected list below, Closing comes just before EndEntry. It holds the entry's last
  // comment line when the input ends on that line, and "" when an empty line or the end of input
  // closed the entry.
  void Closing(std::string_view line) override { calls.push_back("X:" + std::string(line)); }
  void EndEntry() override { calls.push_back("E"); }
};

struct PageCase { std::string_view bytes; std::vector<std::string> calls; };
// Unlike BlockReader, the page loop hands on every comment line and every title. It also splits
// the coordinate texts without reading them as numbers, so "1e10 -500" and decimal commas pass as
// typed. Empty lines between entries give no calls: "A\r\n1 2\r\n\r\n\r\n" ends with "X:", "E".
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
    // UTF-8 lines in Windows-1251; the byte-order mark only at the start.
    {"\xEF\xBB\xBF: \xD0\x81\r\n\xD0\x81 <\xD0\x81>\r\n1 2\r\n\xE2\x84\x96\r\n\xA8\r\n\xEF\xBB\xBF\xD0\x81",
     {"H: \xA8", "B:\xA8 <\xA8>|1|2", "C:\xB9", "C:\xA8", "X:?\xA8", "E"}},
    {"A\r\n1 2\r\n\xD0\x81\xD0\r\n\r\n", {"B:A|1|2", "C:\xD0\x81\xD0", "X:", "E"}},
};
class ReadPointPageTest : public testing::TestWithParam<PageCase> {};
TEST_P(ReadPointPageTest, HandsEveryLineToThePage) {
  LineReader in(GetParam().bytes);
  RecordingSink sink;
  // ReadPointPage drives the sink for the whole input in one call, so sink.calls is complete when
  // the call returns.
  ReadPointPage(in, sink);
  EXPECT_EQ(sink.calls, GetParam().calls);
}
INSTANTIATE_TEST_SUITE_P(Table, ReadPointPageTest, testing::ValuesIn(kPageCases));

struct SplitCase { std::string_view line, lat, lon; };
// The line is trimmed of blanks, tabs and a trailing CR, then cut at the first blank or tab. One
// comma is dropped on each side of the cut and no more. So "46.1,, ,,7.6" gives "46.1," and
// ",7.6", and "46.1,7.6" has no cut and is all latitude.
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
