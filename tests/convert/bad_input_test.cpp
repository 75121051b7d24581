// Hostile inputs through the whole program (convert-driver runs the window's engine):
// one row per input, with what the user gets. Nothing crashes or hangs, the expected
// failures name their file or text, no file that was there before the run changes, and
// a failed run leaves no output of its own.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "support/bad_input.h"
#include "support/test_files.h"

namespace vexil::test {
namespace {

// The 100 MB line as a name line with the coordinate line `coords` after it: the name
// is trimmed, loses its commas, and its runs of blanks become one; the blank of the last
// comma stays.
std::string LongLineOutput() {
  std::string out(kOziHeader);
  out.reserve(2 * kLongLineRepeats + 200);
  out += "-1,";
  for (std::size_t i = 0; i < kLongLineRepeats; ++i) out += "a ";  // trimmed before the commas go
  out += ",46.1,7.6, , 0, 1, 3, 0, 65535,, 0, 0, 0.00000, -777\r\n";
  return out;
}

// The 100 MB line alone is a point without coordinates: its report line shows it whole.
std::string LongLineReport() { return "error coordenades:  " + LongLine() + "\r\n"; }

const BadInputCase kBadInputCases[] = {
    {"FolderAsInput", [](const TempDir& dir) { std::filesystem::create_directory(dir.File("pts.txt")); },
     "pts.txt", "3", 0, "message: " + std::string(kNoFileUtf8) + "{IN}\n",
     "pts_nav.wpt", nullptr},
    {"FifoAsInputIsRefusedAtOpen",
     [](const TempDir& dir) { ASSERT_EQ(::mkfifo(dir.File("pts.txt").c_str(), 0600), 0); }, "pts.txt",
     "3", 0, "message: " + std::string(kNoFileUtf8) + "{IN}\n",
     "pts_nav.wpt", nullptr},
    // /proc/self/mem opens, as root too, but reading at offset 0 fails.
    {"InputThatCannotBeRead",
     [](const TempDir& dir) { std::filesystem::create_symlink("/proc/self/mem", dir.File("mem.txt")); }, "mem.txt",
     "3", 1, "failure: I/O error: {IN}: read failed: Input/output error\n", "mem_nav.wpt", nullptr},
    {"FileNameOf10000Bytes", nullptr, std::string(10000, 'n') + ".txt", "3", 0,
     "message: " + std::string(kNoFileUtf8) + "{IN}\n", "", nullptr},
    {"OutputNameIsAFolder",
     [](const TempDir& dir) {
       Write(dir, "pts.txt", kOnePoint);
       std::filesystem::create_directory(dir.File("pts_nav.wpt"));
     },
     "pts.txt", "3", 1, "failure: I/O error: {DIR}/pts_nav.wpt: cannot create file: Is a directory\n",
     "", nullptr},
    {"OutputNameIsTheInput", Input("pts.txt", std::string(kOnePoint)), "pts.txt", "1", 1,
     "failure: I/O error: {IN}: cannot create file: it is the input file\n", "", nullptr},
    {"OutputIsALinkToTheInput",
     [](const TempDir& dir) {
       Write(dir, "pts.txt", kOnePoint);
       std::filesystem::create_symlink("pts.txt", dir.File("pts_lk8.wpt"));
     },
     "pts.txt", "5", 1, "failure: I/O error: {DIR}/pts_lk8.wpt: cannot create file: it is the input file\n",
     "", nullptr},
    // The filter pass writes pts.htm$ first; the final page would be the list itself.
    {"FilterPageIsTheInput", Input("pts.htm", std::string(kOnePoint)), "pts.htm", "4 cFI=1", 1,
     "failure: I/O error: {IN}: cannot create file: it is the input file\n", "", nullptr},
    {"EmptyListToNavitel", Input("pts.txt", ""), "pts.txt", "3", 0, "", "pts_nav.wpt",
     Bytes(std::string(kOziHeader))},
    {"EmptyListToXCTrack", Input("pts.txt", ""), "pts.txt", "2", 0, "", "pts.wpt",
     Bytes(std::string(kGeoHeader))},
    {"EmptyListToLK8000", Input("pts.txt", ""), "pts.txt", "5", 0, "", "pts_lk8.wpt",
     Bytes(std::string(kLk8000Header))},
    // An empty export holds no record: an empty list.
    {"EmptyXCTrackExport", Input("x.wpt", ""), "x.wpt", "1", 0, "", "x.txt", Bytes("")},
    {"EmptyGpx", Input("x.gpx", ""), "x.gpx", "15", 0, "", "x_nav.txt", Bytes("")},
    {"EndOfTextFirstInList", Input("pts.txt", "\x1A" + std::string(kOnePoint)), "pts.txt", "3", 0, "",
     "pts_nav.wpt", Bytes(std::string(kOziHeader))},
    {"EndOfTextFirstInGpx",
     Input("x.gpx", "\x1A<wpt lat=\"55.7\" lon=\"37.6\"><name>M</name></wpt>\r\n"), "x.gpx", "15", 0,
     "", "x_nav.txt", Bytes("")},
    {"LineOf100MBWithoutLineEnd",
     [](const TempDir& dir) {
       Write(dir, "pts.txt", LongLine());
     },
     "pts.txt", "3", 0, "", "pts_nav.wpt", Bytes(std::string(kOziHeader)), 0, LongLineReport},
    {"LineOf100MBBeforeACoordinateLine",
     [](const TempDir& dir) { Write(dir, "pts.txt", LongLine() + "\r\n46.1 7.6"); },
     "pts.txt", "3", 0, "", "pts_nav.wpt", LongLineOutput},
    // A point tag of 100,000 latitude marks that never ends: an unfinished tag gives
    // nothing.
    {"GpxTagOf100000LatitudeMarksWithoutEnd",
     [](const TempDir& dir) {
       std::string line = "<wpt ";
       for (std::size_t i = 0; i < kGpxMarks; ++i) line += "lat=\"";
       Write(dir, "x.gpx", line);
     },
     "x.gpx", "15", 0, "", "x_nav.txt", Bytes("")},
    // 100,000 points without a name: each is skipped, and one report line counts them.
    {"Gpx100000NamelessPoints",
     [](const TempDir& dir) {
       std::string line;
       for (std::size_t i = 0; i < kGpxMarks; ++i) line += "<wpt lat=\"1\" lon=\"2\"><name> </name>";
       Write(dir, "x.gpx", line);
     },
     "x.gpx", "15", 0, "points without a name or coordinates, skipped: 100000\r\n", "x_nav.txt", Bytes("")},
    {"NameOf10000Bytes", Input("pts.txt", kLongName + "\r\n46.1 7.6\r\nc\r\n"), "pts.txt", "5", 0, "",
     "pts_lk8.wpt", [] {
       std::string line = "W ";
       for (std::size_t i = 0; i < kLongName.size(); ++i) line += "zh";
       return std::string(kLk8000Header) + line +
              " A 46.100000\xBAN 07.600000\xBA" "E 27-MAR-62 00:00:00 0.000000 c\r\n";
     }},
    // Malformed UTF-8: the first byte of each malformed form is "?", the rest of the
    // text stays; the numbers still read.
    {"InvalidUtf8XCTrackExport",
     Input("x.wpt", std::string(kGeoHeader) + "\xFF\xFEname    N 46 7 24.44    E 007 39 15.56   0  d\xC3\x28\r\n"),
     "x.wpt", "1", 0, "", "x.txt", Bytes("??name\r\n46.123456 07.654322\r\nd?(\r\n\r\n")},
    {"InvalidUtf8Gpx",
     Input("x.gpx", "<wpt lat=\"1\" lon=\"2\"><name>\xFF</name><desc>\xC3" "A</desc></wpt>\r\n"),
     "x.gpx", "15", 0, "", "x_nav.txt", Bytes("?\r\n1 2\r\n?A\r\n\r\n")},
    // The overlong form C0 8D of a CR is malformed: C0 and then 8D, a lead without its
    // continuation byte, become "?" each, and no line end reaches the list.
    {"OverlongCrInGpxName",
     Input("x.gpx", "<wpt lat=\"1\" lon=\"2\"><name>A\xC0\x8D" "B</name></wpt>\r\n"), "x.gpx", "15", 0,
     "", "x_nav.txt", Bytes("A??B\r\n1 2\r\n\r\n")},
    // Coordinates out of range are reported and skipped; the run goes on.
    {"Latitude1e308", Input("pts.txt", "A\r\n1e308 7.6\r\n\r\n"), "pts.txt", "2", 0,
     "error coordenades:  A\r\n", "pts.wpt", Bytes(std::string(kGeoHeader))},
    {"Longitude1e10AfterAPoint", Input("pts.txt", std::string(kOnePoint) + "B\r\n46 1e10\r\n\r\n"),
     "pts.txt", "2", 0, "error coordenades:  B\r\n", "pts.wpt",
     Bytes(std::string(kGeoHeader) + "Ridge_north    N 46 7 24.44    E 007 39 15.56   0  Takeoff west\r\n")},
    // The message names the whole number field, its NUL as "\0".
    {"NulInAnXCTrackNumber",
     Input("x.wpt", std::string(kGeoHeader) + "Peak    N 46" + '\0' + "x 7 24.44    E 007 39 15.56   0  d\r\n"), "x.wpt",
     "1", 1, "failure: Conversion error: '46\\0x' is not a valid floating point value in line 2\n", "x.txt", nullptr},
    // Гора №5 <Ю>: the code page 866 bytes of the name, shown in UTF-8.
    {"CyrillicNameWithUnreadableCoordinates", Input("pts.txt", "\xC3\xEE\xF0\xE0 \xB9" "5 <\xDE>\r\nabc def\r\n"),
     "pts.txt", "2", 0, "error coordenades:  \xD0\x93\xD0\xBE\xD1\x80\xD0\xB0 \xE2\x84\x96" "5 <\xD0\xAE>\r\n",
     "pts.wpt", Bytes(std::string(kGeoHeader))},
    // Failures of every kind with an earlier good output of the name: it stays as it was.
    // A full disk: the file may grow to 8 KiB, the output needs more.
    {"FullDiskKeepsTheEarlierOutput", InputBeside("pts.txt", Times(kOnePoint, 2000), "pts_nav.wpt"),
     "pts.txt", "3", 1, "failure: I/O error: {DIR}/pts_nav.wpt: write failed: File too large\n", "",
     nullptr, 8192},
    // An OziExplorer file read as an XCTrack export: the list of the same name stays.
    {"OziFileAsExportKeepsTheList",
     InputBeside("x.wpt", std::string(kOziHeader) + "-1,Ridge,46.1,7.6, , 0, 1, 3, 0, 65535,c, 0, 0, 0.00000, -777\r\n",
                 "x.txt"),
     "x.wpt", "1", 1, "failure: Conversion error: '' is not a valid floating point value in line 2\n", "", nullptr},
    {"FilterWord501KeepsTheEarlierPage", InputBeside("pts.txt", PointWithWords(501), "pts.htm"), "pts.txt",
     "4 cFI=1", 1, "failure: Range check error: more than 500 filter words\n", "", nullptr},
    // The first pass's page fits in 8 KiB, the page with its 500 buttons does not.
    {"FullDiskInTheSecondPassKeepsTheEarlierPage",
     InputBeside("pts.txt", PointWithWords(500), "pts.htm"),
     "pts.txt", "4 cFI=1", 1, "failure: I/O error: {DIR}/pts.htm: write failed: File too large\n", "",
     nullptr, 8192},
    // The second pass cannot create the page: the first pass's page goes too.
    {"PageThatCannotBeCreatedInTheSecondPass",
     [](const TempDir& dir) {
       Write(dir, "pts.txt", kOnePoint);
       std::filesystem::create_directory(dir.File("pts.htm"));
     },
     "pts.txt", "4 cFI=1", 1, "failure: I/O error: {DIR}/pts.htm: cannot create file: Is a directory\n", "",
     nullptr},
};

class BadInputTest : public testing::TestWithParam<BadInputCase> {};

TEST_P(BadInputTest, TellsTheUserAndChangesNoInput) {
  const BadInputCase& row = GetParam();
  TempDir dir;
  if (row.make) row.make(dir);
  const FolderSnapshot before = SnapshotFolder(dir.path());
  const std::string in = dir.File(row.input);
  const RunResult run = RunCommand(UnderLimit(
      row, ShellQuote(VEXIL_DRIVER) + " " + row.args.substr(0, row.args.find(' ')) + " " + ShellQuote(in) +
               (row.args.find(' ') == std::string::npos ? std::string() : row.args.substr(row.args.find(' ')))));
  EXPECT_EQ(run.exit_code, row.exit_code);
  EXPECT_TRUE(SameBytes(run.output, ReplaceText(ReplaceText(Shown(row), "{IN}", in), "{DIR}", dir.path().string())));
  ExpectUnchanged(before, SnapshotFolder(dir.path()));
  CheckFiles(row, dir, before);
}

INSTANTIATE_TEST_SUITE_P(Table, BadInputTest, testing::ValuesIn(kBadInputCases),
                         [](const testing::TestParamInfo<BadInputCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vexil::test
