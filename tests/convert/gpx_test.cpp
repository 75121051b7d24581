// Operation 15: the GPX export read as XML elements.
#include "convert/gpx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "convert/convert_file.h"
#include "support/run_operation.h"
#include "support/same_bytes.h"
#include "support/waypoint_headers.h"

namespace vexil {
namespace {

using test::RunOperation;

// The report line of `skipped` points, none for 0.
std::string SkippedReport(std::size_t skipped) {
  // The report line ends with CR LF like the list itself, so it can be compared byte for byte with
  // what the operation printed. Zero gives the empty string because no line is printed then. For
  // example, 3 gives "points without a name or coordinates, skipped: 3" followed by CR LF.
  return skipped == 0 ? "" : "points without a name or coordinates, skipped: " + std::to_string(skipped) + "\r\n";
}

// Operation 15 on `input`: what it wrote and printed. Reading the input in pieces of a
// few bytes gives the same list and count, so tags, marks, line ends and entities that
// straddle two pieces are found.
test::OperationResult RunInPieces(std::string_view input) {
  // The unsplit run is the reference that every piece size below must reproduce exactly, both the
  // list and the skipped count.
  const test::OperationResult result = RunOperation(kNavitelGpxToTxt, input);
  // With sizes 1 to 8, a piece boundary falls at every offset inside short tokens such as lat=",
  // &amp;, <![CDATA[ and a CR LF pair. Size 13 moves the boundaries to other offsets inside longer
  // tokens.
  for (const std::size_t piece_size : {1, 2, 3, 4, 5, 6, 7, 8, 13}) {
    // Each piece size gets a fresh reader and output string, so nothing found with one size
    // carries over to the next.
    LineReader in(input, LineEnds::kCrOnly);
    std::string output;
    LineWriter out(&output);
    // ScanGpx returns the number of points it dropped. SkippedReport turns that number into the
    // line the whole operation would print, so the two can be compared.
    const std::size_t skipped = ScanGpx(in, out, piece_size);
    // The streamed text names the piece size, so a failure shows which split broke the scan.
    EXPECT_EQ(output, result.Output("pts_nav.txt")) << "pieces of " << piece_size << " bytes";
    EXPECT_EQ(SkippedReport(skipped), result.report) << "pieces of " << piece_size << " bytes";
  }
  // Callers check the expected text against this unsplit result once; the split runs were already
  // compared with it above.
  return result;
}

// `skipped`: the count of the report line, none when 0.
struct GpxCase { std::string_view name, input, text; int skipped = 0; };
// Each point gives a block of CR LF lines: the name, then "lat lon", then the description only
// when it is not empty, then an empty line. The first case gives "Moscow", "55.751 37.617",
// "Center" and an empty line for its first point. Its second point has no description, so its
// block is "Piter", "59.93 30.31" and an empty line. Points dropped for lacking a name or either
// coordinate add to `skipped` and write nothing.
const GpxCase kGpxCases[] = {
    {"TwoPointsOnOneLine",
     "<wpt lat=\"55.751\" lon=\"37.617\"><name>Moscow</name><desc>Center</desc></wpt>"
     "<wpt lat=\"59.93\" lon=\"30.31\"><name>Piter</name></wpt>\r\n",
     "Moscow\r\n55.751 37.617\r\nCenter\r\n\r\nPiter\r\n59.93 30.31\r\n\r\n"},
    {"DescriptionOnlyOnTheSecondPoint",
     "<wpt lat=\"1\" lon=\"2\"><name>A</name></wpt><wpt lat=\"3\" lon=\"4\"><name>B</name><desc>b</desc></wpt>",
     "A\r\n1 2\r\n\r\nB\r\n3 4\r\nb\r\n\r\n"},
    // the file is one text: a name and description on the lines after the tag count
    {"PointSplitOverLines",
     "<wpt lat=\"1\" lon=\"2\">\r\n<name>A</name>\r\n<desc>a</desc>\r\n</wpt>\r\n",
     "A\r\n1 2\r\na\r\n\r\n"},
    // the latitude runs to the next quote; "37.2" is then no lon attribute
    {"LatitudeWithoutClosingQuoteSkipsThePoint", "<wpt lat=\"55.1 lon=\"37.2\"><name>N</name></wpt>", "", 1},
    {"NamelessPointBeforeANamedOne",
     "<wpt lat=\"1\" lon=\"2\"></wpt><wpt lat=\"3\" lon=\"4\"><name>B</name><desc>b</desc></wpt>",
     "B\r\n3 4\r\nb\r\n\r\n", 1},
    {"LongitudeFirst",
     "<wpt lon=\"2\" lat=\"1\"><name>A</name></wpt><wpt lat=\"3\" lon=\"4\"><name>B</name></wpt>",
     "A\r\n1 2\r\n\r\nB\r\n3 4\r\n\r\n"},
    {"SingleQuotesAndBlanksAroundTheEqualsSign",
     "<wpt lat = '46.5'\r\n lon=\t\"7.25\" ><name>Q</name></wpt><rtept lon ='-1\"x' lat= \"-2'y\"><name>R</name></rtept>",
     "Q\r\n46.5 7.25\r\n\r\nR\r\n-2'y -1\"x\r\n\r\n"},
    // neither minlat=" nor any lat of another element is a coordinate
    {"Bounds", "<metadata>\r\n<bounds minlat=\"55.1\" minlon=\"37.1\" maxlat=\"56.2\" maxlon=\"38.2\"/>\r\n</metadata>\r\n",
     ""},
    {"BoundsOnTheLineOfThePoints",
     "<metadata><bounds minlat=\"1\" minlon=\"2\" maxlat=\"3\" maxlon=\"4\"/></metadata>\n"
     "<wpt lat=\"5\" lon=\"6\"><name>A</name><desc>a</desc></wpt>\n",
     "A\r\n5 6\r\na\r\n\r\n"},
    {"MarkAfterANameByteIsNone",
     "<p xlat=\"1\" Zlat=\"1\" 9lat=\"1\" _lat=\"1\" -lat=\"1\" .lat=\"1\" geo:lat=\"1\"/>"
     "<wpt lat=\"5\" xlon=\"0\" a.lon=\"0\" lon=\"6\"><name>A</name></wpt>",
     "A\r\n5 6\r\n\r\n"},
    {"ExtensionElementsWithLatAndLon",
     "<extensions><my:pos lat=\"1\" lon=\"2\"><name>X</name></my:pos></extensions>"
     "<wpt lat=\"3\" lon=\"4\"><name>A</name><extensions><nav:point lat=\"9\" lon=\"9\"/><wptx lat=\"8\" lon=\"8\"/>"
     "</extensions></wpt><wpt geo:lat=\"5\" geo:lon=\"6\"><name>B</name></wpt>",
     "A\r\n3 4\r\n\r\n", 1},
    // marks in the text, not in a tag, give nothing
    {"MarksInTheTextGiveNoPoint",
     "lat=\"1\"\tlon=\"2\"\nlat=\"3\"\rlon=\"4\"\"lat=\"5\"<lon=\"6\"\xD0\xAFlat=\"7\"/lon=\"8\"", ""},
    {"MarksInsideADescription",
     "<wpt lat=\"1\" lon=\"2\"><name>A</name><desc>see lat=\"5\" lon=\"6\" &lt;wpt lat=\"7\"&gt;</desc></wpt>",
     "A\r\n1 2\r\nsee lat=\"5\" lon=\"6\" <wpt lat=\"7\">\r\n\r\n"},
    {"PointsInsideCommentsCdataAndDeclarations",
     "<?xml version=\"1.0\"?><!DOCTYPE gpx [<!ENTITY w \"<wpt lat='1' lon='2'>\">]>"
     "<!-- <wpt lat=\"1\" lon=\"2\"><name>Old</name></wpt> -- > --->"
     "<![CDATA[<wpt lat=\"1\" lon=\"2\"><name>C</name></wpt>]]><?pi <wpt lat=\"1\" lon=\"2\"> ?>"
     "<wpt lat=\"3\" lon=\"4\"><name>New</name></wpt>",
     "New\r\n3 4\r\n\r\n"},
    {"GreaterThanSignInAnAttributeValue",
     "<wpt note=\"a>b\" lat=\"1\" lon='>2'><name>A</name><link href=\"x>\"/><desc>d</desc></wpt>",
     "A\r\n1 >2\r\nd\r\n\r\n"},
    {"EntitiesDecodedCdataAsItStands",
     "<wpt lat=\"1\" lon=\"2\"><name>A &amp; B</name><desc><![CDATA[x<y &amp;]]></desc></wpt>",
     "A & B\r\n1 2\r\nx<y &amp;\r\n\r\n"},
    {"CdataNames",
     "<wpt lat=\"1\" lon=\"2\"><name><![CDATA[Rock & Hall]]></name></wpt>"
     "<wpt lat=\"3\" lon=\"4\"><name>a&amp;<![CDATA[&amp;</name>]]]>&lt;<![CDATA[]]>z</name></wpt>",
     "Rock & Hall\r\n1 2\r\n\r\na&&amp;</name>]<z\r\n3 4\r\n\r\n"},
    {"MarkupInsideATextStays",
     "<wpt lat=\"1\" lon=\"2\"><name>Rock <b>&amp;</b> <!-- </name> --> Hall</name><desc><desc>d</desc>x</desc></wpt>",
     "Rock <b>&</b> <!-- </name> --> Hall\r\n1 2\r\n<desc>d\r\n\r\n"},
    {"EntitiesInOnePass",
     "<wpt lat=\"1\" lon=\"2\"><name>&lt;&gt;&quot;&apos;&amp;&amp;lt;&amp;#65;</name>"
     "<desc>&#65;&#x42;&#x43;&#067;&#x41F;&#1071;&#x20AC;</desc></wpt>",
     "<>\"'&&lt;&#65;\r\n1 2\r\nABCC\xCF\xDF\x88\r\n\r\n"},
    {"OtherAmpersandsStay", "<wpt lat=\"1\" lon=\"2\"><name>&AMP; &amp &nbsp; & &#; &#0;</name></wpt>",
     "&AMP; &amp &nbsp; & &#; &#0;\r\n1 2\r\n\r\n"},
    {"CoordinatesKeepTheirEntities", "<wpt lat=\"&#49;\" lon=\"2&amp;\"><name>A</name></wpt>",
     "A\r\n&#49; 2&amp;\r\n\r\n"},
    {"EmptyDescriptionGivesNoCommentLine", "<wpt lat=\"1\" lon=\"2\"><name>A</name><desc></desc></wpt>",
     "A\r\n1 2\r\n\r\n"},
    // each line end is one blank, so a text over several lines becomes one line
    {"DescriptionOverTheLineEnd", "<wpt lat=\"1\" lon=\"2\"><name>A</name><desc>first\r\nsecond</desc></wpt>",
     "A\r\n1 2\r\nfirst second\r\n\r\n"},
    {"EveryLineEndIsOneBlank",
     "<wpt lat=\"1\r\n\" lon=\"\n2\"><name>\r\n\r\nA\rB\n\nC\r\n</name><desc>\n</desc></wpt>",
     "  A B  C \r\n1   2\r\n \r\n\r\n"},
    {"DescriptionBeforeTheName", "<wpt lat=\"1\" lon=\"2\"><desc>d</desc><name>A</name><desc>e</desc></wpt>",
     "A\r\n1 2\r\nd\r\n\r\n"},
    // element names and attributes are case-sensitive
    {"CapitalsAreNotFound",
     "<WPT lat=\"1\" lon=\"2\"><name>U</name></WPT>\r\n<wpt LAT=\"1\" LON=\"2\"><NAME>L</NAME><name>l</name></wpt>", "",
     1},
    {"BlanksStay", "<wpt lat=\" 1 \" lon=\"2 \"><name>  A b </name><desc> d </desc></wpt>",
     "  A b \r\n 1  2 \r\n d \r\n\r\n"},
    {"EmptyInput", "", ""},
    {"PointWithoutCoordinates", "<gpx>\r\n<wpt>\r\n<name>A</name></wpt></gpx>\r\n", "", 1},
    // no point takes another's position or name
    {"EachPointKeepsItsOwnParts",
     "<wpt lat=\"1\"><name>A</name></wpt><wpt lon=\"2\"><name>B</name></wpt><wpt lat=\"3\" lon=\"4\"></wpt>"
     "<name>C</name><wpt lat=\"5\" lon=\"6\"><name>D</name></wpt>",
     "D\r\n5 6\r\n\r\n", 3},
    {"EmptyAndBlankNames",
     "<wpt lat=\"1\" lon=\"2\"><name/><name>Late</name></wpt><wpt lat=\"3\" lon=\"4\"><name> \t </name></wpt>"
     "<wpt lat=\"5\" lon=\"6\"><name>\r\n</name></wpt><wpt lat=\"7\" lon=\"8\"><name></name><desc>d</desc></wpt>",
     "", 4},
    {"TracksAndRoutesWithTheirOwnNames",
     "<trk><name>Track</name><trkseg><trkpt lat=\"1\" lon=\"2\"><ele>5</ele></trkpt><trkpt lat=\"3\" lon=\"4\"/>"
     "</trkseg></trk><rte><name>Route</name><rtept lat=\"5\" lon=\"6\"><name>R1</name></rtept>"
     "<rtept lat=\"7\" lon=\"8\"></rtept><desc>route</desc></rte><wpt lat=\"9\" lon=\"10\"><name>W</name></wpt>",
     "R1\r\n5 6\r\n\r\nW\r\n9 10\r\n\r\n", 3},
    {"NamespacePrefix",
     "<gpx:gpx><gpx:wpt lat=\"1\" lon=\"2\"><gpx:name>P</gpx:name><gpx:desc>d</gpx:desc></gpx:wpt>"
     "<a:b:trkpt lat=\"3\" lon=\"4\"><x:name>Q</x:name></a:b:trkpt></gpx:gpx>",
     "P\r\n1 2\r\nd\r\n\r\nQ\r\n3 4\r\n\r\n"},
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
     "R\r\n1 2\r\n\r\n", 1},
    {"EndOfTextByte", "<wpt lat=\"1\" lon=\"2\"><name>A</name></wpt>\x1A<wpt lat=\"3\" lon=\"4\">",
     "A\r\n1 2\r\n\r\n"},
    {"LongitudeFirstOnItsOwn", "<wpt lon=\"37.2\" lat=\"55.1234\"><name>X</name></wpt>", "X\r\n55.1234 37.2\r\n\r\n"},
    {"NameStartWithAttributes", "<wpt lat=\"1\" lon=\"2\"><name lang=\"ru\">X</name><desc lang=\"ru\">D</desc></wpt>",
     "X\r\n1 2\r\nD\r\n\r\n"},
    // an unfinished tag at the end gives nothing; the point before it ends there
    {"UnfinishedTagsAtTheEnd", "<wpt lat=\"1\" lon=\"2\"><name>A</name><wpt lat=\"1", "A\r\n1 2\r\n\r\n"},
    {"UnfinishedCommentAtTheEnd", "<wpt lat=\"1\" lon=\"2\"><name>A</name><!-- <wpt lat=\"3\" lon=\"4\">",
     "A\r\n1 2\r\n\r\n"},
    {"MarksWithoutEnds", "<wpt lat=\"1", ""},
    // a name must end before its point: at its own end tag, the next point or the end
    {"NameWithoutEnd", "<wpt lat=\"1\" lon=\"2\"><name>A<desc>d</desc>", "", 1},
    {"NameWithoutEndBeforeThePointsEnd",
     "<wpt lat=\"1\" lon=\"2\"><name>A</wpt><wpt lat=\"3\" lon=\"4\"><name>B<rtept lat=\"5\" lon=\"6\">"
     "<name>C</name><desc>c</desc></rtept>",
     "C\r\n5 6\r\nc\r\n\r\n", 2},
    {"DescriptionWithoutEnd", "<wpt lat=\"1\" lon=\"2\"><name>A</name><desc>d</wpt>", "A\r\n1 2\r\n\r\n"},
};
class GpxScanTest : public testing::TestWithParam<GpxCase> {};
TEST_P(GpxScanTest, WritesThePointBlocks) {
  // RunInPieces has already matched every piece size against the whole run, so these two checks
  // pin the whole run to the table.
  const test::OperationResult result = RunInPieces(GetParam().input);
  EXPECT_EQ(result.Output("pts_nav.txt"), GetParam().text);
  // The expected report is built the same way as the one from the run, so a case with `skipped` 0
  // expects no report line at all.
  EXPECT_EQ(result.report, SkippedReport(GetParam().skipped));
}
// The generator gives each instance its case name instead of an index, so a failure names the
// layout that broke.
INSTANTIATE_TEST_SUITE_P(Table, GpxScanTest, testing::ValuesIn(kGpxCases),
                         [](const testing::TestParamInfo<GpxCase>& info) { return std::string(info.param.name); });

struct DecodeCase { std::string_view text, decoded; };
// Decoding is a single pass over the text, so "&amp;amp;" gives "&amp;" and not "&". Numeric
// references become UTF-8. For example, &#x7FF; gives the two bytes DF BF, and &#x10000; gives
// four bytes starting with F0. A reference that is zero, a surrogate, beyond 0x10FFFF, without
// digits or ";", or written with a capital X or a sign stays exactly as typed. References to CR
// and LF each become one blank.
constexpr DecodeCase kDecodeCases[] = {
    {"", ""},
    {"no entity", "no entity"},
    {"&amp;&lt;&gt;&quot;&apos;", "&<>\"'"},
    {"&amp;amp; &amp;#65; &#38;lt;", "&amp; &#65; &lt;"},  // one pass
    {"&#65;&#x42;&#x4a;&#x4A;&#0067;&#x0000044;", "ABJJCD"},
    {"&#1;&#x7F;&#x80;&#x7FF;&#x800;&#xFFFF;", "\x01\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
    {"&#xD7FF;&#xE000;&#x10000;&#x10FFFF;&#1114111;",
     "\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\xF4\x8F\xBF\xBF"},
    // no reference: zero, surrogates, beyond the range, no digits, no ";", "X", signs
    {"&#0;&#x0;&#xD800;&#55296;&#xDFFF;&#x110000;&#1114112;&#99999999999999999999;",
     "&#0;&#x0;&#xD800;&#55296;&#xDFFF;&#x110000;&#1114112;&#99999999999999999999;"},
    {"&#;&#x;&#X41;&#65 &#x4G;&#-1;&#+1;&# 65;", "&#;&#x;&#X41;&#65 &#x4G;&#-1;&#+1;&# 65;"},
    {"&AMP;&amp&nbsp;&&;&#&#x&", "&AMP;&amp&nbsp;&&;&#&#x&"},
    {"&&amp;&&#65;", "&&&A"},
    {"a&#10;b&#xD;&#xA;c&#13;", "a b  c "},  // line ends written as references
};
class DecodeXmlTextTest : public testing::TestWithParam<DecodeCase> {};
TEST_P(DecodeXmlTextTest, DecodesTheEntitiesAndReferences) {
  std::string text(GetParam().text);
  // DecodeXmlText rewrites the string in place, which is why the case text is copied into a
  // mutable string first.
  DecodeXmlText(text);
  EXPECT_EQ(text, GetParam().decoded);
}
// There is no name generator here, so gtest numbers these instances by their position in the
// table.
INSTANTIATE_TEST_SUITE_P(Table, DecodeXmlTextTest, testing::ValuesIn(kDecodeCases));

// `count` waypoints from `first` on, each ended by an LF, and the blocks they give.
void AddPoints(int first, int count, std::string& input, std::string& expected) {
  // The points are numbered from `first` through `first + count - 1`. A second call can therefore
  // continue the numbering without repeating a name.
  for (int i = first; i < first + count; ++i) {
    const std::string n = std::to_string(i);
    // For i = 3 this adds lat="3.5" lon="-3" and name P3. The matching expected block is "P3",
    // "3.5 -3", "d3" and an empty line.
    input += "<wpt lat=\"" + n + ".5\" lon=\"-" + n + "\"><name>P" + n + "</name>";
    expected += "P" + n + "\r\n" + n + ".5 -" + n + "\r\n";
    // Every third point (0, 3, 6, ...) gets a description, so blocks with and without a comment
    // line alternate through the list.
    if (i % 3 == 0) {
      input += "<desc>d" + n + "</desc>";
      expected += "d" + n + "\r\n";
    }
    // Only LF ends each point. With the reader splitting on CR only, the input stays one long
    // line.
    input += "</wpt>\n";
    expected += "\r\n";
  }
}

TEST(NavitelGpxToTxt, TakesEveryPointOfALongLfOnlyLine) {
  std::string input = "<?xml version=\"1.0\"?>\n<gpx>\n", expected;
  // 500 points on LF-only lines. RunInPieces also checks them split into pieces of 1 to 13 bytes.
  AddPoints(0, 500, input, expected);
  input += "</gpx>\n";
  EXPECT_TRUE(test::SameBytes(RunInPieces(input).Output("pts_nav.txt"), expected));
}

TEST(NavitelGpxToTxt, ReadsLinesLongerThanTheReadBufferFromAFile) {
  std::string input, expected;
  AddPoints(0, 4000, input, expected);  // about 200 kB per line
  // The CR LF splits the input into two lines of 4000 points each, and the scan must join points
  // across them.
  input += "\r\n";
  AddPoints(4000, 4000, input, expected);
  // The last point has no line end at all, so the input ends in the middle of a line.
  input += "\r\n<wpt lat=\"1\" lon=\"2\"><name>Last</name></wpt>";
  expected += "Last\r\n1 2\r\n\r\n";
  // This run reads the input through the operation's file reading rather than through ScanGpx with
  // fixed pieces.
  const test::OperationResult result = RunOperation(kNavitelGpxToTxt, input);
  EXPECT_TRUE(test::SameBytes(result.Output("pts_nav.txt"), expected));
  // An empty report means that none of the 8001 points was dropped.
  EXPECT_EQ(result.report, "");
}

// The same three points in the layouts GPX writers use: each gives this list.
constexpr std::string_view kThreePoints =
    "Ridge north\r\n46.123456 7.654321\r\nTakeoff west, landing by the river\r\n\r\n"
    "\xC3\xEE\xF0\xE0\r\n-33.5 -70.25\r\n\r\n"  // Гора
    "Mont \"Blanc\" & Co's\r\n45.832 6.865\r\nGlacier <steep>\r\n\r\n";

// The points pretty-printed, one element a line, each line ended by `end`, with
// `metadata` after the gpx start tag and `desc` as the first point's description.
std::string PrettyPrinted(std::string_view end, std::string_view metadata = "",
                          std::string_view desc = "Takeoff west, landing by the river") {
  // The lines are joined with `end`. With an empty `end`, the whole file becomes one line.
  std::string gpx;
  for (const std::string_view line :
       {std::string_view("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        std::string_view("<gpx version=\"1.1\" creator=\"GPSBabel - https://www.gpsbabel.org\" "
                         "xmlns=\"http://www.topografix.com/GPX/1/1\">"),
        metadata, std::string_view("  <wpt lat=\"46.123456\" lon=\"7.654321\">"),
        std::string_view("    <name>Ridge north</name>"), std::string_view("    <desc>"), desc,
        std::string_view("</desc>"), std::string_view("  </wpt>"),
        std::string_view("  <wpt lat=\"-33.5\" lon=\"-70.25\">"),
        std::string_view("    <name>\xD0\x93\xD0\xBE\xD1\x80\xD0\xB0</name>"), std::string_view("  </wpt>"),
        std::string_view("  <wpt lat=\"45.832\" lon=\"6.865\">"),
        std::string_view("    <name>Mont &quot;Blanc&quot; &amp; Co&apos;s</name>"),
        std::string_view("    <desc>Glacier &lt;steep&gt;</desc>"), std::string_view("  </wpt>"),
        std::string_view("</gpx>")}) {
    // An empty `metadata` adds nothing, not even a line end, so the layouts with and without
    // bounds differ only in the bounds lines.
    if (line.empty()) continue;
    gpx += line;
    // the description's start tag, text and end tag stand on one line
    if (line != "    <desc>" && line != desc) gpx += end;
  }
  // The default `desc` and the `end` of a layout decide how the first point's description is split
  // across lines.
  return gpx;
}

// The bounds' lines carry their own CR LF whatever `end` is, which is why the LF layouts strip the
// CRs from them first.
constexpr std::string_view kBounds =
    "  <metadata>\r\n    <bounds minlat=\"-33.500000000\" minlon=\"-70.250000000\" maxlat=\"46.123456000\" "
    "maxlon=\"7.654321000\"/>\r\n  </metadata>";

// `gpx` is an owned string because the layouts are built at run time. PrintTo makes gtest print
// only the layout name instead of the whole file when a case fails.
struct LayoutCase {
  std::string_view name;
  std::string gpx;
  friend void PrintTo(const LayoutCase& layout, std::ostream* os) { *os << layout.name; }
};
std::vector<LayoutCase> LayoutCases() {
  std::string bounds_lf(kBounds);
  // Erase-remove of every CR leaves the bounds with LF line ends only.
  bounds_lf.erase(std::remove(bounds_lf.begin(), bounds_lf.end(), '\r'), bounds_lf.end());
  // Every layout, whatever its line ends, bounds or references, must give exactly kThreePoints.
  return {
      {"CrLf", PrettyPrinted("\r\n")},
      {"Lf", PrettyPrinted("\n")},
      {"Cr", PrettyPrinted("\r")},
      {"OneLine", PrettyPrinted("")},
      {"BoundsCrLf", PrettyPrinted("\r\n", kBounds)},
      {"BoundsLf", PrettyPrinted("\n", bounds_lf)},
      {"BoundsOnOneLine", PrettyPrinted("", bounds_lf)},
      {"DescriptionOverThreeLinesCrLf", PrettyPrinted("\r\n", "", "Takeoff west,\r\nlanding by\r\nthe river")},
      {"DescriptionOverThreeLinesLf", PrettyPrinted("\n", "", "Takeoff west,\nlanding by\nthe river")},
      // every text written with references
      {"Entities",
       "<gpx><wpt lat=\"46.123456\" lon=\"7.654321\"><name>Ridge&#32;north</name>"
       "<desc>Takeoff west&#x2C; landing by the river</desc></wpt>\r\n"
       "<wpt lat=\"-33.5\" lon=\"-70.25\"><name>&#x413;&#1086;&#x440;&#x0430;</name></wpt>\r\n"
       "<wpt lat=\"45.832\" lon=\"6.865\"><name>Mont &#34;Blanc&#x22; &#38; Co&#39;s</name>"
       "<desc>Glacier &#60;steep&#x3E;</desc></wpt></gpx>\r\n"},
  };
}
class GpxLayoutTest : public testing::TestWithParam<LayoutCase> {};
TEST_P(GpxLayoutTest, GivesTheSameList) {
  // RunInPieces also runs each layout in pieces of 1 to 13 bytes, so each layout is checked split
  // at every boundary.
  EXPECT_TRUE(test::SameBytes(RunInPieces(GetParam().gpx).Output("pts_nav.txt"), kThreePoints));
}
INSTANTIATE_TEST_SUITE_P(Table, GpxLayoutTest, testing::ValuesIn(LayoutCases()),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// A description over several lines, an empty one among them, becomes one comment line,
// so operation 2 on the list keeps every point.
TEST(NavitelGpxToTxt, AMultiLineDescriptionKeepsEveryPointOfTheNextOperation) {
  // Each line end in the description becomes one blank, CR LF counting as one. "Takeoff
  // west,\n\nlanding by\r\n  the river" thus gives "Takeoff west,  landing by   the river", which
  // is still one comment line.
  const test::OperationResult list =
      RunOperation(kNavitelGpxToTxt, PrettyPrinted("\n", "", "Takeoff west,\n\nlanding by\r\n  the river"));
  // The list is fed to operation 2 (kTxtToXCTrack), which reads it block by block.
  const test::OperationResult geo = RunOperation(kTxtToXCTrack, list.Output("pts_nav.txt"));
  // Both reports are empty, so neither operation dropped a point.
  EXPECT_EQ(list.report + geo.report, "");
  // Blanks in names become underscores, and coordinates become hemisphere letters with degrees,
  // minutes and seconds. For example, 46.123456 gives 46 degrees and 0.123456 × 60 = 7.40736
  // minutes, and 0.40736 × 60 = 24.44 seconds. The second point has no description, so its line
  // ends after "0" and two blanks.
  EXPECT_EQ(geo.Output("pts.wpt"),
            std::string(test::kGeoHeader) +
                "Ridge_north    N 46 7 24.44    E 007 39 15.56   0  Takeoff west,  landing by   the river\r\n"
                "\xD0\x93\xD0\xBE\xD1\x80\xD0\xB0    S 33 30 00.00    W 070 15 00.00   0  \r\n"
                "Mont_\"Blanc\"_&_Co's    N 45 49 55.20    E 006 51 54.00   0  Glacier <steep>\r\n");
}

// A file of one line far longer than a piece: every point, in little memory.
TEST(NavitelGpxToTxt, ReadsAOneLineFileOfManyPieces) {
  // All 20000 points sit on one line with no line end, far longer than a read piece.
  std::string input = "<gpx>", expected;
  for (int i = 0; i < 20000; ++i) {
    const std::string n = std::to_string(i);
    // For i = 7, "N&amp;7" decodes to "N&7", and the LF inside "D\n7" becomes a blank, giving "D
    // 7".
    input += "<wpt lat=\"" + n + "\" lon=\"-" + n + "\"><name>N&amp;" + n + "</name><desc>D\n" + n + "</desc></wpt>";
    expected += "N&" + n + "\r\n" + n + " -" + n + "\r\nD " + n + "\r\n\r\n";
  }
  // The closing gpx tag is added only here, after the loop, so it is the last thing on the single
  // line.
  const test::OperationResult result = RunOperation(kNavitelGpxToTxt, input + "</gpx>");
  // SameBytes is used here to compare the two long strings.
  EXPECT_TRUE(test::SameBytes(result.Output("pts_nav.txt"), expected));
  // An empty report means that none of the 20000 points was dropped.
  EXPECT_EQ(result.report, "");
}

}  // namespace
}  // namespace vexil
