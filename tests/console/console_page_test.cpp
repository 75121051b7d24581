// The console's short page: head, entries with their three fixed link lines, end.
#include <gtest/gtest.h>

#include <initializer_list>

#include "console/console_run.h"
#include "convert/text_file.h"
#include "support/run_console.h"
#include "tests/console/console_screen.h"

namespace vexil {
namespace {

using test::Lines;

// The page head for `title` (UTF-8), written out by hand.
std::string Head(std::string_view title) {
  const std::string t(title);
  return Lines({"<html>", "<head>", "<title> " + t + " </title>",
                "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">",
                "<meta name=\"viewport\" content=\"width=device-width\">", "</head>", "<body>",
                "<h3><font color=#1E90FF>" + t + "</font></h3><p>"});
}

const std::string kTail = Lines({"</body>", "</html>"});

// The three link lines of a point, each link spelled out in full.
std::string LinkLines(const std::string& lat, const std::string& lon) {
  const std::string open = "<a href=\"https://", close = "\" target=\"_blank\">";
  return Lines({
      "\xD0\x9F\xD0\xBE\xD0\xB3\xD0\xBE\xD0\xB4\xD0\xB0: " +  // Погода:
          open + "www.windy.com/" + lat + "/" + lon + "?" + lat + "," + lon + ",14" + close +
          "Windy</a> , " +
          open + "www.windy.com/sounding/" + lat + "/" + lon + "?" + lat + "," + lon + ",14" + close +
          "\xD0\x90\xD1\x8D\xD1\x80\xD0\xBE\xD0\x94\xD0\xB8\xD0\xB0\xD0\xB3\xD1\x80\xD0\xB0\xD0\xBC"
          "\xD0\xBC\xD0\xB0</a> , " +  // АэроДиаграмма
          open + "yandex.ru/pogoda/maps/nowcast?le_Lightning=1&ll=" + lon + "_" + lat + "&z=14" +
          close + "Yandex</a> , " +
          open + "earth.nullschool.net/ru/#current/wind/surface/level/orthographic=" + lon + "," +
          lat + ",3226/loc=" + lon + "," + lat + close +
          "\xD0\x9A\xD0\xB0\xD1\x80\xD1\x82\xD0\xB0 \xD0\xB2\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2"
          "</a><br>",  // Карта ветров
      "\xD0\x9D\xD0\xB0 \xD0\xBA\xD0\xB0\xD1\x80\xD1\x82\xD0\xB5: " +  // На карте:
          open + "www.google.com/maps/place/" + lat + "," + lon + "/@" + lat + "," + lon +
          ",14z/data=!5m1!1e4?entry=ttu" + close + "Google</a> , " +
          open + "yandex.ru/maps/?ll=" + lon + "%2C" + lat + "&mode=search&sll=" + lon + "%2C" + lat +
          "&text=" + lat + "%2C" + lon + "&z=14" + close + "Yandex</a><br>",
      "\xD0\x9A\xD0\xB0\xD1\x80\xD1\x82\xD0\xB0 \xD1\x82\xD0\xB5\xD1\x80\xD0\xBC\xD0\xB8\xD0\xBA"
      "\xD0\xBE\xD0\xB2: " +  // Карта термиков:
          open + "thermal.kk7.ch/#" + lat + "," + lon + ",13z" + close + "thermal.kk7</a><br>",
  });
}

// The short page of `input` with the title `title` (ANSI), made in memory: a title such
// as "C:\Горы" cannot come from an input's name, whose folder the title leaves out.
std::string Page(std::string_view input, std::string_view title) {
  return test::RunRoutine(kTxtToHtm, input, [&](LineReader& in, LineWriter& out, UserChannel&) {
    ConsoleTxtToHtm(in, out, title);
  }).Output("pts.htm");
}

// A page without entries: the head, shown with its title in UTF-8 as text, and the end.
struct EmptyPageCase { std::string_view name, input, title, shown_title; };
constexpr EmptyPageCase kEmptyPageCases[] = {
    {"EmptyInput", "", "alps", "alps"},
    {"EmptyLinesOnly", "\r\n \r\n\r\n", "alps", "alps"},
    {"EmptyTitle", "", "", ""},
    {"TitleConvertedToUtf8", "", "C:\\\xC3\xEE\xF0\xFB", "C:\\\xD0\x93\xD0\xBE\xD1\x80\xD1\x8B"},
    {"TitleAsText", "", "R&D <b>", "R&amp;D &lt;b&gt;"},
};
class ConsoleEmptyPageTest : public testing::TestWithParam<EmptyPageCase> {};
TEST_P(ConsoleEmptyPageTest, GivesTheHeadAndTheEnd) {
  EXPECT_EQ(Page(GetParam().input, GetParam().title), Head(GetParam().shown_title) + kTail);
}
INSTANTIATE_TEST_SUITE_P(Table, ConsoleEmptyPageTest, testing::ValuesIn(kEmptyPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConsoleTxtToHtm, AnEmptyTitleLeavesTwoBlanksInTheTitle) {
  // An input named without a dot gives the empty title.
  const std::string page = test::RunConsoleOperation("4", "", {.input_name = "pts"}).Output("pts.htm");
  EXPECT_NE(page.find("\r\n<title>  </title>\r\n"), std::string::npos);
  EXPECT_NE(page.find("\r\n<h3><font color=#1E90FF></font></h3><p>\r\n"), std::string::npos);
}

struct PageCase { std::string_view name, input; std::string body; };
const PageCase kPageCases[] = {
    // The comment run reaches the end: its last line goes out without "<br>".
    {"CommentsToTheEnd",
     "Ridge <north west>\r\n46.1 7.6\r\nsee [a.htm|A] now\r\n{+7 (000) 1-2|call}",
     Lines({"<b>Ridge &lt;north west&gt;</b><br>", "46.1 7.6<br>"}) + LinkLines("46.1", "7.6") +
         Lines({"see <a href=\"a.htm\" target=\"_blank\">A</a> now<br>",
                "<a href=\"tel:+700012\" target=\"_blank\">call</a>", "<p>"})},
    // No comment: the empty line ending the block gives one empty page line.
    {"NoComment", "\r\n\r\n  Ridge  \r\n  46.1   7.6  \r\n\r\n\r\n",
     Lines({"<b>  Ridge  </b><br>", "46.1 7.6<br>"}) + LinkLines("46.1", "7.6") + Lines({"", "<p>"})},
    // Title lines become headings; the input ends right after one.
    {"EndsAfterTitle", ":  Alps \r\n : [x.htm|Go]",
     Lines({"<b><font color=#008000>Alps</font></b><br>",
            "<b><font color=#008000><a href=\"x.htm\" target=\"_blank\">Go</a></font></b><br>",
            "<b></b><br>", " <br>"}) +
         LinkLines("", "") + Lines({"", "<p>"})},
    // Without its coordinate line the block takes the empty line as coordinates and
    // the next block as its comments.
    {"NoCoordLine", "A\r\n\r\nB\r\n1 2\r\n\r\nC\r\n3 4\r\n",
     Lines({"<b>A</b><br>", " <br>"}) + LinkLines("", "") + Lines({"B<br>", "1 2<br>", "", "<p>"}) +
         Lines({"<b>C</b><br>", "3 4<br>"}) + LinkLines("3", "4") + Lines({"", "<p>"})},
    // The name as read is shown as text; title and comment lines keep their markup.
    {"NameAsText", ": <i>Alps</i> & more\r\n  Niesen <S SW> & Co  \r\n46.645 7.651\r\n<b>x</b> & y\r\n\r\n",
     Lines({"<b><font color=#008000><i>Alps</i> & more</font></b><br>",
            "<b>  Niesen &lt;S SW&gt; &amp; Co  </b><br>", "46.645 7.651<br>"}) +
         LinkLines("46.645", "7.651") + Lines({"<b>x</b> & y<br>", "", "<p>"})},
    // Bytes 0x00 to 0x20 at the latitude's end are trimmed off, as at the longitude's.
    {"ControlBytesAfterTheLatitude", std::string_view("P\r\n46.5\x01\0 7\x01\r\n\r\n", 16),
     Lines({"<b>P</b><br>", "46.5 7<br>"}) + LinkLines("46.5", "7") + Lines({"", "<p>"})},
    // Windows-1251 in the name, comments and heading reaches the page in UTF-8.
    {"Cyrillic", ": \xC0\xEB\xFC\xEF\xFB\r\n\xC3\xEE\xF0\xE0 <\xDE>\r\n43.2 42.5\r\n\xD1\xF2\xE0\xF0\xF2\r\n\r\n",
     Lines({"<b><font color=#008000>\xD0\x90\xD0\xBB\xD1\x8C\xD0\xBF\xD1\x8B</font></b><br>",
            "<b>\xD0\x93\xD0\xBE\xD1\x80\xD0\xB0 &lt;\xD0\xAE&gt;</b><br>", "43.2 42.5<br>"}) +
         LinkLines("43.2", "42.5") +
         Lines({"\xD0\xA1\xD1\x82\xD0\xB0\xD1\x80\xD1\x82<br>", "", "<p>"})},
};
class ConsolePageTest : public testing::TestWithParam<PageCase> {};
TEST_P(ConsolePageTest, WritesEachEntry) {
  const test::OperationResult run = test::RunConsoleOperation("4", GetParam().input, {.input_name = "t.txt"});
  EXPECT_EQ(run.Output("t.htm"), Head("t") + GetParam().body + kTail);
}
INSTANTIATE_TEST_SUITE_P(Table, ConsolePageTest, testing::ValuesIn(kPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexil
