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
  line.Utf8Markup("<b>").AnsiMarkup("\xCF\xE8\xEA").Utf8Markup("</b>").Write();  // Пик
  line.AnsiMarkup("1 2").Write();
  line.Utf8MarkupLine("<p>");
  line.Write();
  EXPECT_EQ(bytes, "<b>\xD0\x9F\xD0\xB8\xD0\xBA</b>\r\n1 2\r\n<p>\r\n\r\n");
}

// A piece that writes `text` and says it may write `most` bytes.
struct Sized {
  std::string_view text;
  std::size_t most;
  std::size_t MaxSize() const { return most; }
  char* WriteAt(char* to) const { return std::copy(text.begin(), text.end(), to); }
};

TEST(HtmLine, TakesPiecesThatWriteThemselves) {
  std::string bytes;
  LineWriter out(&bytes);
  HtmLine line(out);
  line.Utf8Markup("<").Utf8Piece(Sized{"ab", 2}).Utf8Piece(Sized{"c", 40}).Utf8Piece(Sized{"", 0}).Write();
  line.Utf8Piece(Sized{"\xD0\x9F", 3}).Utf8Markup(">").Write();
  EXPECT_EQ(bytes, "<abc\r\n\xD0\x9F>\r\n");
}

TEST(HtmLine, StopsAPieceThatWritesMoreThanItSaid) {
  if (!kCheckedRooms) GTEST_SKIP() << "pieces are checked in debug, sanitizer and fuzz builds";
  std::string bytes;
  LineWriter out(&bytes);
  HtmLine line(out);
  EXPECT_DEATH(line.Utf8Piece(Sized{"abc", 2}),
               "page line piece overrun: 3 bytes written by a piece that may write 2");
}

TEST(HtmLine, StopsALineOfItsOwnWhileAnotherIsBuilt) {
  if (!kCheckedRooms) GTEST_SKIP() << "lines are checked in debug, sanitizer and fuzz builds";
  std::string bytes;
  LineWriter out(&bytes);
  HtmLine line(out);
  line.Utf8Markup("<b>");
  EXPECT_DEATH(line.Utf8MarkupLine("<p>"), "page line \"<p>\" written while \"<b>\" is being built");
}

// Each text (ANSI) as HTML text, as an attribute value, inside a script string, and
// inside a script string in an attribute value.
struct EscapeCase { std::string_view text, html, attribute, script, script_attribute; };
constexpr EscapeCase kEscapeCases[] = {
    {"", "", "", "", ""},
    {"Ridge north", "Ridge north", "Ridge north", "Ridge north", "Ridge north"},
    {"Niesen <S SW>", "Niesen &lt;S SW&gt;", "Niesen &lt;S SW&gt;", "Niesen <S SW>", "Niesen &lt;S SW&gt;"},
    {"a&b", "a&amp;b", "a&amp;b", "a&b", "a&amp;b"},
    {"&amp;", "&amp;amp;", "&amp;amp;", "&amp;", "&amp;amp;"},  // a reference typed is shown as typed
    {"\"q\"", "\"q\"", "&quot;q&quot;", "\"q\"", "&quot;q&quot;"},
    {"it's", "it's", "it's", "it\\'s", "it\\'s"},
    {"a\\b", "a\\b", "a\\b", "a\\\\b", "a\\\\b"},
    {"\\'", "\\'", "\\'", "\\\\\\'", "\\\\\\'"},
    {"<<>>&&", "&lt;&lt;&gt;&gt;&amp;&amp;", "&lt;&lt;&gt;&gt;&amp;&amp;", "<<>>&&",
     "&lt;&lt;&gt;&gt;&amp;&amp;"},
    {"\xDE\xC2<\xE0>", "\xDE\xC2&lt;\xE0&gt;", "\xDE\xC2&lt;\xE0&gt;", "\xDE\xC2<\xE0>",
     "\xDE\xC2&lt;\xE0&gt;"},  // bytes stay
    {"'\"\\&", "'\"\\&amp;", "'&quot;\\&amp;", "\\'\"\\\\&", "\\'&quot;\\\\&amp;"},
};
class EscapeTest : public testing::TestWithParam<EscapeCase> {};
TEST_P(EscapeTest, EscapesForWhereTheTextStands) {
  EXPECT_EQ(ScriptString(GetParam().text), GetParam().script);

  // Through the line buffer: the escapes, then the conversion to UTF-8.
  std::string bytes;
  LineWriter out(&bytes);
  HtmLine line(out);
  line.AnsiText(GetParam().text).Write();
  line.AnsiAttribute(GetParam().text).Write();
  line.AnsiScriptAttribute(GetParam().text).Write();
  line.AnsiMarkup(GetParam().text).Write();
  EXPECT_EQ(bytes, AnsiToUtf8(GetParam().html) + "\r\n" + AnsiToUtf8(GetParam().attribute) + "\r\n" +
                       AnsiToUtf8(GetParam().script_attribute) + "\r\n" + AnsiToUtf8(GetParam().text) +
                       "\r\n");
}
INSTANTIATE_TEST_SUITE_P(Table, EscapeTest, testing::ValuesIn(kEscapeCases));

}  // namespace
}  // namespace vexil
