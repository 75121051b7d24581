// Checked coordinates: operations 2, 3 and 5 read the coordinate line as numbers, and a
// point whose coordinates are no numbers or lie out of range is reported and skipped.
#include "convert/point_coords.h"

#include <gtest/gtest.h>

#include "convert/convert_file.h"
#include "support/recording_channel.h"
#include "support/run_operation.h"

namespace vexil {
namespace {

// The name line as read, in UTF-8: «Ёлка» — №5 <Ю> with its blanks, and an en dash.
struct ReportCase { std::string_view name_line, report; };
constexpr ReportCase kReportCases[] = {
    {"P", "error coordenades:  P"},
    {"  \xAB\xA8\xEB\xEA\xE0\xBB \x97 \xB9" "5 <\xDE> ",
     "error coordenades:    \xC2\xAB\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0\xC2\xBB \xE2\x80\x94 \xE2\x84\x96" "5 <\xD0\xAE> "},
    {"a\x96" "b\t", "error coordenades:  a\xE2\x80\x93" "b\t"},
    {"", "error coordenades:  "},
};
class CoordReportLineTest : public testing::TestWithParam<ReportCase> {};
TEST_P(CoordReportLineTest, ShowsTheNameLineAsReadInUtf8) {
  EXPECT_EQ(CoordReportLine(GetParam().name_line), GetParam().report);
}
INSTANTIATE_TEST_SUITE_P(Table, CoordReportLineTest, testing::ValuesIn(kReportCases));

struct ReadCase { std::string_view coord_line; bool usable; double lat = 0, lon = 0; };
constexpr ReadCase kReadCases[] = {
    {"46.123456, 7.654321", true, 46.123456, 7.654321},
    {"-46.1\t-7.6", true, -46.1, -7.6},
    {"90 180", true, 90, 180},
    {"-90 -180", true, -90, -180},
    {"0 0", true, 0, 0},
    {". 1e2", true, 0, 100},
    {"90.000001 7.6", false},
    {"-90.000001 7.6", false},
    {"46.1 180.000001", false},
    {"46.1 -180.000001", false},
    {"1e10 7.6", false},
    {"46.1 1e400", false},
    {"46,1 7,6", false},
    {"46.1 7.6 1200", false},
    {"46.1,7.6", false},
    {"46.1", false},
    {"abc def", false},
    {"", false},
};
class ReadPointCoordsTest : public testing::TestWithParam<ReadCase> {};
TEST_P(ReadPointCoordsTest, ReadsOrReports) {
  const WaypointBlock block{"Bad <x>", std::string(GetParam().coord_line), "c"};
  test::RecordingChannel channel;
  PointCoords coords;
  ASSERT_EQ(ReadPointCoords(block, channel, coords), GetParam().usable);
  if (GetParam().usable) {
    EXPECT_TRUE(channel.reports.empty());
    EXPECT_EQ(coords.lat, GetParam().lat);
    EXPECT_EQ(coords.lon, GetParam().lon);
  } else {
    EXPECT_EQ(channel.reports, std::vector<std::string>{"error coordenades:  Bad <x>"});
  }
  EXPECT_TRUE(channel.messages.empty());
}
INSTANTIATE_TEST_SUITE_P(Table, ReadPointCoordsTest, testing::ValuesIn(kReadCases));

// Through the engine: a bad point between two good ones gives its report line, and the
// outputs of operations 2, 3 and 5 are those of the list without it.
struct SkipCase { int op; std::string_view coord_line; };
constexpr SkipCase kSkipCases[] = {
    {2, "46,1 7,6"}, {2, "91 7.6"},   {2, "46.1 -181"}, {2, "1e10 7.6"}, {2, "46.1"},
    {3, "46,1 7,6"}, {3, "91 7.6"},   {3, "46.1 -181"}, {3, "1e10 7.6"}, {3, ""},
    {3, "abc def"},  {3, "46.1 7.6 1200"},
    {5, "46,1 7,6"}, {5, "-90.5 7.6"}, {5, "46.1 180.5"}, {5, "1e400 7.6"}, {5, ""},
    {5, "46.1,7.6"},
    // A NUL or control byte after the latitude makes it no number (the page trims it).
    {2, std::string_view("46.5\0 7", 7)}, {3, std::string_view("46.5\0 7", 7)}, {5, std::string_view("46.5\0 7", 7)},
    {2, "46.5\x01 7"}, {3, "46.5\x01 7"}, {5, "46.5\x01\t7"},
};
class SkipBadPointTest : public testing::TestWithParam<SkipCase> {};
TEST_P(SkipBadPointTest, ReportsAndSkipsThePoint) {
  constexpr std::string_view kBefore = "A\r\n46.1, 7.6\r\nfirst\r\n\r\n";
  constexpr std::string_view kAfter = "C\r\n-33.5\t-70.25\r\nlast\r\n";
  const test::OperationResult with = test::RunOperation(
      GetParam().op, std::string(kBefore) + "Bad <x>\r\n" + std::string(GetParam().coord_line) + "\r\nc\r\n\r\n" +
                         std::string(kAfter));
  const test::OperationResult without =
      test::RunOperation(GetParam().op, std::string(kBefore) + std::string(kAfter));
  EXPECT_EQ(with.report, "error coordenades:  Bad <x>\r\n");
  EXPECT_EQ(without.report, "");
  EXPECT_EQ(with.outputs.size(), 1u);
  EXPECT_EQ(with.outputs, without.outputs);
}
INSTANTIATE_TEST_SUITE_P(Table, SkipBadPointTest, testing::ValuesIn(kSkipCases));

}  // namespace
}  // namespace vexil
