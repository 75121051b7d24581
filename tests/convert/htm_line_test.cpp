// The page's line buffer: pieces in UTF-8 and in ANSI make one line, written with its
// line end.
#include <gtest/gtest.h>

#include "convert/htm_line.h"
#include "textlib/utf8.h"

namespace vexil {
namespace {

TEST(HtmLine, WritesEachLineAndStartsTheNextEmpty) {
  std::string bytes;
  LineWriter out(&bytes);
  HtmLine line(out);
  line.Utf8("<b>").Ansi("\xCF\xE8\xEA").Utf8("</b>").Write();  // Пик
  line.Ansi("1 2").Write();
  line.WriteUtf8("<p>");
  line.Write();
  EXPECT_EQ(bytes, "<b>\xD0\x9F\xD0\xB8\xD0\xBA</b>\r\n1 2\r\n<p>\r\n\r\n");
}

}  // namespace
}  // namespace vexil
