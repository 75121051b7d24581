// Operation 5: the LK8000 waypoint file.
#include "convert/lk8000.h"

#include <gtest/gtest.h>

#include "support/lk8000_reader_rules.h"
#include "support/name_rules.h"
#include "support/run_operation.h"
#include "support/test_files.h"
#include "support/waypoint_headers.h"

namespace vexil {
namespace {

using test::kGeoHeader;
using test::kLk8000Header;

// The LK8000 file operation 5 writes for `input`, which must report nothing.
std::string Lk8000FileOf(std::string_view input) {
  const test::OperationResult result = test::RunOperation(kTxtToLK8000, input);
  EXPECT_EQ(result.report, "");
  return result.Output("pts_lk8.wpt");
}

TEST(TxtToLK8000, WritesOnlyTheHeaderForAListWithoutBlocks) {
  EXPECT_EQ(Lk8000FileOf(""), kLk8000Header);
}

// Points whose coordinates are no numbers: reported by their name lines, no record.
struct ReportedCase { std::string_view input, report; };
constexpr ReportedCase kReportedCases[] = {
    {"\r\n\r\n:title only\r\n", "error coordenades:  "},
    {"P\r\n-33.9 18,4\r\nx\r\n", "error coordenades:  P"},
    {" P \r\n  0   abc  \r\nx\r\n", "error coordenades:   P "},
    {"P\r\n\r\nx\r\n", "error coordenades:  P"},
    // A name that would be empty: LK8000 would read "A" as the name and drop the line.
    {"<N NW>\r\n1 2\r\nx\r\n", "error coordenades:  <N NW>"},
    {" <N NW>\t \r\n1 2\r\n\r\n", "error coordenades:   <N NW>\t "},
    {":T\r\n\r\n1 2\r\nx\r\n", "error coordenades:  "},
    {"<N>\r\nabc\r\nx\r\n", "error coordenades:  <N>"},  // one report for both faults
};
class Lk8000ReportedTest : public testing::TestWithParam<ReportedCase> {};
TEST_P(Lk8000ReportedTest, ReportsAndWritesNoRecord) {
  const test::OperationResult result = test::RunOperation(kTxtToLK8000, GetParam().input);
  EXPECT_EQ(result.Output("pts_lk8.wpt"), kLk8000Header);
  EXPECT_EQ(result.report, std::string(GetParam().report) + "\r\n");
}
INSTANTIATE_TEST_SUITE_P(Table, Lk8000ReportedTest, testing::ValuesIn(kReportedCases));

// One block: name line, coordinate line, comment; the whole "W " line it gives, which
// LK8000 loads.
struct BlockCase { std::string_view name_line, coord_line, comment, record; };
const BlockCase kBlockCases[] = {
    {"\xD5\xF0\xE5\xE1\xE5\xF2 \xF1\xE5\xE2\xE5\xF0\xED\xFB\xE9 <\xD1 \xD1\xC7>", "46.123456 7.654321",
     "\xD1\xF2\xE0\xF0\xF2, \xE7\xE0\xEF\xE0\xE4",
     "W Khrebet_severnyy A 46.123456\xBAN 07.654321\xBA" "E 27-MAR-62 00:00:00 0.000000 Start, zapad"},
    // An empty comment is written as the name.
    {"\xCF\xEE\xE4\xFA\xB8\xEC  \xF3 \xF0\xE5\xEA\xE8", "1 2", "",
     "W Pod'yom__u_reki A 01.000000\xBAN 02.000000\xBA" "E 27-MAR-62 00:00:00 0.000000 Pod'yom__u_reki"},
    {"\xD9\xC8", "1 2", "   ", "W ShchI A 01.000000\xBAN 02.000000\xBA" "E 27-MAR-62 00:00:00 0.000000 ShchI"},
    {"\xC3\xEE\xF0\xE0", "1 2", "", "W Gora A 01.000000\xBAN 02.000000\xBA" "E 27-MAR-62 00:00:00 0.000000 Gora"},
    // Lines shorter than 65 bytes get zeros in the altitude, seven at most.
    {"\xA8\xEB\xEA\xE0", "1 2", "x", "W Yolka A 01.000000\xBAN 02.000000\xBA" "E 27-MAR-62 00:00:00 0.00000000 x"},
    {"\xCA\xE8\xBF\xE2 \xB9" "5", "1 2", "x",
     "W Ki\xBFv_\xB9" "5 A 01.000000\xBAN 02.000000\xBA" "E 27-MAR-62 00:00:00 0.000000 x"},
    {"P", "46.1\t7.6", "x", "W P A 46.100000\xBAN 07.600000\xBA" "E 27-MAR-62 00:00:00 0.000000000000 x"},
    {"P", "46.123456, 7.654321", "x",
     "W P A 46.123456\xBAN 07.654321\xBA" "E 27-MAR-62 00:00:00 0.000000000000 x"},
    {"P", "0 0", "x", "W P A 00.000000\xBAN 00.000000\xBA" "E 27-MAR-62 00:00:00 0.000000000000 x"},
    // The zeros follow the coordinates as written: no "-" for a value that rounds to
    // zero, a third digit for one that rounds up to 100.
    {"P", "-0.0000004 -99.9999996", "x",
     "W P A 00.000000\xBAN -100.000000\xBA" "E 27-MAR-62 00:00:00 0.0000000000 x"},
    {"  a\tb  c  ", "1 2", "x", "W a\tb__c A 01.000000\xBAN 02.000000\xBA" "E 27-MAR-62 00:00:00 0.0000000 x"},
    // 65 bytes already.
    {"P", "1 2", "a,  b\tc", "W P A 01.000000\xBAN 02.000000\xBA" "E 27-MAR-62 00:00:00 0.000000 a,  b\tc"},
    {"P", "1 2", "  \xCE\xE1\xFA\xE5\xE7\xE4 \xF1\xEB\xE5\xE2\xE0  ",
     "W P A 01.000000\xBAN 02.000000\xBA" "E 27-MAR-62 00:00:00 0.000000 Ob'ezd sleva"},
    // The values read, six decimals, a minus sign for south and west.
    {"P", "-33.9 -70.25", "Start", "W P A -33.900000\xBAN -70.250000\xBA" "E 27-MAR-62 00:00:00 0.000000 Start"},
    {"P", "+46.12345678 7.65432149", "Start on the ridge",
     "W P A 46.123457\xBAN 07.654321\xBA" "E 27-MAR-62 00:00:00 0.000000 Start on the ridge"},
    {"P", "90 -180", "Start on the ridge",
     "W P A 90.000000\xBAN -180.000000\xBA" "E 27-MAR-62 00:00:00 0.000000 Start on the ridge"},
    {"P", "1e1 .5", "Start on the ridge",
     "W P A 10.000000\xBAN 00.500000\xBA" "E 27-MAR-62 00:00:00 0.000000 Start on the ridge"},
};
class Lk8000BlockTest : public testing::TestWithParam<BlockCase> {};
TEST_P(Lk8000BlockTest, WritesTheRecord) {
  const std::string input = std::string(GetParam().name_line) + "\r\n" + std::string(GetParam().coord_line) +
                            "\r\n" + std::string(GetParam().comment) + "\r\n";
  EXPECT_EQ(Lk8000FileOf(input), std::string(kLk8000Header) + std::string(GetParam().record) + "\r\n");
  EXPECT_TRUE(test::Lk8000Loads(GetParam().record));
}
INSTANTIATE_TEST_SUITE_P(Table, Lk8000BlockTest, testing::ValuesIn(kBlockCases));

// A comment is cut to its first 499 bytes, after transliteration.
TEST(TxtToLK8000, CutsTheCommentTo499Bytes) {
  const std::string head = "W P A 01.000000\xBAN 02.000000\xBA" "E 27-MAR-62 00:00:00 0.000000 ";
  EXPECT_EQ(Lk8000FileOf("P\r\n1 2\r\n" + std::string(600, 'c') + "\r\n"),
            std::string(kLk8000Header) + head + std::string(499, 'c') + "\r\n");
  std::string shch;
  for (int i = 0; i < 124; ++i) shch += "shch";
  EXPECT_EQ(Lk8000FileOf("P\r\n1 2\r\n" + std::string(200, '\xF9') + "\r\n"),
            std::string(kLk8000Header) + head + shch + "shc\r\n");
  // A name that stands for the empty comment is cut there, not in its own field.
  const std::string name = "N" + std::string(600, '\xF9');
  std::string latin = "N";
  for (int i = 0; i < 600; ++i) latin += "shch";
  EXPECT_EQ(Lk8000FileOf(name + "\r\n1 2\r\n\r\n"),
            std::string(kLk8000Header) + "W " + latin + " A 01.000000\xBAN 02.000000\xBA" "E 27-MAR-62 00:00:00 0.000000 " +
                latin.substr(0, 499) + "\r\n");
  const std::string kept = Lk8000FileOf("P\r\n1 2\r\n" + std::string(499, 'c') + "  \r\n");
  EXPECT_EQ(kept, std::string(kLk8000Header) + head + std::string(499, 'c') + "\r\n");
  EXPECT_EQ(test::Lk8000DroppedLines(kept), std::vector<std::string>{});
}

TEST(TxtToLK8000, WritesEveryBlockInOrderAndDropsTitlesAndFurtherComments) {
  const std::string output = Lk8000FileOf(":T\r\nA\r\n1 2\r\nfirst\r\nsecond\r\n\r\n\r\n:U\r\n:V\r\nB\r\n0 0\r\n");
  EXPECT_EQ(output, std::string(kLk8000Header) +
                        "W A A 01.000000\xBAN 02.000000\xBA" "E 27-MAR-62 00:00:00 0.00000000 first\r\n"
                        "W B A 00.000000\xBAN 00.000000\xBA" "E 27-MAR-62 00:00:00 0.000000000000 B\r\n");
  EXPECT_TRUE(test::Lk8000DroppedLines(output).empty());
}

TEST(TxtToLK8000, UsesTheNameRuleItIsGiven) {
  // A name with blanks does not load; the engine's and the console's rules turn them into "_".
  const test::OperationResult result = test::RunRoutine(
      kTxtToLK8000, " a b <x> \r\n1 2\r\n",
      [](LineReader& in, LineWriter& out, UserChannel& channel) { cvTxtToLK8000(in, out, channel, test::BracketName); });
  EXPECT_EQ(result.Output("pts_lk8.wpt"),
            std::string(kLk8000Header) +
                "W [ a b <x> ] A 01.000000\xBAN 02.000000\xBA" "E 27-MAR-62 00:00:00 0.000000 [ a b <x> ]\r\n");
  EXPECT_EQ(result.report, "");
}

// The example list through both programs: five records, each one LK8000 loads; the last
// point, which has no comment, carries its name as the comment.
TEST(TxtToLK8000, TheExampleListGivesFiveRecordsThatLK8000Loads) {
  const std::string example = test::ReadFile(std::string(VEXIL_EXAMPLES_DIR) + "/points.txt");
  for (const test::OperationResult& run :
       {test::RunDriverOperation("5", example), test::RunConsoleProgram("5", example)}) {
    ASSERT_EQ(run.exit_code, 0) << run.report;
    const std::string written = run.Output("pts_lk8.wpt");
    std::size_t records = 0;
    for (std::size_t at = written.find("\r\nW "); at != std::string::npos; at = written.find("\r\nW ", at + 1))
      ++records;
    EXPECT_EQ(records, 5u) << run.report;
    EXPECT_EQ(test::Lk8000DroppedLines(written), std::vector<std::string>{}) << run.report;
    EXPECT_TRUE(written.ends_with("\r\nW Posadochnaya_ploshchadka_Kirn A 46.621200\xBAN 07.660100\xBA"
                                  "E 27-MAR-62 00:00:00 0.000000 Posadochnaya_ploshchadka_Kirn\r\n"))
        << run.report;
  }
}

// The lines of a console screen that report a point, each with its line end.
std::string ReportLines(std::string_view screen) {
  std::string lines;
  for (std::size_t at = screen.find("error coordenades:  "); at != std::string_view::npos;
       at = screen.find("error coordenades:  ", at + 1))
    lines += screen.substr(at, screen.find("\r\n", at) + 2 - at);
  return lines;
}

// XCTrack and LK8000 read the first word of a record without a name as its name and lose
// the point. The list's first name line is only its filter group, its second blank after
// a title: the window's engine reports both and writes only the named point; the console
// keeps the group in the name, so it writes that point and reports only the blank one.
// Every LK8000 line loads.
TEST(TxtToLK8000, BothProgramsReportAndSkipAPointWithoutAName) {
  constexpr std::string_view kList =
      "<N NW>\r\n46.25 7.75\r\nfirst\r\n\r\n"
      ": Title\r\n   \r\n46.75 7.5\r\nsecond\r\n\r\n"
      "Ridge north\r\n46.5 7.25\r\nthird\r\n";
  const std::string lk8_ridge =
      "W Ridge_north A 46.500000\xBAN 07.250000\xBA" "E 27-MAR-62 00:00:00 0.000000 third\r\n";
  const std::string geo_ridge = "Ridge_north    N 46 30 00.00    E 007 15 00.00   0  third\r\n";
  const struct {
    std::string op, file, engine, console;
  } kRuns[] = {
      {"5", "pts_lk8.wpt", std::string(kLk8000Header) + lk8_ridge,
       std::string(kLk8000Header) + "W <N_NW> A 46.250000\xBAN 07.750000\xBA" "E 27-MAR-62 00:00:00 0.000000 first\r\n" +
           lk8_ridge},
      {"2", "pts.wpt", std::string(kGeoHeader) + geo_ridge,
       std::string(kGeoHeader) + "<N_NW>    N 46 15 00.00    E 007 45 00.00   0  first\r\n" + geo_ridge},
  };
  for (const auto& run : kRuns) {
    const test::OperationResult engine = test::RunDriverOperation(run.op, kList);
    const test::OperationResult console = test::RunConsoleProgram(run.op, kList);
    ASSERT_EQ(engine.exit_code, 0);
    ASSERT_EQ(console.exit_code, 0);
    EXPECT_EQ(engine.report, "error coordenades:  <N NW>\r\nerror coordenades:     \r\n") << run.op;
    EXPECT_EQ(ReportLines(console.report), "error coordenades:     \r\n") << run.op;
    const std::string engine_file = engine.Output(run.file);
    const std::string console_file = console.Output(run.file);
    EXPECT_EQ(engine_file, run.engine);
    EXPECT_EQ(console_file, run.console);
    if (run.op == "5") {
      EXPECT_EQ(test::Lk8000DroppedLines(engine_file), std::vector<std::string>{});
      EXPECT_EQ(test::Lk8000DroppedLines(console_file), std::vector<std::string>{});
    }
  }
}

}  // namespace
}  // namespace vexil
