// The page's line buffer: pieces in UTF-8 and in ANSI make one line, written with its
// line end; the escapes of text, attribute values and script strings.
#include <gtest/gtest.h>

#include "convert/htm_line.h"
#include "textlib/cp1251.h"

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

// Each text as HTML text, as an attribute value and inside a script string.
struct EscapeCase { std::string_view text, html, attribute, script; };
constexpr EscapeCase kEscapeCases[] = {
    {"", "", "", ""},
    {"Ridge north", "Ridge north", "Ridge north", "Ridge north"},
    {"Niesen <S SW>", "Niesen &lt;S SW&gt;", "Niesen &lt;S SW&gt;", "Niesen <S SW>"},
    {"a&b", "a&amp;b", "a&amp;b", "a&b"},
    {"&amp;", "&amp;amp;", "&amp;amp;", "&amp;"},  // a reference typed is shown as typed
    {"\"q\"", "\"q\"", "&quot;q&quot;", "\"q\""},
    {"it's", "it's", "it's", "it\\'s"},
    {"a\\b", "a\\b", "a\\b", "a\\\\b"},
    {"\\'", "\\'", "\\'", "\\\\\\'"},
    {"<<>>&&", "&lt;&lt;&gt;&gt;&amp;&amp;", "&lt;&lt;&gt;&gt;&amp;&amp;", "<<>>&&"},
    {"\xDE\xC2<\xE0>", "\xDE\xC2&lt;\xE0&gt;", "\xDE\xC2&lt;\xE0&gt;", "\xDE\xC2<\xE0>"},  // bytes stay
};
class EscapeTest : public testing::TestWithParam<EscapeCase> {};
TEST_P(EscapeTest, EscapesForWhereTheTextStands) {
  EXPECT_EQ(HtmlText(GetParam().text), GetParam().html);
  EXPECT_EQ(HtmlAttribute(GetParam().text), GetParam().attribute);
  EXPECT_EQ(ScriptString(GetParam().text), GetParam().script);

  // Through the line buffer: the same escapes, then the conversion to UTF-8.
  std::string bytes;
  LineWriter out(&bytes);
  HtmLine line(out);
  line.Text(GetParam().text).Write();
  line.Attribute(GetParam().text).Write();
  EXPECT_EQ(bytes, AnsiToUtf8(GetParam().html) + "\r\n" + AnsiToUtf8(GetParam().attribute) + "\r\n");
}
INSTANTIATE_TEST_SUITE_P(Table, EscapeTest, testing::ValuesIn(kEscapeCases));

}  // namespace
}  // namespace vexil
