// The console's operations 1, 2, 3 and 5 through a whole run: the files they write and
// the screen text around them, byte for byte.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/lk8000_reader_rules.h"
#include "support/run_console.h"
#include "support/waypoint_headers.h"
#include "tests/console/console_screen.h"

namespace vexil {
namespace {

using test::BeginScreen;
using test::kEndScreen;
using test::kGeoHeader;
using test::kHeadScreen;
using test::kLk8000Header;
using test::kOziHeader;

// The records of an XCTrack export and the list they give.
constexpr std::string_view kExportRecords =
    "Ridge_north    N 46 7 24.44    E 007 39 15.56   0  Takeoff west\r\n"
    "\xD0\x93\xD0\xBE\xD1\x80\xD0\xB0 S 43 30 0 W 42 15 0 1200 "
    "\xD0\xB2\xD0\xB5\xD1\x80\xD1\x88\xD0\xB8\xD0\xBD\xD0\xB0\r\n";  // Гора ... вершина
const std::string kExport = std::string(kGeoHeader) + std::string(kExportRecords);
constexpr std::string_view kExportAsText =
    "Ridge_north\r\n46.123456 07.654322\r\nTakeoff west\r\n\r\n"
    "\xC3\xEE\xF0\xE0\r\n-43.500000 -42.250000\r\n\xE2\xE5\xF0\xF8\xE8\xED\xE0\r\n\r\n";

// One run of an operation on an input of its own in a fresh folder.
struct WholeRunCase {
  std::string_view name;
  std::string in_name;  // below the folder; a folder in it is made first
  std::string input;
  std::string op;
  std::string out_name;
  std::string reports;  // printed between the begin block and the end line
  std::string output;   // the bytes written; none may be left when the run fails
  std::string failure = "";  // the failure that ends the run in place of the end line
  std::string earlier = "";  // an output of that name there before the run
};

void PrintTo(const WholeRunCase& c, std::ostream* os) { *os << c.name; }

const WholeRunCase kWholeRunCases[] = {
    // Operation 2 deletes pairs of blanks from the name and keeps the bracket group.
    {"XCTrackDeletesPairsOfBlanksAndReportsBadPoints", "pts.txt",
     ": Alps\r\n"
     "  Ridge    north  \r\n46.123456 7.654321\r\nTakeoff west, landing by the river\r\n"
     "second comment\r\n\r\n"
     "Ridge  north\r\n46 7.654321\r\n\r\n"
     "Ridge <S SW>\r\n5.5 151.2\r\n  grass  \r\n\r\n"
     "\xC3\xEE\xF0\xE0 <\xDE>\r\nabc def\r\n\r\n"              // Гора <Ю>
     "Zero\r\n0 7.6\r\n\r\n"
     "\xDD\xEB\xFC\xE1\xF0\xF3\xF1   \xDE\r\n46 7.654321\r\n\r\n"  // Эльбрус   Ю
     "Last\r\n-33.5 -70.25",
     "2", "pts.wpt", "error coordenades:  \xD0\x93\xD0\xBE\xD1\x80\xD0\xB0 <\xD0\xAE>\r\n",
     std::string(kGeoHeader) +
         "Ridgenorth    N 46 7 24.44    E 007 39 15.56   0  Takeoff west, landing by the river\r\n"
         "Ridgenorth    N 46 0 00.00    E 007 39 15.56   0  \r\n"
         "Ridge_<S_SW>    N 05 30 00.00    E 151 11 60.00   0  grass\r\n"
         "\xD0\xAD\xD0\xBB\xD1\x8C\xD0\xB1\xD1\x80\xD1\x83\xD1\x81_\xD0\xAE"
         "    N 46 0 00.00    E 007 39 15.56   0  \r\n"
         "Last    S 33 30 00.00    W 070 15 00.00   0  \r\n"},
    {"XCTrackOfAListWithoutPoints", "pts.txt", "\r\n   \r\n", "2", "pts.wpt", "", std::string(kGeoHeader)},
    // Whole degrees beyond the 32-bit range are out of range: reported, and the run goes on.
    {"XCTrackReportsAndSkipsDegreesOutOfRange", "pts.txt",
     "Fine\r\n46 7\r\n\r\nFar\r\n1e10 7\r\n\r\nAfter\r\n46 7\r\n", "2", "pts.wpt",
     "error coordenades:  Far\r\n",
     std::string(kGeoHeader) + "Fine    N 46 0 00.00    E 007 0 00.00   0  \r\n"
                               "After    N 46 0 00.00    E 007 0 00.00   0  \r\n"},
    // A dot in a folder name is no extension.
    {"XCTrackBesideAnInputWithoutExtension", "pts.old/alps", "", "2", "pts.old/alps.wpt", "",
     std::string(kGeoHeader)},
    {"LK8000OnlyTrimsTheNameAndTransliterates", "pts.txt",
     "  \xC3\xEE\xF0\xE0 <\xDE>  \r\n43.1 42.5\r\n \xD1\xF2\xE0\xF0\xF2 \r\n\r\n"  // Гора <Ю>, Старт
     "Ridge <S SW>\r\n 46.1   7.6 \r\n\r\n"
     "Two  blanks\r\nabc\r\n",
     "5", "pts_lk8.wpt", "error coordenades:  Two  blanks\r\n",
     std::string(kLk8000Header) +
         "W Gora_<Yu> A 43.100000\xBAN 42.500000\xBA" "E 27-MAR-62 00:00:00 0.000000 Start\r\n"
         "W Ridge_<S_SW> A 46.100000\xBAN 07.600000\xBA" "E 27-MAR-62 00:00:00 0.000000 Ridge_<S_SW>\r\n"},
    {"LK8000OfAListWithoutPoints", "pts.txt", "", "5", "pts_lk8.wpt", "", std::string(kLk8000Header)},
    {"LK8000BesideAnInputWithoutExtension", "pts.old/alps", "", "5", "pts.old/alps_lk8.wpt", "",
     std::string(kLk8000Header)},
    // Operation 3 writes the name and the comment as read.
    {"NavitelWritesNameAndCommentAsRead", "pts.txt",
     "  Ridge <S>\r\n46.1 7.6\r\ngrass  slope 20\r\n\r\n"
     "Tail  \r\n 1.5  2.5 \r\n",
     "3", "pts_nav.wpt", "",
     std::string(kOziHeader) +
         "-1,  Ridge <S>,46.1,7.6, , 0, 1, 3, 0, 65535,grass  slope 20, 0, 0, 0.00000, -777\r\n"
         "-1,Tail  ,1.5,2.5, , 0, 1, 3, 0, 65535,, 0, 0, 0.00000, -777\r\n"},
    // Commas become blanks, and Windows-1251 bytes pass unchanged.
    {"NavitelTurnsCommasIntoBlanksAndKeepsBytes", "pts.txt", "\xC3\xEE\xF0\xE0, \xDE\r\n43.1 42.5\r\na,b\r\n",
     "3", "pts_nav.wpt", "",
     std::string(kOziHeader) +
         "-1,\xC3\xEE\xF0\xE0  \xDE,43.1,42.5, , 0, 1, 3, 0, 65535,a b, 0, 0, 0.00000, -777\r\n"},
    {"NavitelOfAnEmptyList", "pts.txt", "", "3", "pts_nav.wpt", "", std::string(kOziHeader)},
    {"NavitelOfAListOfEmptyLines", "pts.txt", "\r\n  \r\n\r\n", "3", "pts_nav.wpt", "",
     std::string(kOziHeader)},
    {"NavitelReplacesAnExistingOutput", "pts.txt", "", "3", "pts_nav.wpt", "", std::string(kOziHeader), "",
     std::string(10000, 'x')},
    // Names are UTF-8 as typed and shown exactly so; the files open under them.
    {"NavitelUnderACyrillicName", "\xD1\x82\xD0\xBE\xD1\x87\xD0\xBA\xD0\xB8.txt", "", "3",
     "\xD1\x82\xD0\xBE\xD1\x87\xD0\xBA\xD0\xB8_nav.wpt", "", std::string(kOziHeader)},
    {"ExportToTxt", "xctrack-internal.wpt", kExport, "1", "xctrack-internal.txt", "",
     std::string(kExportAsText)},
    // Empty lines after the last record, between records or in place of every record are
    // no records: the run converts the rest and ends normally.
    {"ExportEndingWithAnEmptyLine", "xctrack-internal.wpt", kExport + "\r\n", "1", "xctrack-internal.txt", "",
     std::string(kExportAsText)},
    {"ExportEndingWithEmptyAndBlankLines", "xctrack-internal.wpt", kExport + "\r\n\r\n  \r\n", "1",
     "xctrack-internal.txt", "", std::string(kExportAsText)},
    {"ExportWithBlankLinesAfterTheHeader", "xctrack-internal.wpt",
     std::string(kGeoHeader) + "\r\n \t\r\n" + std::string(kExportRecords), "1", "xctrack-internal.txt", "",
     std::string(kExportAsText)},
    {"ExportOfTheHeaderAlone", "xctrack-internal.wpt", std::string(kGeoHeader), "1", "xctrack-internal.txt", "", ""},
    // A field that is no number ends the run with the failure, which names the line.
    {"ExportFailureNamesItsLine", "xctrack-internal.wpt", kExport + "\r\nB N 1 0 0 E 2 0\r\n", "1",
     "xctrack-internal.txt", "", "",
     "Conversion error: '' is not a valid floating point value in line 5"},
};

class ConsoleWholeRunTest : public testing::TestWithParam<WholeRunCase> {};
TEST_P(ConsoleWholeRunTest, PrintsAndWritesTheExpectedBytes) {
  const WholeRunCase& c = GetParam();
  test::RunSetUp set_up{.input_name = c.in_name};
  if (!c.earlier.empty()) set_up.files[c.out_name] = c.earlier;
  const test::OperationResult run = test::RunConsoleOperation(c.op, c.input, set_up);
  EXPECT_EQ(run.report, kHeadScreen + BeginScreen("DIR/" + c.in_name, "DIR/" + c.out_name) + c.reports +
                            (c.failure.empty() ? kEndScreen : test::FailureScreen(c.failure)));
  EXPECT_EQ(run.exit_code, c.failure.empty() ? 0 : 1);
  std::map<std::string, std::string> outputs;
  if (c.failure.empty()) {
    outputs[c.out_name] = c.output;
    if (c.out_name.ends_with("_lk8.wpt")) {
      EXPECT_EQ(test::Lk8000DroppedLines(run.Output(c.out_name)), std::vector<std::string>{}) << "LK8000 drops these";
    }
  } else if (!c.earlier.empty()) {
    outputs[c.out_name] = c.earlier;
  }
  EXPECT_EQ(run.outputs, outputs) << "a failed run leaves no output, and no run a file of its own";
}
INSTANTIATE_TEST_SUITE_P(Table, ConsoleWholeRunTest, testing::ValuesIn(kWholeRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One point of operation 3: its name, coordinate and comment lines, and its record (none
// for a point that is reported).
struct NavitelCase { std::string_view name, coords, comment, record; };
constexpr NavitelCase kNavitelCases[] = {
    // As read: blanks and the bracket group stay in the name and the comment.
    {"  Ridge <S>", "46.1 7.6", "grass  slope 20",
     "-1,  Ridge <S>,46.1,7.6, , 0, 1, 3, 0, 65535,grass  slope 20, 0, 0, 0.00000, -777"},
    // Every comma one blank, beside blanks and other commas alike.
    {"Hut, north <N,NW> ", " 46.2   7.7 ", "Start, west,, side ",
     "-1,Hut  north <N NW> ,46.2,7.7, , 0, 1, 3, 0, 65535,Start  west   side , 0, 0, 0.00000, -777"},
    {",", "1 2", ",",
     "-1, ,1,2, , 0, 1, 3, 0, 65535, , 0, 0, 0.00000, -777"},
    // No comment line: an empty description.
    {"A,B", "abc", "", ""},  // coordinates that are no numbers: reported, no record
    // Cyrillic bytes pass unchanged: Гора, Старт
    {"\xC3\xEE\xF0\xE0,1", "43.1 42.5", "\xD1\xF2\xE0\xF0\xF2,",
     "-1,\xC3\xEE\xF0\xE0 1,43.1,42.5, , 0, 1, 3, 0, 65535,\xD1\xF2\xE0\xF0\xF2 , 0, 0, 0.00000, -777"},
};

TEST(ConsoleNavitel, WritesNameAndCommentAsReadWithCommasAsBlanks) {
  std::string input;
  std::string expected(test::kOziHeader);
  std::string reports;
  for (const NavitelCase& c : kNavitelCases) {
    input += std::string(c.name) + "\r\n" + std::string(c.coords) + "\r\n" + std::string(c.comment) + "\r\n\r\n";
    if (c.record.empty()) reports += "error coordenades:  " + std::string(c.name) + "\r\n";
    else expected += std::string(c.record) + "\r\n";
  }
  const test::OperationResult run = test::RunConsoleOperation("3", input);
  EXPECT_EQ(run.report, kHeadScreen + BeginScreen("DIR/pts.txt", "DIR/pts_nav.wpt") + reports + kEndScreen);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.outputs, (std::map<std::string, std::string>{{"pts_nav.wpt", expected}}));
}

}  // namespace
}  // namespace vexil
