// Hostile inputs through the console program vexil, one row each, with what the user
// gets on the console and in the files. Nothing crashes or hangs, the failures name
// their file or text, no file that was there before the run changes, and a failed run
// leaves no output of its own.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/bad_input.h"
#include "support/test_files.h"
#include "tests/console/console_screen.h"

namespace vexil::test {
namespace {

// The console's operation 3 writes the name as it was read, commas included, of the 100 MB
// line with a coordinate line after it.
std::string LongLineOutput() {
  std::string name = LongLine();
  std::replace(name.begin(), name.end(), ',', ' ');  // the record holds no comma of the name
  return std::string(kOziHeader) + "-1," + name + ",46.1,7.6, , 0, 1, 3, 0, 65535,, 0, 0, 0.00000, -777\r\n";
}

std::string Begin(std::string_view in, std::string_view out) { return BeginScreen(in, out); }

// The 100 MB line alone is a point without coordinates: its report line shows it whole.
std::string LongLineScreen() {
  return Begin("{IN}", "{DIR}/pts_nav.wpt") + "error coordenades:  " + LongLine() + "\r\n" +
         std::string(kEndScreen);
}

const BadInputCase kConsoleCases[] = {
    {"FolderAsInput", [](const TempDir& dir) { std::filesystem::create_directory(dir.File("pts.txt")); },
     "pts.txt", "3", 0, NotFileScreen("{IN}"), "pts_nav.wpt", nullptr},
    {"FifoAsInputIsRefusedAtOpen",
     [](const TempDir& dir) { ASSERT_EQ(::mkfifo(dir.File("pts.txt").c_str(), 0600), 0); }, "pts.txt", "3",
     0, NotFileScreen("{IN}"), "pts_nav.wpt", nullptr},
    // /proc/self/mem opens, as root too, but reading at offset 0 fails.
    {"InputThatCannotBeRead",
     [](const TempDir& dir) { std::filesystem::create_symlink("/proc/self/mem", dir.File("mem.txt")); },
     "mem.txt", "3", 1,
     Begin("{IN}", "{DIR}/mem_nav.wpt") + FailureScreen("I/O error: {IN}: read failed: Input/output error"),
     "mem_nav.wpt", nullptr},
    {"FileNameOf10000Bytes", nullptr, std::string(10000, 'n') + ".txt", "3", 0, NotFileScreen("{IN}"), "",
     nullptr},
    {"OutputNameIsAFolder",
     [](const TempDir& dir) {
       Write(dir, "pts.txt", kOnePoint);
       std::filesystem::create_directory(dir.File("pts_nav.wpt"));
     },
     "pts.txt", "3", 1, FailureScreen("I/O error: {DIR}/pts_nav.wpt: cannot create file: Is a directory"), "",
     nullptr},
    {"OutputNameIsTheInput", Input("pts.txt", std::string(kOnePoint)), "pts.txt", "1", 1,
     FailureScreen("I/O error: {IN}: cannot create file: it is the input file"), "", nullptr},
    {"PageIsTheInput", Input("pts.htm", std::string(kOnePoint)), "pts.htm", "4", 1,
     FailureScreen("I/O error: {IN}: cannot create file: it is the input file"), "", nullptr},
    {"OutputIsALinkToTheInput",
     [](const TempDir& dir) {
       Write(dir, "pts.txt", kOnePoint);
       std::filesystem::create_symlink("pts.txt", dir.File("pts_lk8.wpt"));
     },
     "pts.txt", "5", 1,
     FailureScreen("I/O error: {DIR}/pts_lk8.wpt: cannot create file: it is the input file"), "", nullptr},
    {"EmptyListToNavitel", Input("pts.txt", ""), "pts.txt", "3", 0,
     Begin("{IN}", "{DIR}/pts_nav.wpt") + kEndScreen, "pts_nav.wpt", Bytes(std::string(kOziHeader))},
    {"EmptyListToXCTrack", Input("pts.txt", ""), "pts.txt", "2", 0,
     Begin("{IN}", "{DIR}/pts.wpt") + kEndScreen, "pts.wpt", Bytes(std::string(kGeoHeader))},
    {"EmptyListToLK8000", Input("pts.txt", ""), "pts.txt", "5", 0,
     Begin("{IN}", "{DIR}/pts_lk8.wpt") + kEndScreen, "pts_lk8.wpt", Bytes(std::string(kLk8000Header))},
    {"EmptyXCTrackExport", Input("x.wpt", ""), "x.wpt", "1", 0, Begin("{IN}", "{DIR}/x.txt") + kEndScreen,
     "x.txt", Bytes("")},
    {"EndOfTextFirstInList", Input("pts.txt", "\x1A" + std::string(kOnePoint)), "pts.txt", "3", 0,
     Begin("{IN}", "{DIR}/pts_nav.wpt") + kEndScreen, "pts_nav.wpt", Bytes(std::string(kOziHeader))},
    {"LineOf100MBWithoutLineEnd", [](const TempDir& dir) { Write(dir, "pts.txt", LongLine()); }, "pts.txt",
     "3", 0, "", "pts_nav.wpt", Bytes(std::string(kOziHeader)), 0, LongLineScreen},
    {"LineOf100MBBeforeACoordinateLine",
     [](const TempDir& dir) { Write(dir, "pts.txt", LongLine() + "\r\n46.1 7.6"); }, "pts.txt", "3", 0,
     Begin("{IN}", "{DIR}/pts_nav.wpt") + kEndScreen, "pts_nav.wpt", LongLineOutput},
    {"NameOf10000Bytes", Input("pts.txt", kLongName + "\r\n46.1 7.6\r\nc\r\n"), "pts.txt", "5", 0,
     Begin("{IN}", "{DIR}/pts_lk8.wpt") + kEndScreen, "pts_lk8.wpt",
     [] {
       std::string line = "W ";
       for (std::size_t i = 0; i < kLongName.size(); ++i) line += "zh";
       return std::string(kLk8000Header) + line +
              " A 46.100000\xBAN 07.600000\xBA" "E 27-MAR-62 00:00:00 0.000000 c\r\n";
     }},
    {"InvalidUtf8XCTrackExport",
     Input("x.wpt", std::string(kGeoHeader) + "\xFF\xFEname    N 46 7 24.44    E 007 39 15.56   0  d\xC3\x28\r\n"), "x.wpt",
     "1", 0, Begin("{IN}", "{DIR}/x.txt") + kEndScreen, "x.txt", Bytes("??name\r\n46.123456 07.654322\r\nd?(\r\n\r\n")},
    // Coordinates out of range are reported and skipped; the run goes on.
    {"Latitude1e308", Input("pts.txt", "A\r\n1e308 7.6\r\n\r\n"), "pts.txt", "2", 0,
     Begin("{IN}", "{DIR}/pts.wpt") + "error coordenades:  A\r\n" + kEndScreen, "pts.wpt",
     Bytes(std::string(kGeoHeader))},
    // The console keeps the bracket group in the name and deletes blanks in pairs.
    {"Longitude1e10AfterAPoint", Input("pts.txt", std::string(kOnePoint) + "B\r\n46 1e10\r\n\r\n"), "pts.txt",
     "2", 0, Begin("{IN}", "{DIR}/pts.wpt") + "error coordenades:  B\r\n" + kEndScreen, "pts.wpt",
     Bytes(std::string(kGeoHeader) + "Ridge_north_<N_NW>    N 46 7 24.44    E 007 39 15.56   0  Takeoff west\r\n")},
    // The message names the whole number field, its NUL as "\0".
    {"NulInAnXCTrackNumber",
     Input("x.wpt", std::string(kGeoHeader) + "Peak    N 46" + '\0' + "x 7 24.44    E 007 39 15.56   0  d\r\n"), "x.wpt",
     "1", 1,
     Begin("{IN}", "{DIR}/x.txt") + FailureScreen("Conversion error: '46\\0x' is not a valid floating point value in line 2"),
     "x.txt", nullptr},
    // Гора №5 <Ю>: the code page 866 bytes of the name, shown in UTF-8.
    {"CyrillicNameWithUnreadableCoordinates", Input("pts.txt", "\xC3\xEE\xF0\xE0 \xB9" "5 <\xDE>\r\nabc def\r\n"),
     "pts.txt", "2", 0,
     Begin("{IN}", "{DIR}/pts.wpt") + "error coordenades:  \xD0\x93\xD0\xBE\xD1\x80\xD0\xB0 \xE2\x84\x96" "5 <\xD0\xAE>\r\n" +
         kEndScreen,
     "pts.wpt", Bytes(std::string(kGeoHeader))},
    // Failures with an earlier good output of the name: it stays as it was.
    // A full disk: the file may grow to 8 KiB, the output needs more.
    {"FullDiskKeepsTheEarlierOutput", InputBeside("pts.txt", Times(kOnePoint, 2000), "pts_nav.wpt"),
     "pts.txt", "3", 1,
     Begin("{IN}", "{DIR}/pts_nav.wpt") + FailureScreen("I/O error: {DIR}/pts_nav.wpt: write failed: File too large"),
     "", nullptr, 8192},
    {"FullDiskKeepsTheEarlierPage", InputBeside("pts.txt", Times(kOnePoint, 2000), "pts.htm"), "pts.txt", "4", 1,
     Begin("{IN}", "{DIR}/pts.htm") + FailureScreen("I/O error: {DIR}/pts.htm: write failed: File too large"), "",
     nullptr, 8192},
    // An OziExplorer file read as an XCTrack export: the list of the same name stays.
    {"OziFileAsExportKeepsTheList",
     InputBeside("x.wpt", std::string(kOziHeader) + "-1,Ridge,46.1,7.6, , 0, 1, 3, 0, 65535,c, 0, 0, 0.00000, -777\r\n",
                 "x.txt"),
     "x.wpt", "1", 1,
     Begin("{IN}", "{DIR}/x.txt") + FailureScreen("Conversion error: '' is not a valid floating point value in line 2"), "",
     nullptr},
};

class ConsoleBadInputTest : public testing::TestWithParam<BadInputCase> {};

TEST_P(ConsoleBadInputTest, TellsTheUserAndChangesNoInput) {
  const BadInputCase& row = GetParam();
  TempDir dir;
  if (row.make) row.make(dir);
  const FolderSnapshot before = SnapshotFolder(dir.path());
  const std::string in = dir.File(row.input);
  const RunResult run = RunCommand(UnderLimit(row, ShellQuote(VEXIL_CONSOLE) + " " + ShellQuote(in) + " " + row.args));
  EXPECT_EQ(run.exit_code, row.exit_code);
  EXPECT_TRUE(SameBytes(run.output, kHeadScreen + ReplaceText(ReplaceText(Shown(row), "{IN}", in), "{DIR}",
                                                             dir.path().string())));
  ExpectUnchanged(before, SnapshotFolder(dir.path()));
  CheckFiles(row, dir, before);
}

INSTANTIATE_TEST_SUITE_P(Table, ConsoleBadInputTest, testing::ValuesIn(kConsoleCases),
                         [](const testing::TestParamInfo<BadInputCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vexil::test
