// Operation 15: the GPX export scanned by its fixed marks.
#include "convert/gpx.h"

#include <gtest/gtest.h>

#include "convert/convert_file.h"
#include "support/recording_channel.h"
#include "support/test_files.h"

namespace vexil {
namespace {

std::string RunOp15(std::string_view input) {
  LineReader in(input, LineEnds::kCrOnly);
  std::string output;
  LineWriter out(&output);
  cvNavitelGpxToTxt(in, out);
  return output;
}

struct GpxCase { std::string_view name, input, text; };
const GpxCase kGpxCases[] = {
    {"TwoPointsOnOneLine",
     "<wpt lat=\"55.751\" lon=\"37.617\"><name>Moscow</name><desc>Center</desc></wpt>"
     "<wpt lat=\"59.93\" lon=\"30.31\"><name>Piter</name></wpt>\r\n",
     "Moscow\r\n55.751 37.617\r\nCenter\r\n\r\nPiter\r\n59.93 30.31\r\n\r\n"},
    {"DescriptionOnlyOnTheSecondPoint",
     "<wpt lat=\"1\" lon=\"2\"><name>A</name></wpt><wpt lat=\"3\" lon=\"4\"><name>B</name><desc>b</desc></wpt>",
     "A\r\n1 2\r\n\r\nB\r\n3 4\r\nb\r\n\r\n"},
    {"PointSplitOverLines",
     "<wpt lat=\"1\" lon=\"2\">\r\n<name>A</name>\r\n<desc>a</desc>\r\n</wpt>\r\n",
     "\r\n1 2\r\n\r\n"},
    {"LatitudeWithoutClosingQuote", "<wpt lat=\"55.1 lon=\"37.2\"><name>N</name></wpt>",
     "N\r\n55.1 lon= 37.2\r\n\r\n"},
    {"NoNameStartTakesTheNextPoint",
     "<wpt lat=\"1\" lon=\"2\"></wpt><wpt lat=\"3\" lon=\"4\"><name>B</name><desc>b</desc></wpt>",
     "B\r\n1 2\r\nb\r\n\r\n"},
    {"LongitudeFirstTakesTheNextPoint",
     "<wpt lon=\"2\" lat=\"1\"><name>A</name></wpt><wpt lat=\"3\" lon=\"4\"><name>B</name></wpt>",
     "B\r\n1 4\r\n\r\n"},
    {"Bounds", "<metadata>\r\n<bounds minlat=\"55.1\" minlon=\"37.1\" maxlat=\"56.2\" maxlon=\"38.2\"/>\r\n</metadata>\r\n",
     "\r\n55.1 37.1\r\n\r\n\r\n56.2 38.2\r\n\r\n"},
    // bounds on the line of the first point: that point's name start is the first one
    // found, so the maximum corner is cut away and the point gets the minimum corner
    {"BoundsOnTheLineOfThePoints",
     "<metadata><bounds minlat=\"1\" minlon=\"2\" maxlat=\"3\" maxlon=\"4\"/></metadata>\n"
     "<wpt lat=\"5\" lon=\"6\"><name>A</name><desc>a</desc></wpt>\n",
     "A\r\n1 2\r\na\r\n\r\n"},
    {"EntitiesAndCdataStay", "<wpt lat=\"1\" lon=\"2\"><name>A &amp; B</name><desc><![CDATA[x<y]]></desc></wpt>",
     "A &amp; B\r\n1 2\r\n<![CDATA[x<y]]>\r\n\r\n"},
    {"EmptyDescriptionGivesNoCommentLine", "<wpt lat=\"1\" lon=\"2\"><name>A</name><desc></desc></wpt>",
     "A\r\n1 2\r\n\r\n"},
    {"DescriptionOverTheLineEnd", "<wpt lat=\"1\" lon=\"2\"><name>A</name><desc>first\r\nsecond</desc></wpt>",
     "A\r\n1 2\r\n\r\n"},
    {"DescriptionBeforeTheNameIsNotTaken", "<wpt lat=\"1\" lon=\"2\"><desc>d</desc><name>A</name></wpt>",
     "A\r\n1 2\r\n\r\n"},
    {"SingleQuotesAndCapitalsAreNotFound", "<wpt lat='1' lon='2'><name>A</name></wpt>\r\n<wpt LAT=\"1\" LON=\"2\">",
     ""},
    {"BlanksStay", "<wpt lat=\" 1 \" lon=\"2 \"><name>  A b </name><desc> d </desc></wpt>",
     "  A b \r\n 1  2 \r\n d \r\n\r\n"},
    {"EmptyInput", "", ""},
    {"NoLatitudeMark", "<gpx>\r\n<wpt>\r\n</gpx>\r\n", ""},
    {"LfOnlyLineEndsMakeOneLine",
     "<gpx>\n<wpt lat=\"1\" lon=\"2\">\n<name>A</name>\n</wpt>\n<wpt lat=\"3\" lon=\"4\">\n<name>B</name>\n"
     "<desc>b</desc>\n</wpt>\n</gpx>\n",
     "A\r\n1 2\r\n\r\nB\r\n3 4\r\nb\r\n\r\n"},
    {"ByteOrderMarkIsDropped", "\xEF\xBB\xBF<wpt lat=\"1\" lon=\"2\"><name>A</name></wpt>", "A\r\n1 2\r\n\r\n"},
    {"Utf8BecomesAnsi",
     "<wpt lat=\"1\" lon=\"2\"><name>\xD0\xA5\xD1\x80 \xE2\x84\x96</name><desc>\xE2\x82\xAC</desc></wpt>",
     "\xD5\xF0 \xB9\r\n1 2\r\n\x88\r\n\r\n"},
    // the first byte of each malformed form is "?", the rest of the text is kept
    {"MalformedUtf8", "<wpt lat=\"1\" lon=\"2\"><name>\xC3</name><desc>\xE2\x82</desc></wpt>",
     "?\r\n1 2\r\n??\r\n\r\n"},
    {"MalformedByteInsideAName",
     "<wpt lat=\"1\" lon=\"2\"><name>\xD0\xA5\xC3\xD1\x80</name><desc>ab\x80" "cd</desc></wpt>",
     "\xD5?\xF0\r\n1 2\r\nab?cd\r\n\r\n"},
    {"RoutePointsCount", "<rtept lat=\"1\" lon=\"2\"><name>R</name></rtept><trkpt lat=\"3\" lon=\"4\"/>",
     "R\r\n1 2\r\n\r\n\r\n3 4\r\n\r\n"},
    {"EndOfTextByte", "<wpt lat=\"1\" lon=\"2\"><name>A</name></wpt>\x1A<wpt lat=\"3\" lon=\"4\">",
     "A\r\n1 2\r\n\r\n"},
    // no longitude mark or name start left on the line: empty texts, the scan goes on
    {"NoLongitudeMarkLeft", "<wpt lon=\"37.2\" lat=\"55.1234\"><name>X</name></wpt>", "X\r\n55.1234 \r\n\r\n"},
    {"NameStartWithAttributes", "<wpt lat=\"1\" lon=\"2\"><name lang=\"ru\">X</name><desc lang=\"ru\">D</desc></wpt>",
     "\r\n1 2\r\n\r\n"},
    {"MarksWithoutEnds", "<wpt lat=\"1", "\r\n \r\n\r\n"},
    {"NameWithoutEnd", "<wpt lat=\"1\" lon=\"2\"><name>A<desc>d</desc>", "\r\n1 2\r\nd\r\n\r\n"},
};
class GpxScanTest : public testing::TestWithParam<GpxCase> {};
TEST_P(GpxScanTest, WritesThePointBlocks) { EXPECT_EQ(RunOp15(GetParam().input), GetParam().text); }
INSTANTIATE_TEST_SUITE_P(Table, GpxScanTest, testing::ValuesIn(kGpxCases),
                         [](const testing::TestParamInfo<GpxCase>& info) { return std::string(info.param.name); });

// `count` waypoints from `first` on, each ended by an LF, and the blocks they give.
void AddPoints(int first, int count, std::string& input, std::string& expected) {
  for (int i = first; i < first + count; ++i) {
    const std::string n = std::to_string(i);
    input += "<wpt lat=\"" + n + ".5\" lon=\"-" + n + "\"><name>P" + n + "</name>";
    expected += "P" + n + "\r\n" + n + ".5 -" + n + "\r\n";
    if (i % 3 == 0) {
      input += "<desc>d" + n + "</desc>";
      expected += "d" + n + "\r\n";
    }
    input += "</wpt>\n";
    expected += "\r\n";
  }
}

TEST(NavitelGpxToTxt, TakesEveryPointOfALongLfOnlyLine) {
  std::string input = "<?xml version=\"1.0\"?>\n<gpx>\n", expected;
  AddPoints(0, 500, input, expected);
  input += "</gpx>\n";
  EXPECT_EQ(RunOp15(input), expected);
}

TEST(NavitelGpxToTxt, ReadsLinesLongerThanTheReadBufferFromAFile) {
  std::string input, expected;
  AddPoints(0, 4000, input, expected);  // about 200 kB per line
  input += "\r\n";
  AddPoints(4000, 4000, input, expected);
  input += "\r\n<wpt lat=\"1\" lon=\"2\"><name>Last</name></wpt>";
  expected += "Last\r\n1 2\r\n\r\n";
  test::TempDir dir;
  test::WriteFile(dir.File("long.gpx"), input);
  test::RecordingChannel channel;
  ConvertFile(kNavitelGpxToTxt, dir.File("long.gpx"), HtmOptions{}, channel);
  EXPECT_TRUE(test::ReadFile(dir.File("long_nav.txt")) == expected);
}

}  // namespace
}  // namespace vexil
