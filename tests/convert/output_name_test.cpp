// Output names of every operation.
#include <gtest/gtest.h>

#include "convert/convert_file.h"
#include "textlib/errors.h"

namespace vexil {
namespace {

// Each case gives a source path, an operation number and the expected name: operation 1 adds
// ".txt", 2 ".wpt", 3 "_nav.wpt", 4 ".htm", 5 "_lk8.wpt" and 15 "_nav.txt".
struct NameCase { std::string_view source; int op; std::string_view output; };
// Only a dot in the last path part (after "\\", "/" or a drive's ":") starts the extension:
// "my.dir" keeps its dot, "pts." loses the bare dot, and "C:.txt" keeps only the drive.
constexpr NameCase kNameCases[] = {
    {"C:\\data\\pts.txt", 2, "C:\\data\\pts.wpt"},
    {"C:\\data\\pts.txt", 3, "C:\\data\\pts_nav.wpt"},
    {"C:\\data\\pts.txt", 4, "C:\\data\\pts.htm"},
    {"C:\\data\\pts.txt", 5, "C:\\data\\pts_lk8.wpt"},
    {"C:\\data\\xctrack-internal.wpt", 1, "C:\\data\\xctrack-internal.txt"},
    {"C:\\data\\Exported Waypoints.gpx", 15, "C:\\data\\Exported Waypoints_nav.txt"},
    {"C:\\data\\pts", 3, "C:\\data\\pts_nav.wpt"},
    {"C:\\my.dir\\pts", 2, "C:\\my.dir\\pts.wpt"},
    {"/home/u/my.dir/pts", 2, "/home/u/my.dir/pts.wpt"},
    {"a.b.txt", 2, "a.b.wpt"},
    {"pts", 2, "pts.wpt"},
    {"pts.", 2, "pts.wpt"},
    {"C:pts.TXT", 2, "C:pts.wpt"},
    {"C:.txt", 5, "C:_lk8.wpt"},
};
class OutputNameTest : public testing::TestWithParam<NameCase> {};
TEST_P(OutputNameTest, ReplacesTheLastExtension) {
  EXPECT_EQ(OutputName(GetParam().source, GetParam().op), GetParam().output);
}
INSTANTIATE_TEST_SUITE_P(Table, OutputNameTest, testing::ValuesIn(kNameCases));

TEST(OutputName, ANumberThatNamesNoOperationIsARangeError) {
  // Each number sits just beside one the table uses: 0 below 1, 6 above 5, and 14 and 16 around
  // 15.
  for (const int op : {0, 6, 14, 16}) {
    try {
      OutputName("pts.txt", op);
      // This line is reached only when the call returns instead of throwing, and the loop goes on
      // with the next number.
      ADD_FAILURE() << "no failure for " << op;
    } catch (const RangeError& failure) {
      // The message names the refused number, for example "no operation 14".
      EXPECT_EQ(std::string(failure.what()),
                "Range check error: no operation " + std::to_string(op));
    }
  }
}

}  // namespace
}  // namespace vexil
