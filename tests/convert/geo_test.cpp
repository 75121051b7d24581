// Operations 1 and 2: the XCTrack GEO file both ways.
#include "convert/geo.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/name_rules.h"
#include "support/run_operation.h"
#include "support/waypoint_headers.h"
#include "textlib/errors.h"

namespace vexil {
namespace {

using test::kGeoHeader;
using test::RunOperation;

TEST(TxtToXCTrack, WritesTheExampleBlock) {
  const test::OperationResult result = RunOperation(
      kTxtToXCTrack, ":Northern ridge\r\nRidge north <N NW>\r\n46.123456 7.654321\r\n"
      "Takeoff west, landing by the river\r\nRoad open from May\r\n\r\n");
  EXPECT_EQ(result.Output("pts.wpt"), std::string(kGeoHeader) +
                                          "Ridge_north    N 46 7 24.44    E 007 39 15.56   0  "
                                          "Takeoff west, landing by the river\r\n");
  EXPECT_EQ(result.report, "");
}

// An empty list, or one holding only blank lines, still gets the GEO header and no point lines.
TEST(TxtToXCTrack, WritesOnlyTheHeaderForAListWithoutBlocks) {
  EXPECT_EQ(RunOperation(kTxtToXCTrack, "").Output("pts.wpt"), kGeoHeader);
  EXPECT_EQ(RunOperation(kTxtToXCTrack, "\r\n  \r\n\t\r\n").Output("pts.wpt"), kGeoHeader);
}

// One block "P", the coordinate line, "c": what the GEO line holds after the name, or
// nothing; and whether the point is reported.
struct CoordCase { std::string_view coord_line, written; bool reported; };
// Each coordinate line is parsed as a block "P", the line, "c". In the written form the latitude
// degrees have two digits, the longitude degrees three, minutes are unpadded and seconds keep two
// decimals. For 7.6, the value 7.6 − 7 is just under 0.6 in binary, so the minutes truncate to 35
// and the remaining seconds round to 60.00. A latitude of 0 (also "0.0", "-0" and ".") skips the
// point without a report.
constexpr CoordCase kCoordCases[] = {
    {"46.1  7.6", "    N 46 6 00.00    E 007 35 60.00   0  c", false},
    {"+46.1 7.6", "    N 46 6 00.00    E 007 35 60.00   0  c", false},
    {"  46.1 7.6\t ", "    N 46 6 00.00    E 007 35 60.00   0  c", false},
    // below 0: S and W with the parts of the absolute value; -0 is not below 0
    {"-33.5 -70.25", "    S 33 30 00.00    W 070 15 00.00   0  c", false},
    {"-46.1 7.6", "    S 46 6 00.00    E 007 35 60.00   0  c", false},
    {"46.1 -7.6", "    N 46 6 00.00    W 007 35 60.00   0  c", false},
    {"-0.5 -0.25", "    S 00 30 00.00    W 000 15 00.00   0  c", false},
    {"46.1 -0", "    N 46 6 00.00    E 000 0 00.00   0  c", false},
    {"46.1 0", "    N 46 6 00.00    E 000 0 00.00   0  c", false},
    {"46.1\t7.6", "    N 46 6 00.00    E 007 35 60.00   0  c", false},
    {"46.1, 7.6", "    N 46 6 00.00    E 007 35 60.00   0  c", false},
    {"46.1 \t, 7.6", "    N 46 6 00.00    E 007 35 60.00   0  c", false},
    {"90 180", "    N 90 0 00.00    E 180 0 00.00   0  c", false},
    {"-90 -180", "    S 90 0 00.00    W 180 0 00.00   0  c", false},
    {"5e1 1e1", "    N 50 0 00.00    E 010 0 00.00   0  c", false},
    {". 7.6", "", false},
    {"0 7.6", "", false},
    {"0.0 7.6", "", false},
    {"-0 7.6", "", false},
    {"46,1 7,6", "", true},
    {"46.1 7.6 500", "", true},
    {"46.1,7.6", "", true},
    {"500.5 1e1", "", true},
    {"90.000001 7.6", "", true},
    {"-90.000001 7.6", "", true},
    {"46.1 180.000001", "", true},
    {"46.1 -180.000001", "", true},
    {"0 181", "", true},  // the range is tested before latitude 0 skips
    {"1e10 2", "", true},
    {"46.1", "", true},
    {"", "", true},
    {"N46.1 E7.6", "", true},
    {"46.1 1e999", "", true},
};
class CoordLineTest : public testing::TestWithParam<CoordCase> {};
// The expected GEO line is "P" followed by the table's text. An empty `written` means no point
// line. The report names the block by its name line after the fixed prefix and two blanks.
TEST_P(CoordLineTest, WritesSkipsOrReports) {
  const test::OperationResult result =
      RunOperation(kTxtToXCTrack, "P\r\n" + std::string(GetParam().coord_line) + "\r\nc\r\n");
  const std::string line =
      GetParam().written.empty() ? "" : "P" + std::string(GetParam().written) + "\r\n";
  EXPECT_EQ(result.Output("pts.wpt"), std::string(kGeoHeader) + line);
  EXPECT_EQ(result.report, GetParam().reported ? "error coordenades:  P\r\n" : "");
}
INSTANTIATE_TEST_SUITE_P(Table, CoordLineTest, testing::ValuesIn(kCoordCases));

// The first name line's bytes come out in the report converted to UTF-8, with its leading blanks,
// group and trailing blank kept as read. The second block is still converted afterwards.
TEST(TxtToXCTrack, ReportsTheNameLineAsReadInUtf8AndGoesOn) {
  const test::OperationResult result = RunOperation(
      kTxtToXCTrack,
      "  \xD5\xF0\xE5\xE1\xE5\xF2 <\xD1> \r\n46,1 7,6\r\n\r\n"
      "Next\r\n1 2\r\n\r\n");
  EXPECT_EQ(result.report,
            "error coordenades:    \xD0\xA5\xD1\x80\xD0\xB5\xD0\xB1\xD0\xB5\xD1\x82 <\xD0\xA1> \r\n");
  EXPECT_EQ(result.Output("pts.wpt"), std::string(kGeoHeader) + "Next    N 01 0 00.00    E 002 0 00.00   0  \r\n");
}

// A point whose written name would be empty (a name line of only its filter group, or
// of blanks after a title) is reported by its name line and skipped: XCTrack would take
// the record's next word, "N", for its name. Every list ends with a point that is written.
struct EmptyNameCase { std::string_view input, report, written; };
constexpr EmptyNameCase kEmptyNameCases[] = {
    {"<N NW>\r\n46.5 7.5\r\nc\r\n\r\n", "error coordenades:  <N NW>", ""},
    {" <N NW>\t \r\n46.5 7.5\r\n\r\n", "error coordenades:   <N NW>\t ", ""},
    {"<>\r\n46.5 7.5\r\nc\r\n\r\n", "error coordenades:  <>", ""},
    {":T\r\n  \r\n46.5 7.5\r\nc\r\n\r\n", "error coordenades:    ", ""},
    {":T\r\n\r\n46.5 7.5\r\nc\r\n\r\n", "error coordenades:  ", ""},
    {"<N>\r\nabc\r\nc\r\n\r\n", "error coordenades:  <N>", ""},  // one report for both faults
    {"<N>\r\n0 7.5\r\nc\r\n\r\n", "", ""},                       // latitude 0 skips first, unreported
    // A second group, or a "<" without its ">", is a name.
    {"<N> <S>\r\n46.5 7.5\r\nc\r\n\r\n", "", "<S>    N 46 30 00.00    E 007 30 00.00   0  c\r\n"},
    {"<N\r\n46.5 7.5\r\nc\r\n\r\n", "", "<N    N 46 30 00.00    E 007 30 00.00   0  c\r\n"},
};
class EmptyNameTest : public testing::TestWithParam<EmptyNameCase> {};
// "Next" is appended without a closing empty line, so every case also shows that a skipped point
// does not stop the list and that input ending mid-block still writes its point.
TEST_P(EmptyNameTest, ReportsAndSkipsAPointWithoutAName) {
  const test::OperationResult result =
      RunOperation(kTxtToXCTrack, std::string(GetParam().input) + "Next\r\n1 2\r\n");
  EXPECT_EQ(result.Output("pts.wpt"), std::string(kGeoHeader) + std::string(GetParam().written) +
                                          "Next    N 01 0 00.00    E 002 0 00.00   0  \r\n");
  EXPECT_EQ(result.report, GetParam().report.empty() ? "" : std::string(GetParam().report) + "\r\n");
}
INSTANTIATE_TEST_SUITE_P(Table, EmptyNameTest, testing::ValuesIn(kEmptyNameCases));

struct NameCase { std::string_view name_line, name; };
// Runs of blanks collapse to one "_", and a group may stand mid-line. A tab inside the name is
// kept while outer blanks are trimmed. Bytes pass through unchanged here; conversion to UTF-8
// happens when the line is written.
constexpr NameCase kNameCases[] = {
    {"Ridge   north <N>", "Ridge_north"},
    {"Ridge <N> north", "Ridge_north"},
    {"  <N NW> Ridge\tnorth  ", "Ridge\tnorth"},
    {"\xD5\xF0\xE5\xE1\xE5\xF2 \xF1\xE5\xE2", "\xD5\xF0\xE5\xE1\xE5\xF2_\xF1\xE5\xE2"},
};
class XCTrackNameTest : public testing::TestWithParam<NameCase> {};
// XCTrackName is called on its own here, without the coordinate and comment handling of the full
// operation.
TEST_P(XCTrackNameTest, StripsTheFilterAndJoinsWords) {
  EXPECT_EQ(XCTrackName(GetParam().name_line), GetParam().name);
}
INSTANTIATE_TEST_SUITE_P(Table, XCTrackNameTest, testing::ValuesIn(kNameCases));

// The comment's leading blanks and trailing blanks and tab are trimmed, and both name and comment
// are written as UTF-8.
TEST(TxtToXCTrack, WritesUtf8AndTrimsTheComment) {
  const test::OperationResult result = RunOperation(
      kTxtToXCTrack, "\xD5\xF0\xE5\xE1\xE5\xF2 <\xD1>\r\n46.5 7.5\r\n   \xD1\xF2\xE0\xF0\xF2  \t\r\n");
  EXPECT_EQ(result.Output("pts.wpt"),
            std::string(kGeoHeader) +
                "\xD0\xA5\xD1\x80\xD0\xB5\xD0\xB1\xD0\xB5\xD1\x82    N 46 30 00.00    "
                "E 007 30 00.00   0  \xD0\xA1\xD1\x82\xD0\xB0\xD1\x80\xD1\x82\r\n");
  EXPECT_EQ(result.report, "");
}

// cvTxtToXCTrack takes the name rule as its fourth argument. BracketName receives the whole name
// line, group and double blank included, so the default filter stripping belongs to the rule, not
// the routine.
TEST(TxtToXCTrack, UsesTheNameRuleItIsGiven) {
  const test::OperationResult result = test::RunRoutine(
      kTxtToXCTrack, "a  b <x>\r\n1 2\r\n",
      [](LineReader& in, LineWriter& out, UserChannel& channel) { cvTxtToXCTrack(in, out, channel, test::BracketName); });
  EXPECT_EQ(result.Output("pts.wpt"),
            std::string(kGeoHeader) + "[a  b <x>]    N 01 0 00.00    E 002 0 00.00   0  \r\n");
  EXPECT_EQ(result.report, "");
}

// The degrees of 1e10 do not fit the integer conversion, so point B is reported and skipped. A and
// C around it are written normally.
TEST(TxtToXCTrack, ReportsAndSkipsDegreesBeyondTheIntegerRangeAndGoesOn) {
  const test::OperationResult result =
      RunOperation(kTxtToXCTrack, "A\r\n1 2\r\n\r\nB\r\n1e10 2\r\n\r\nC\r\n3 4\r\n");
  EXPECT_EQ(result.report, "error coordenades:  B\r\n");
  EXPECT_EQ(result.Output("pts.wpt"), std::string(kGeoHeader) + "A    N 01 0 00.00    E 002 0 00.00   0  \r\n"
                                                             "C    N 03 0 00.00    E 004 0 00.00   0  \r\n");
}

// The list operation 1 writes for the export `input`, which must end normally.
std::string ListOf(std::string_view input) {
  // A non-empty report would mean the export was not read through cleanly, so every caller also
  // checks that.
  const test::OperationResult result = RunOperation(kXCTrackToTxt, input);
  EXPECT_EQ(result.report, "");
  return result.Output("pts.txt");
}

// Reading back the line written from the example: 46 + 7/60 + 24.44/3600 = 46.1234556, which
// prints as 46.123456. And 7 + 39/60 + 15.56/3600 = 7.6543222, which prints as 07.654322. The last
// digit differs from the original 7.654321 because the seconds were rounded to hundredths.
TEST(XCTrackToTxt, ReadsTheLineOperationTwoWrites) {
  EXPECT_EQ(ListOf(std::string(kGeoHeader) +
                   "Ridge_north    N 46 7 24.44    E 007 39 15.56   0  Takeoff west, landing by the river\r\n"),
            "Ridge_north\r\n46.123456 07.654322\r\nTakeoff west, landing by the river\r\n\r\n");
}

struct ExportCase { std::string_view point_line, text; };
// Degrees, minutes and seconds are summed as signed numbers, and S or W then makes the result
// negative. So "S -1 -30 0" and "N -1 -30 0" both give -1.5. The altitude field is never written.
// A negative sum too small to show, as in "Tiny", prints without a minus sign. The read values are
// not range-checked, as "P" shows.
constexpr ExportCase kExportCases[] = {
    // S and W (either case) make their value negative, any other letter leaves it
    {"Gorge S 33 30 0 W 70 15 0 1200", "Gorge\r\n-33.500000 -70.250000\r\n\r\n\r\n"},
    {"g s 33 30 0 w 70 15 0 0", "g\r\n-33.500000 -70.250000\r\n\r\n\r\n"},
    {"Both S -1 -30 0 W 1 0 0 0", "Both\r\n-01.500000 -01.000000\r\n\r\n\r\n"},
    {"Words South 1 0 0 West 2 0 0 0", "Words\r\n01.000000 02.000000\r\n\r\n\r\n"},
    {"Zero S 0 0 0 W 0 0 0 0", "Zero\r\n00.000000 00.000000\r\n\r\n\r\n"},
    {"  A\tB   N  1   2   3   E 4 5 6   0   two  blanks  ",
     "A\tB\r\n01.034167 04.085000\r\ntwo  blanks\r\n\r\n"},
    {"Neg N -1 -30 0 E 0 0 0.5 0 x", "Neg\r\n-01.500000 00.000139\r\nx\r\n\r\n"},
    {"Tiny N 0 0 -0.0001 E 0 0 0 0", "Tiny\r\n00.000000 00.000000\r\n\r\n\r\n"},
    {"\xD0\xA5\xD1\x80 N 1 0 0 E 2 0 0 0 \xD0\xA1\xD1\x82",
     "\xD5\xF0\r\n01.000000 02.000000\r\n\xD1\xF2\r\n\r\n"},
    // malformed UTF-8: the first byte of each malformed form is "?", the rest is kept
    {"\xC3\x41 N 1 0 0 E 2 0 0 0 \xE2\x82", "?A\r\n01.000000 02.000000\r\n??\r\n\r\n"},
    {"P N 100 0 0 E 1e3 0 0 0", "P\r\n100.000000 1000.000000\r\n\r\n\r\n"},
};
class ExportLineTest : public testing::TestWithParam<ExportCase> {};
// A dummy "header" line comes first because the reader always drops the export's first line.
TEST_P(ExportLineTest, WritesNameCoordinatesCommentAndEmptyLine) {
  EXPECT_EQ(ListOf("header\r\n" + std::string(GetParam().point_line)), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Table, ExportLineTest, testing::ValuesIn(kExportCases));

// 33 + 52/60 + 7.68/3600 = 33.8688, and 70 + 30/60 + 44.28/3600 = 70.5123. Both are made negative
// by S and W; the altitude 800 is dropped.
TEST(XCTrackToTxt, ReadsASouthernWesternSite) {
  EXPECT_EQ(ListOf(std::string(kGeoHeader) + "Pico_Sul    S 33 52 07.68    W 070 30 44.28   800  Andes\r\n"),
            "Pico_Sul\r\n-33.868800 -70.512300\r\nAndes\r\n\r\n");
}

// Operation 2 then operation 1 gives every coordinate back with its sign, in all four
// quadrants and within a degree of zero.
struct QuadrantCase { std::string_view coord_line, geo, read_back; };
// The last case checks the seconds derivation near a whole degree: 0.999 × 60 = 59.94 gives 59
// minutes, and 0.94 × 60 = 56.40 seconds.
constexpr QuadrantCase kQuadrantCases[] = {
    {"46.5 7.25", "N 46 30 00.00    E 007 15 00.00", "46.500000 07.250000"},
    {"-33.8688 -70.5123", "S 33 52 07.68    W 070 30 44.28", "-33.868800 -70.512300"},
    {"-34.3568 18.474", "S 34 21 24.48    E 018 28 26.40", "-34.356800 18.474000"},
    {"64.1466 -21.9426", "N 64 8 47.76    W 021 56 33.36", "64.146600 -21.942600"},
    {"-0.5 -0.25", "S 00 30 00.00    W 000 15 00.00", "-00.500000 -00.250000"},
    {"0.25 -179.999", "N 00 15 00.00    W 179 59 56.40", "00.250000 -179.999000"},
};
class QuadrantTest : public testing::TestWithParam<QuadrantCase> {};
TEST_P(QuadrantTest, OperationOneReadsBackWhatOperationTwoWrites) {
  // Operation 2 runs first, and its whole output, header included, is fed to operation 1. The
  // round trip therefore checks the header skip as well.
  const std::string geo =
      RunOperation(kTxtToXCTrack, "P\r\n" + std::string(GetParam().coord_line) + "\r\nc\r\n").Output("pts.wpt");
  EXPECT_EQ(geo, std::string(kGeoHeader) + "P    " + std::string(GetParam().geo) + "   0  c\r\n");
  EXPECT_EQ(ListOf(geo), "P\r\n" + std::string(GetParam().read_back) + "\r\nc\r\n\r\n");
}
INSTANTIATE_TEST_SUITE_P(Table, QuadrantTest, testing::ValuesIn(kQuadrantCases));

// Line A is discarded as the header even though it is a complete point.
TEST(XCTrackToTxt, DropsTheFirstLineEvenWhenItIsAPoint) {
  EXPECT_EQ(ListOf("A N 1 0 0 E 2 0 0 0\r\nB N 3 0 0 E 4 0 0 0\r\n"),
            "B\r\n03.000000 04.000000\r\n\r\n\r\n");
}

// A line of nothing but bytes 0x00 to 0x20 is no record: it is skipped wherever it
// stands, and an export without a record gives an empty list.
constexpr std::string_view kPointA = "A\r\n01.000000 02.000000\r\n\r\n\r\n";
constexpr std::string_view kPointB = "B\r\n03.000000 04.000000\r\nb\r\n\r\n";
struct BlankLineCase { std::string_view name, input, text; };
// "ControlBytesOnly" passes an explicit length of 33 because the literal holds a 0 byte, at which
// a plain string_view would stop. A lone "\r" counts as a line end. In the last case, reading ends
// at byte 0x1A, since the following "C N x" would otherwise fail the conversion.
const BlankLineCase kBlankLineCases[] = {
    {"HeaderOnly", "$FormatGEO\r\n", ""},
    {"HeaderWithoutLineEnd", "$FormatGEO", ""},
    {"Empty", "", ""},
    {"OneTrailingEmptyLine", "$FormatGEO\r\nA N 1 0 0 E 2 0 0 0\r\n\r\n", kPointA},
    {"TrailingBlankLines", "$FormatGEO\nA N 1 0 0 E 2 0 0 0\n \n\t\n\r\n", kPointA},
    {"BlankLinesBetweenRecords",
     "$FormatGEO\r\n\r\nA N 1 0 0 E 2 0 0 0\r\n  \r\n\t\x01\x1F\r\n\r\rB N 3 0 0 E 4 0 0 0 b\r\n",
     "A\r\n01.000000 02.000000\r\n\r\n\r\nB\r\n03.000000 04.000000\r\nb\r\n\r\n"},
    {"ControlBytesOnly", std::string_view("h\r\n\0\x01 \x1F\x20\r\nB N 3 0 0 E 4 0 0 0 b\r\n", 33),
     kPointB},
    {"EmptyLinesAtTheEndOfText", "h\r\nB N 3 0 0 E 4 0 0 0 b\r\n\r\n\x1A" "C N x", kPointB},
};
class ExportBlankLineTest : public testing::TestWithParam<BlankLineCase> {};
// ListOf also checks that no report is produced, so each case must convert without any message.
TEST_P(ExportBlankLineTest, SkipsTheLineAndConverts) {
  EXPECT_EQ(ListOf(GetParam().input), GetParam().text);
}
// Cases are named by their `name` field, so each one appears in test output under a readable name.
INSTANTIATE_TEST_SUITE_P(Table, ExportBlankLineTest, testing::ValuesIn(kBlankLineCases),
                         [](const testing::TestParamInfo<BlankLineCase>& info) {
                           return std::string(info.param.name);
                         });

// The lines written before the failure stay: the points before it and the name line of
// the failing line. The message names the field and the line of the export, counted
// from its header, blank lines included.
struct FailureCase { std::string_view input, written, text, message; };
constexpr FailureCase kFailureCases[] = {
    {"h\r\nA N 1 0 0 E 2 0 0 0\r\nB N 1,5 0 0 E 2 0 0 0\r\n",
     "A\r\n01.000000 02.000000\r\n\r\n\r\nB\r\n", "1,5",
     "Conversion error: '1,5' is not a valid floating point value in line 3"},
    {"h\r\nShort N 1 2 3 E 4\r\n", "Short\r\n", "",
     "Conversion error: '' is not a valid floating point value in line 2"},
    {"h\n\n \r\n\r\rA N 1 0 0 E 2 0 0 0\nZ N 1 0 0 E x 0 0 0\n\n", "A\r\n01.000000 02.000000\r\n\r\n\r\nZ\r\n",
     "x", "Conversion error: 'x' is not a valid floating point value in line 7"},
    // 0x7F is more than a blank: the line is a record without numbers
    {"h\r\n \x7F\t\r\n", "\x7F\r\n", "", "Conversion error: '' is not a valid floating point value in line 2"},
};
class ExportFailureTest : public testing::TestWithParam<FailureCase> {};
// The routine is called directly, without RunOperation, so the thrown ConversionError can be
// caught and its field text and message checked.
TEST_P(ExportFailureTest, EndsWithAConversionErrorNamingTheLine) {
  LineReader in(GetParam().input);
  std::string output;
  LineWriter out(&output);
  try {
    cvXCTrackToTxt(in, out);
    // FAIL() returns from the test body, so the output comparison below runs only after the
    // expected throw.
    FAIL() << "no error";
  } catch (const ConversionError& e) {
    EXPECT_EQ(e.text(), GetParam().text);
    EXPECT_EQ(e.what(), GetParam().message);
  }
  EXPECT_EQ(output, GetParam().written);
}
INSTANTIATE_TEST_SUITE_P(Table, ExportFailureTest, testing::ValuesIn(kFailureCases));

// 1.79e308 + 1e308/60 = 1.79e308 + 1.67e306, which is about 1.807e308, above the largest double.
// The sum therefore overflows, raising RangeError rather than a parse error. The name line "X" is
// already written.
TEST(XCTrackToTxt, EndsWithARangeErrorWhenTheSumOverflows) {
  LineReader in("h\r\nX N 1.79e308 1e308 0 E 1 0 0 0\r\n");
  std::string output;
  LineWriter out(&output);
  try {
    cvXCTrackToTxt(in, out);
    // ADD_FAILURE lets the test continue, so the output is compared even when no error is thrown.
    ADD_FAILURE() << "no range error";
  } catch (const RangeError& e) {
    EXPECT_STREQ(e.what(), "Range check error: floating point overflow in a coordinate in line 2");
  }
  EXPECT_EQ(output, "X\r\n");
}

// Through convert-driver: an export without records gives an empty list; a failure is
// printed with its line and leaves no list.
struct DriverCase { std::string input; int exit_code; std::string_view output, written; };
// In the failing case, point A was converted before the short line B, yet the driver still leaves
// no output file.
const DriverCase kDriverCases[] = {
    {std::string(kGeoHeader) + "\r\n", 0, "", ""},
    {std::string(kGeoHeader) + "A N 1 0 0 E 2 0 0 0\r\n\r\nB N 1 0 0 E 2 0\r\n", 1,
     "failure: Conversion error: '' is not a valid floating point value in line 4\n", ""},
};
class ExportDriverTest : public testing::TestWithParam<DriverCase> {};
TEST_P(ExportDriverTest, PrintsTheFailureWithItsLine) {
  // The input is given the name xctrack-internal.wpt, so a successful run writes
  // xctrack-internal.txt beside it.
  const test::OperationResult run =
      test::RunDriverOperation("1", GetParam().input, {.input_name = "xctrack-internal.wpt"});
  EXPECT_EQ(run.exit_code, GetParam().exit_code);
  EXPECT_EQ(run.report, GetParam().output);
  // A failure gives exit code 1 and one "failure: " line carrying the message with its line
  // number.
  if (GetParam().exit_code == 0) {
    EXPECT_EQ(run.outputs,
              (std::map<std::string, std::string>{{"xctrack-internal.txt", std::string(GetParam().written)}}));
  } else {
    EXPECT_EQ(run.outputs, (std::map<std::string, std::string>{})) << "a failed run leaves no list";
  }
}
INSTANTIATE_TEST_SUITE_P(Table, ExportDriverTest, testing::ValuesIn(kDriverCases));

// Through the driver, a reported point neither changes the exit code nor stops the later blocks
// from being written.
TEST(TxtToXCTrack, DriverPrintsTheReportLineAndEndsNormally) {
  const test::OperationResult run = test::RunDriverOperation("2", "Bad <x>\r\n46,1 7,6\r\n\r\nGood\r\n1 2\r\n");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.report, "error coordenades:  Bad <x>\r\n");
  EXPECT_EQ(run.Output("pts.wpt"), std::string(kGeoHeader) + "Good    N 01 0 00.00    E 002 0 00.00   0  \r\n");
}

}  // namespace
}  // namespace vexil
