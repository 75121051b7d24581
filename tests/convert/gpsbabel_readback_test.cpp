// A real reader of the Navitel waypoint file: GPSBabel reads operation 3's output of both
// programs back, also of a list that operation 15 made from a GPX file GPSBabel wrote.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "support/run_operation.h"
#include "support/test_files.h"
#include "textlib/cp1251.h"

namespace vexil {
namespace {

// Splits one line of GPSBabel's CSV output, with its double-quoted fields.
std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else if (c != '\r') {
      fields.back() += c;
    }
  }
  return fields;
}

struct Point { std::string name, lat, lon, description; };

// Each `search` in `text` replaced by `replacement` (which may hold it).
void ReplaceEach(std::string& text, std::string_view search, std::string_view replacement) {
  for (std::size_t at = text.find(search); at != std::string::npos; at = text.find(search, at + replacement.size()))
    text.replace(at, search.size(), replacement);
}

// GPSBabel, found on PATH. Without it the tests fail rather than skip: a run without the
// reader must not pass.
void RequireGpsBabel() {
  if (test::RunCommand("command -v gpsbabel").exit_code != 0)
    FAIL() << "gpsbabel not found: scripts/setup installs it";
}

class GpsBabelReadBack : public testing::Test {
 protected:
  void SetUp() override { RequireGpsBabel(); }
};

// GPSBabel's reading of the Navitel file of the run `run`: exactly the points
// `expected`, in order.
void ExpectReadBack(const test::OperationResult& run, const std::string& wpt_name,
                    const std::vector<Point>& expected) {
  ASSERT_EQ(run.exit_code, 0) << run.report;
  test::TempDir dir;
  const std::string wpt = dir.File(wpt_name);
  test::WriteFile(wpt, run.Output(wpt_name));
  const auto read = test::RunCommand("gpsbabel -i ozi,codec=windows-1251 -f " + test::ShellQuote(wpt) +
                                     " -o unicsv -F -");
  ASSERT_EQ(read.exit_code, 0) << read.output;
  std::istringstream lines(read.output);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(CsvFields(line), (std::vector<std::string>{"No", "Latitude", "Longitude", "Name",
                                                       "Description", "Proximity"}));
  for (const Point& point : expected) {
    ASSERT_TRUE(std::getline(lines, line)) << "missing " << point.name;
    const auto fields = CsvFields(line);
    ASSERT_GE(fields.size(), 5u) << line;
    EXPECT_EQ(std::strtod(fields[1].c_str(), nullptr), std::strtod(point.lat.c_str(), nullptr)) << line;
    EXPECT_EQ(std::strtod(fields[2].c_str(), nullptr), std::strtod(point.lon.c_str(), nullptr)) << line;
    EXPECT_EQ(fields[3], point.name);
    EXPECT_EQ(fields[4], point.description);
  }
  EXPECT_FALSE(std::getline(lines, line)) << "unexpected point: " << line;
}

TEST_F(GpsBabelReadBack, ReadsEveryPointAsWritten) {
  // Cyrillic names and comments, an empty comment, a blank comment, negative coordinates.
  const test::OperationResult run =
      test::RunDriverOperation("3", Utf8ToAnsi("Гора Чегет <Ю ЮЗ>\r\n43.2420 42.5130\r\n"
                                               "Старт, южный склон\r\n\r\n"
                                               "Ridge  west\r\n-33.5 -70.25\r\n\r\n"
                                               "Кирн\r\n46.6212 7.6601\r\n   \r\n"
                                               "Ёлка №5\r\n0 -0.000001\r\nПосадка у реки\r\n"));
  // GPSBabel trims fields and gives a point without description its name instead.
  ExpectReadBack(run, "pts_nav.wpt", {
      {"Гора Чегет", "43.2420", "42.5130", "Старт южный склон"},
      {"Ridge west", "-33.5", "-70.25", "Ridge west"},
      {"Кирн", "46.6212", "7.6601", "Кирн"},
      {"Ёлка №5", "0", "-0.000001", "Посадка у реки"},
  });
}

// The example list through both programs: the window's engine cleans names and comments,
// the console writes them as read but for their commas.
TEST_F(GpsBabelReadBack, ReadsBothProgramsFilesOfTheExample) {
  const std::string example = test::ReadFile(std::string(VEXIL_EXAMPLES_DIR) + "/points.txt");
  const std::string cable_car = "Cable car [https://niesen.example/fahrplan|timetable]";
  ExpectReadBack(test::RunDriverOperation("3", example), "pts_nav.wpt", {
      {"Чегет", "43.2420", "42.5130", "Старт на южном склоне посадка у реки"},
      {"Юца", "43.9150", "42.7390", "Старт западный перепад 600 м"},
      {"Ridge north", "46.123456", "7.654321", "Takeoff west landing by the river"},
      {"Niesen", "46.645", "7.651", cable_car},
      {"Посадочная площадка Кирн", "46.6212", "7.6601", "Посадочная площадка Кирн"},
  });
  ExpectReadBack(test::RunConsoleProgram("3", example), "pts_nav.wpt", {
      {"Чегет <Ю ЮЗ>", "43.2420", "42.5130", "Старт на южном склоне  посадка у реки"},
      {"Юца <З СЗ>", "43.9150", "42.7390", "Старт западный  перепад 600 м"},
      {"Ridge north <N NW>", "46.123456", "7.654321", "Takeoff west  landing by the river"},
      {"Niesen <S SW>", "46.645", "7.651", cable_car},
      {"Посадочная площадка Кирн", "46.6212", "7.6601", "Посадочная площадка Кирн"},
  });
}

// A GPX file as GPSBabel writes it, altered as other writers differ: the longitude
// before the latitude, the names in CDATA sections, two points without a name, and a
// track with a name of its own and nameless track points. Operation 15 and then
// operation 3 give a Navitel file in which GPSBabel finds every named point under its
// own name and at its own position.
TEST_F(GpsBabelReadBack, ReadsTheNamedPointsOfAnAlteredGpsBabelGpx) {
  test::TempDir dir;
  test::WriteFile(dir.File("pts.csv"), "Name,Latitude,Longitude,Description\r\n"
                                       "\"Гора Чегет\",43.2420,42.5130,Старт\r\n"
                                       "Ridge west,-33.5,-70.25,Takeoff\r\n"
                                       "Kirn & Co,46.6212,7.6601,Landing field\r\n"
                                       "Niesen,46.645,7.651,Cable car\r\n"
                                       "Equator,0,-0.000001,c\r\n");
  const auto written = test::RunCommand("gpsbabel -i unicsv -f " + test::ShellQuote(dir.File("pts.csv")) +
                                        " -o gpx,gpxver=1.1 -F " + test::ShellQuote(dir.File("pts.gpx")));
  ASSERT_EQ(written.exit_code, 0) << written.output;
  std::string gpx = test::ReadFile(dir.File("pts.gpx"));
  ASSERT_NE(gpx.find("<name>Kirn &amp; Co</name>"), std::string::npos) << gpx;
  // <wpt lat="A" lon="B"> becomes <wpt lon="B" lat="A">
  for (std::size_t at = gpx.find("<wpt lat=\""); at != std::string::npos; at = gpx.find("<wpt lat=\"", at + 1)) {
    const std::size_t lat = at + 10, lat_end = gpx.find('"', lat), lon = lat_end + 7, lon_end = gpx.find('"', lon);
    ASSERT_EQ(gpx.compare(lat_end, 7, "\" lon=\""), 0) << gpx.substr(at, 80);
    gpx.replace(at, lon_end + 1 - at, "<wpt lon=\"" + gpx.substr(lon, lon_end - lon) + "\" lat=\"" +
                                          gpx.substr(lat, lat_end - lat) + "\"");
  }
  ReplaceEach(gpx, "<name>Ridge west</name>", "");
  ReplaceEach(gpx, "<name>Niesen</name>", "");
  ReplaceEach(gpx, "<name>Kirn &amp; Co</name>", "<name>Kirn & Co</name>");
  ReplaceEach(gpx, "<name>", "<name><![CDATA[");
  ReplaceEach(gpx, "</name>", "]]></name>");
  const std::size_t end = gpx.find("</gpx>");
  ASSERT_NE(end, std::string::npos) << gpx;
  gpx.insert(end, "  <trk>\n    <name>Flight</name>\n    <trkseg>\n"
                  "      <trkpt lat=\"45.1\" lon=\"6.1\">\n        <ele>1000</ele>\n      </trkpt>\n"
                  "      <trkpt lat=\"45.2\" lon=\"6.2\"/>\n    </trkseg>\n  </trk>\n");
  // every point altered: five with the longitude first, three names in CDATA
  std::size_t longitude_first = 0;
  for (std::size_t at = gpx.find("<wpt lon="); at != std::string::npos; at = gpx.find("<wpt lon=", at + 1))
    ++longitude_first;
  EXPECT_EQ(longitude_first, 5u) << gpx;
  EXPECT_NE(gpx.find("<name><![CDATA[Kirn & Co]]></name>"), std::string::npos) << gpx;
  EXPECT_EQ(gpx.find("<name>Niesen"), std::string::npos) << gpx;

  const test::OperationResult op15 = test::RunDriverOperation("15", gpx);
  EXPECT_EQ(op15.exit_code, 0);
  EXPECT_EQ(op15.report, "points without a name or coordinates, skipped: 4\r\n");
  ExpectReadBack(test::RunDriverOperation("3", op15.Output("pts_nav.txt")), "pts_nav.wpt", {
      {"Гора Чегет", "43.2420", "42.5130", "Старт"},
      {"Kirn & Co", "46.6212", "7.6601", "Landing field"},
      {"Equator", "0", "-0.000001", "c"},
  });
}

// Coordinate lines as map services copy them ("lat, lon"), with a tab, and plain: the
// Navitel file of both programs puts every point where it is.
class GpsBabelCoordLineTest : public testing::TestWithParam<std::string_view> {
 protected:
  void SetUp() override { RequireGpsBabel(); }
};
TEST_P(GpsBabelCoordLineTest, ReadsEveryPositionExactly) {
  const std::string separator(GetParam());
  const std::string list = Utf8ToAnsi("Гора Чегет\r\n43.2420" + separator + "42.5130\r\nСтарт\r\n\r\n"
                                      "Ridge west\r\n-33.5" + separator + "-70.25\r\n\r\n"
                                      "Equator\r\n0" + separator + "-0.000001\r\nc\r\n\r\n"
                                      "Corner\r\n-90" + separator + "180\r\nc\r\n\r\n"
                                      "Kirn\r\n  46.621234" + separator + "7.660123 \r\nLanding\r\n");
  const std::vector<Point> points = {
      {"Гора Чегет", "43.2420", "42.5130", "Старт"},
      {"Ridge west", "-33.5", "-70.25", "Ridge west"},
      {"Equator", "0", "-0.000001", "c"},
      {"Corner", "-90", "180", "c"},
      {"Kirn", "46.621234", "7.660123", "Landing"},
  };
  const test::OperationResult engine = test::RunDriverOperation("3", list);
  EXPECT_EQ(engine.report, "");  // none reported
  ExpectReadBack(engine, "pts_nav.wpt", points);
  ExpectReadBack(test::RunConsoleProgram("3", list), "pts_nav.wpt", points);
}
INSTANTIATE_TEST_SUITE_P(Separators, GpsBabelCoordLineTest, testing::Values(", ", "\t", " "),
                         [](const auto& info) {
                           return std::string(info.param == ", " ? "CommaBlank" : info.param == "\t" ? "Tab" : "Blank");
                         });

}  // namespace
}  // namespace vexil
