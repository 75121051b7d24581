// Operation 15 on names and descriptions whose UTF-8 the list cannot keep as it is:
// overlong forms of line ends and of NUL are malformed, so each of their bytes becomes
// "?" and no line end or NUL reaches the list; a character beyond U+FFFF is one "?".
#include <gtest/gtest.h>

#include <algorithm>

#include "convert/convert_file.h"
#include "support/run_operation.h"
#include "support/same_bytes.h"

namespace vexil {
namespace {

TEST(NavitelGpxToTxt, WritesOnlyWholeLinesAndOneQuestionMarkACharacter) {
  const std::string gpx =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<gpx>\r\n"
      "<wpt lat=\"1\" lon=\"2\"><name>A\xC0\x8A" "B</name><desc>x\xC0\x8Dy</desc></wpt>\r\n"  // LF, CR
      "<wpt lat=\"1\" lon=\"2\"><name>C\xE0\x80\x8D" "D</name></wpt>\r\n"                    // CR in three bytes
      "<wpt lat=\"1\" lon=\"2\"><name>E\xF0\x9F\x98\x80" "F</name></wpt>\r\n"                // U+1F600
      "<wpt lat=\"1\" lon=\"2\"><name>G\xC0\x80H</name></wpt>\r\n"                           // NUL
      "<wpt lat=\"1\" lon=\"2\"><name>\xD0\x9F\xF0\x9F\x8F\x94\xD1\x80</name></wpt>\r\n"    // П🏔р
      "<wpt lat=\"1\" lon=\"2\"><name>I&#x1F600;J</name></wpt>\r\n"
      "</gpx>\r\n";
  // C0 8A: C0 malformed, then 8A, a lead whose next byte is no continuation byte.
  // E0 80 8D: E0, then 80 8D (also below 0x80), then 8D alone.
  const std::string expected =
      "A??B\r\n1 2\r\nx??y\r\n\r\n"
      "C???D\r\n1 2\r\n\r\n"
      "E?F\r\n1 2\r\n\r\n"
      "G??H\r\n1 2\r\n\r\n"
      "\xCF?\xF0\r\n1 2\r\n\r\n"
      "I?J\r\n1 2\r\n\r\n";
  const test::OperationResult result = test::RunOperation(kNavitelGpxToTxt, gpx);
  EXPECT_EQ(result.report, "");
  const std::string list = result.Output("pts_nav.txt");
  EXPECT_TRUE(test::SameBytes(list, expected));
  EXPECT_EQ(std::count(list.begin(), list.end(), '\0'), 0);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == '\r') {
      EXPECT_TRUE(i + 1 < list.size() && list[i + 1] == '\n') << "a CR alone at " << i;
    }
    if (list[i] == '\n') {
      EXPECT_TRUE(i > 0 && list[i - 1] == '\r') << "an LF alone at " << i;
    }
  }
}

}  // namespace
}  // namespace vexil
