// The console's operations 1, 2, 3 and 5 through a whole run: the files they write and
// the screen text around them, byte for byte.
#include <gtest/gtest.h>

#include <sstream>

#include "console/console_run.h"
#include "support/lk8000_reader_rules.h"
#include "support/test_files.h"
#include "support/waypoint_headers.h"
#include "tests/console/console_screen.h"

namespace vexil {
namespace {

using test::BeginScreen;
using test::kEndScreen;
using test::kHeadScreen;

struct RunOutcome {
  std::string screen;
  int exit_code = -1;
};

RunOutcome RunConsole(const std::string& in_name, const std::string& op) {
  std::ostringstream out;
  std::istringstream in("");
  RunOutcome outcome;
  outcome.exit_code = ConsoleMain({in_name, op}, out, in);
  outcome.screen = out.str();
  return outcome;
}

TEST(ConsoleXCTrack, WritesNamesWithPairsOfBlanksDeletedAndReportsBadPoints) {
  test::TempDir dir;
  const std::string pts = dir.File("pts.txt");
  test::WriteFile(pts,
                  ": Alps\r\n"
                  "  Ridge    north  \r\n46.123456 7.654321\r\nTakeoff west, landing by the river\r\n"
                  "second comment\r\n\r\n"
                  "Ridge  north\r\n46 7.654321\r\n\r\n"
                  "Ridge <S SW>\r\n5.5 151.2\r\n  grass  \r\n\r\n"
                  "\xC3\xEE\xF0\xE0 <\xDE>\r\nabc def\r\n\r\n"              // Гора <Ю>
                  "Zero\r\n0 7.6\r\n\r\n"
                  "\xDD\xEB\xFC\xE1\xF0\xF3\xF1   \xDE\r\n46 7.654321\r\n\r\n"  // Эльбрус   Ю
                  "Last\r\n-33.5 -70.25");
  const RunOutcome run = RunConsole(pts, "2");
  EXPECT_EQ(run.screen, kHeadScreen + BeginScreen(pts, dir.File("pts.wpt")) +
                            "error coordenades:  \xD0\x93\xD0\xBE\xD1\x80\xD0\xB0 <\xD0\xAE>\r\n" + kEndScreen);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(test::ReadFile(dir.File("pts.wpt")),
            "$FormatGEO\r\n"
            "Ridgenorth    N 46 7 24.44    E 007 39 15.56   0  Takeoff west, landing by the river\r\n"
            "Ridgenorth    N 46 0 00.00    E 007 39 15.56   0  \r\n"
            "Ridge_<S_SW>    N 05 30 00.00    E 151 11 60.00   0  grass\r\n"
            "\xD0\xAD\xD0\xBB\xD1\x8C\xD0\xB1\xD1\x80\xD1\x83\xD1\x81_\xD0\xAE"
            "    N 46 0 00.00    E 007 39 15.56   0  \r\n"
            "Last    S 33 30 00.00    W 070 15 00.00   0  \r\n");
}

TEST(ConsoleXCTrack, AnInputWithoutPointsGivesTheHeaderLine) {
  test::TempDir dir;
  const std::string pts = dir.File("pts.txt");
  test::WriteFile(pts, "\r\n   \r\n");
  EXPECT_EQ(RunConsole(pts, "2").exit_code, 0);
  EXPECT_EQ(test::ReadFile(dir.File("pts.wpt")), "$FormatGEO\r\n");
}

// Whole degrees beyond the 32-bit range are out of range: reported, and the run goes on.
TEST(ConsoleXCTrack, DegreesOutOfRangeAreReportedAndSkipped) {
  test::TempDir dir;
  const std::string pts = dir.File("pts.txt");
  test::WriteFile(pts, "Fine\r\n46 7\r\n\r\nFar\r\n1e10 7\r\n\r\nAfter\r\n46 7\r\n");
  const RunOutcome run = RunConsole(pts, "2");
  EXPECT_EQ(run.screen, kHeadScreen + BeginScreen(pts, dir.File("pts.wpt")) + "error coordenades:  Far\r\n" +
                            kEndScreen);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(test::ReadFile(dir.File("pts.wpt")),
            "$FormatGEO\r\nFine    N 46 0 00.00    E 007 0 00.00   0  \r\n"
            "After    N 46 0 00.00    E 007 0 00.00   0  \r\n");
}

TEST(ConsoleLK8000, OnlyTrimsTheNameAndTransliterates) {
  test::TempDir dir;
  const std::string pts = dir.File("pts.txt");
  test::WriteFile(pts,
                  "  \xC3\xEE\xF0\xE0 <\xDE>  \r\n43.1 42.5\r\n \xD1\xF2\xE0\xF0\xF2 \r\n\r\n"  // Гора <Ю>, Старт
                  "Ridge <S SW>\r\n 46.1   7.6 \r\n\r\n"
                  "Two  blanks\r\nabc\r\n");
  const RunOutcome run = RunConsole(pts, "5");
  EXPECT_EQ(run.screen, kHeadScreen + BeginScreen(pts, dir.File("pts_lk8.wpt")) +
                            "error coordenades:  Two  blanks\r\n" + kEndScreen);
  EXPECT_EQ(run.exit_code, 0);
  const std::string written = test::ReadFile(dir.File("pts_lk8.wpt"));
  EXPECT_EQ(written,
            "G  WGS 84\r\nU  1\r\n"
            "W Gora_<Yu> A 43.100000\xBAN 42.500000\xBA" "E 27-MAR-62 00:00:00 0.000000 Start\r\n"
            "W Ridge_<S_SW> A 46.100000\xBAN 07.600000\xBA" "E 27-MAR-62 00:00:00 0.000000 Ridge_<S_SW>\r\n");
  EXPECT_EQ(test::Lk8000DroppedLines(written), std::vector<std::string>{});
}

TEST(ConsoleLK8000, AnInputWithoutPointsGivesTheHeaderLines) {
  test::TempDir dir;
  const std::string pts = dir.File("pts.txt");
  test::WriteFile(pts, "");
  EXPECT_EQ(RunConsole(pts, "5").exit_code, 0);
  EXPECT_EQ(test::ReadFile(dir.File("pts_lk8.wpt")), "G  WGS 84\r\nU  1\r\n");
}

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
  test::TempDir dir;
  const std::string pts = dir.File("pts.txt");
  std::string input;
  std::string expected(test::kOziHeader);
  std::string reports;
  for (const NavitelCase& c : kNavitelCases) {
    input += std::string(c.name) + "\r\n" + std::string(c.coords) + "\r\n" + std::string(c.comment) + "\r\n\r\n";
    if (c.record.empty()) reports += "error coordenades:  " + std::string(c.name) + "\r\n";
    else expected += std::string(c.record) + "\r\n";
  }
  test::WriteFile(pts, input);
  const RunOutcome run = RunConsole(pts, "3");
  EXPECT_EQ(run.screen, kHeadScreen + BeginScreen(pts, dir.File("pts_nav.wpt")) + reports + kEndScreen);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(test::ReadFile(dir.File("pts_nav.wpt")), expected);
}

constexpr std::string_view kExport =
    "$FormatGEO\r\n"
    "Ridge_north    N 46 7 24.44    E 007 39 15.56   0  Takeoff west\r\n"
    "\xD0\x93\xD0\xBE\xD1\x80\xD0\xB0 S 43 30 0 W 42 15 0 1200 "
    "\xD0\xB2\xD0\xB5\xD1\x80\xD1\x88\xD0\xB8\xD0\xBD\xD0\xB0\r\n";  // Гора ... вершина
constexpr std::string_view kExportAsText =
    "Ridge_north\r\n46.123456 07.654322\r\nTakeoff west\r\n\r\n"
    "\xC3\xEE\xF0\xE0\r\n-43.500000 -42.250000\r\n\xE2\xE5\xF0\xF8\xE8\xED\xE0\r\n\r\n";

TEST(ConsoleXCTrackToTxt, ConvertsTheExport) {
  test::TempDir dir;
  const std::string wpt = dir.File("xctrack-internal.wpt");
  test::WriteFile(wpt, kExport);
  const RunOutcome run = RunConsole(wpt, "1");
  EXPECT_EQ(run.screen,
            kHeadScreen + BeginScreen(wpt, dir.File("xctrack-internal.txt")) + kEndScreen);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(test::ReadFile(dir.File("xctrack-internal.txt")), kExportAsText);
}

// Empty lines after the last record, between records or in place of every record are
// no records: the run converts the rest and ends normally.
TEST(ConsoleXCTrackToTxt, EmptyLinesAreSkipped) {
  test::TempDir dir;
  const std::string wpt = dir.File("xctrack-internal.wpt");
  std::string between(kExport);
  between.insert(between.find("\r\n") + 2, "\r\n \t\r\n");
  for (const auto& [input, written] :
       {std::pair{std::string(kExport) + "\r\n", std::string(kExportAsText)},
        std::pair{std::string(kExport) + "\r\n\r\n  \r\n", std::string(kExportAsText)},
        std::pair{between, std::string(kExportAsText)},
        std::pair{std::string("$FormatGEO\r\n"), std::string()}}) {
    test::WriteFile(wpt, input);
    const RunOutcome run = RunConsole(wpt, "1");
    EXPECT_EQ(run.screen, kHeadScreen + BeginScreen(wpt, dir.File("xctrack-internal.txt")) + kEndScreen);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(test::ReadFile(dir.File("xctrack-internal.txt")), written);
  }
}

// A field that is no number ends the run with the failure, which names the line.
TEST(ConsoleXCTrackToTxt, AFailureNamesItsLine) {
  test::TempDir dir;
  const std::string wpt = dir.File("xctrack-internal.wpt");
  test::WriteFile(wpt, std::string(kExport) + "\r\nB N 1 0 0 E 2 0\r\n");
  const RunOutcome run = RunConsole(wpt, "1");
  EXPECT_EQ(run.screen, kHeadScreen + BeginScreen(wpt, dir.File("xctrack-internal.txt")) +
                            test::FailureScreen("Conversion error: '' is not a valid floating point value in line 5"));
  EXPECT_EQ(run.exit_code, 1);
}

}  // namespace
}  // namespace vexil
