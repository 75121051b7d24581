// A real reader of the Navitel waypoint file: GPSBabel reads operation 3's output of both
// programs back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "support/both_programs.h"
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

// GPSBabel's reading of the Navitel file `wpt`: exactly the points `expected`, in order.
void ExpectReadBack(const std::string& wpt, const std::vector<Point>& expected) {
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
  test::TempDir dir;
  // Cyrillic names and comments, an empty comment, a blank comment, negative coordinates.
  test::WriteFile(dir.File("pts.txt"), Utf8ToAnsi("Гора Чегет <Ю ЮЗ>\r\n43.2420 42.5130\r\n"
                                                  "Старт, южный склон\r\n\r\n"
                                                  "Ridge  west\r\n-33.5 -70.25\r\n\r\n"
                                                  "Кирн\r\n46.6212 7.6601\r\n   \r\n"
                                                  "Ёлка №5\r\n0 -0.000001\r\nПосадка у реки\r\n"));
  ASSERT_EQ(test::RunDriver("3 " + test::ShellQuote(dir.File("pts.txt"))).exit_code, 0);
  // GPSBabel trims fields and gives a point without description its name instead.
  ExpectReadBack(dir.File("pts_nav.wpt"), {
      {"Гора Чегет", "43.2420", "42.5130", "Старт южный склон"},
      {"Ridge west", "-33.5", "-70.25", "Ridge west"},
      {"Кирн", "46.6212", "7.6601", "Кирн"},
      {"Ёлка №5", "0", "-0.000001", "Посадка у реки"},
  });
}

// The example list through both programs: the window's engine cleans names and comments,
// the console writes them as read but for their commas.
TEST_F(GpsBabelReadBack, ReadsBothProgramsFilesOfTheExample) {
  test::TempDir engine, console;
  const std::string example = std::string(VEXIL_EXAMPLES_DIR) + "/points.txt";
  std::filesystem::copy_file(example, engine.File("points.txt"));
  std::filesystem::copy_file(example, console.File("points.txt"));
  ASSERT_NO_FATAL_FAILURE(test::RunBothPrograms("3", engine, console, "points.txt"));
  const std::string cable_car = "Cable car [https://niesen.example/fahrplan|timetable]";
  ExpectReadBack(engine.File("points_nav.wpt"), {
      {"Чегет", "43.2420", "42.5130", "Старт на южном склоне посадка у реки"},
      {"Юца", "43.9150", "42.7390", "Старт западный перепад 600 м"},
      {"Ridge north", "46.123456", "7.654321", "Takeoff west landing by the river"},
      {"Niesen", "46.645", "7.651", cable_car},
      {"Посадочная площадка Кирн", "46.6212", "7.6601", "Посадочная площадка Кирн"},
  });
  ExpectReadBack(console.File("points_nav.wpt"), {
      {"Чегет <Ю ЮЗ>", "43.2420", "42.5130", "Старт на южном склоне  посадка у реки"},
      {"Юца <З СЗ>", "43.9150", "42.7390", "Старт западный  перепад 600 м"},
      {"Ridge north <N NW>", "46.123456", "7.654321", "Takeoff west  landing by the river"},
      {"Niesen <S SW>", "46.645", "7.651", cable_car},
      {"Посадочная площадка Кирн", "46.6212", "7.6601", "Посадочная площадка Кирн"},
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
  test::TempDir engine, console;
  test::WriteFile(engine.File("pts.txt"), list);
  test::WriteFile(console.File("pts.txt"), list);
  EXPECT_EQ(test::RunDriver("3 " + test::ShellQuote(engine.File("pts.txt"))).output, "");  // none reported
  ASSERT_NO_FATAL_FAILURE(test::RunBothPrograms("3", engine, console, "pts.txt"));
  ExpectReadBack(engine.File("pts_nav.wpt"), points);
  ExpectReadBack(console.File("pts_nav.wpt"), points);
}
INSTANTIATE_TEST_SUITE_P(Separators, GpsBabelCoordLineTest, testing::Values(", ", "\t", " "),
                         [](const auto& info) {
                           return std::string(info.param == ", " ? "CommaBlank" : info.param == "\t" ? "Tab" : "Blank");
                         });

}  // namespace
}  // namespace vexil
