// The failure messages: a NUL in the named text shows as "\0", the text stays as it was.
#include "textlib/errors.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vexil {
namespace {

TEST(ConversionError, ShowsTheWholeTextWithANulAsBackslashZero) {
  const std::string text("1\0" "2", 3);
  const ConversionError error(text);
  EXPECT_EQ(error.text(), text);
  EXPECT_STREQ(error.what(), "Conversion error: '1\\02' is not a valid floating point value");
}

TEST(IoError, ShowsTheWholePathWithANulAsBackslashZero) {
  const IoError error(std::string("a\0\0b", 4), "read failed");
  EXPECT_EQ(error.path(), std::string("a\0\0b", 4));
  EXPECT_STREQ(error.what(), "I/O error: a\\0\\0b: read failed");
}

}  // namespace
}  // namespace vexil
