// The pieces of the HTM page: title, service links, filter words and the second pass,
// the applications block's encoder, and the driver's options.
#include <gtest/gtest.h>

#include <algorithm>

#include "convert/htm.h"
#include "convert/htm_apps.h"
#include "convert/htm_filters.h"
#include "convert/htm_links.h"
#include "support/recording_channel.h"
#include "support/run_operation.h"
#include "support/test_files.h"
#include "textlib/cp1251.h"
#include "textlib/errors.h"

namespace vexil {
namespace {

using test::RecordingChannel;

// Lines of `bytes` without their CR LF.
std::vector<std::string> Lines(const std::string& bytes) {
  // The page's lines end in CR LF, so a lone LF stays inside a line.
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Each match starts the next search two bytes later, just past its CR LF.
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  // Bytes after the last CR LF fail this check and are left out of the returned lines.
  EXPECT_EQ(start, bytes.size()) << "the last line has no CR LF";
  return lines;
}

// Options with the boxes named `boxes` ticked.
HtmOptions Ticked(const std::vector<std::string_view>& boxes) {
  // Each box is looked up by its name through HtmCheckBox and set to true. Boxes not named keep
  // their default values.
  HtmOptions options;
  for (std::string_view box : boxes) *HtmCheckBox(options, box) = true;
  return options;
}

// The page that the engine makes of `list` (ANSI) with `options`, the input pts.txt.
std::string Page(std::string_view list, const HtmOptions& options = {}) {
  // The input is named pts.txt, so the page is read back as pts.htm beside it.
  return test::RunOperation(kTxtToHtm, list, options).Output("pts.htm");
}

struct TitleCase { std::string_view source, title; };
// The title is the file name after the last "\" or "/", or after a drive colon, up to its first
// dot. A name with no dot, or starting with one, gives an empty title. UTF-8 is converted to ANSI,
// and each malformed byte becomes "?". CR and 0x1A also become "?", while LF stays.
const TitleCase kTitleCases[] = {
    {"C:\\Data\\alps.north.txt", "alps"},
    {"/home/u/my.dir/my.points.txt", "my"},
    {"/home/u/pts", ""},
    {"/home/u/.hidden.txt", ""},
    {"C:alps.txt", "alps"},
    {"/d/\xD0\x90\xD0\xBB\xD1\x8C\xD0\xBF\xD1\x8B.txt", "\xC0\xEB\xFC\xEF\xFB"},  // Альпы
    {"/d/\xFF\xFE.txt", "??"},  // no UTF-8: each malformed byte "?"
    {"/d/a\rb\x1A" "c\nd.txt", "a?b?c\nd"},  // bytes that would cut the page's lines
};
class HtmPageTitleTest : public testing::TestWithParam<TitleCase> {};
TEST_P(HtmPageTitleTest, TakesTheNameUpToItsFirstDot) {
  EXPECT_EQ(HtmPageTitle(GetParam().source), GetParam().title);
}
INSTANTIATE_TEST_SUITE_P(Table, HtmPageTitleTest, testing::ValuesIn(kTitleCases));

TEST(HtmPage, ShowsATitleWithoutDotAsTwoBlanks) {
  // An input named "pts" has no dot, so its title is empty.
  const auto lines = Lines(test::RunOperation(kTxtToHtm, "", {}, {.input_name = "pts"}).Output("pts.htm"));
  // An empty title is written as two blanks between the title tags.
  EXPECT_EQ(lines.at(2), "<title>  </title>");
  // The heading shows the same empty title as nothing at all.
  EXPECT_EQ(lines.at(8), "<h3><font color=#1E90FF></font></h3><p>");
}

TEST(HtmPage, ClosedDetailsWithoutStartOpen) {
  // With "cRS" ticked, each entry is a collapsible details block. The words in angle brackets do
  // not appear in its summary.
  const auto lines = Lines(Page("Ridge <S SW>\r\n46.5 7.25\r\n", Ticked({"cRS"})));
  // The first nine lines are the page head, so the entry starts at index 9.
  const std::vector<std::string> entry(lines.begin() + 9, lines.end());
  // Without the box that opens entries at start, the details tag has no "open". The empty line
  // after the coordinates is the entry's missing comment.
  EXPECT_EQ(entry, (std::vector<std::string>{"<details><summary>", "<b>Ridge</b><br>", "</summary>",
                                             "46.5 7.25<br>", "", "</details>", "<p>", "</body>",
                                             "</html>"}));
}

TEST(HtmPage, TitleLinesAtTheEndGiveAnEmptyEntry) {
  // A list line starting with ":" is a title line. Here it is the last line, so no point follows
  // it.
  const auto lines = Lines(Page(":  Alps \r\n"));
  const std::vector<std::string> entry(lines.begin() + 9, lines.end());
  // The title is shown in a green bold heading with its surrounding blanks trimmed. An entry with
  // an empty name and coordinates is still written after it.
  EXPECT_EQ(entry, (std::vector<std::string>{"<b><font color=#008000>Alps</font></b><br>", "<b></b><br>",
                                             " <br>", "", "<p>", "</body>", "</html>"}));
}

// The first pass alone, in memory: the engine's second pass would replace the marker.
TEST(HtmPage, FilterBarWithoutCollapsibleEntriesHasNoViewButton) {
  // RunRoutine runs only cvTxtToHtm, the first pass, so the filter marker stays in the page.
  const std::string page =
      test::RunRoutine(kTxtToHtm, "", [](LineReader& in, LineWriter& out, UserChannel&) {
        // `filters` collects the words that the second pass would turn into buttons. Here it is
        // dropped unused.
        FilterNames filters;
        cvTxtToHtm(in, out, "/d/pts.txt", Ticked({"cFI"}), filters);
      }).Output("pts.htm");
  // Without "cRS", no entry is collapsible, so the filter bar gets no button that opens the
  // details.
  EXPECT_EQ(page.find("det_open()\">"), std::string::npos);
  EXPECT_NE(page.find("\r\n<button class=\"btn\" onclick=\"filterPlus()\">+</button>\r\n==--- filter-"),
            std::string::npos);
  // With no collapsible entries, the script starts with deto set to true.
  EXPECT_NE(page.find("\r\nvar deto = true;\r\n"), std::string::npos);
}

// The one link of the box `box` ticked alone, the point at `lat`, `lon`: its line
// (the second, after the group's heading) up to "</a>", and what follows.
struct LinkCase { std::string_view box, lat, lon, anchor, tail; };
// The coordinate texts go into each address as given, including commas, blanks, an empty longitude
// and markup. Only the ANSI bytes are converted to UTF-8. `tail` is what follows the link on its
// line: ", " when another link of the group may follow, or nothing but a blank.
const LinkCase kLinkCases[] = {
    {"CheckBox12", "46.5", "7.25",  // Термиков
     "<a href=\"https://thermal.kk7.ch/#46.5,7.25,13z\" target=\"_blank\">"
     "\xD0\xA2\xD0\xB5\xD1\x80\xD0\xBC\xD0\xB8\xD0\xBA\xD0\xBE\xD0\xB2",
     "</a> , "},
    {"CheckBox21", "46.5", "7.25",  // Высот
     "<a href=\"https://en-gb.topographic-map.com/#46.5,7.25,15z,46.5,7.25i,tb,0v30l\" target=\"_blank\">"
     "\xD0\x92\xD1\x8B\xD1\x81\xD0\xBE\xD1\x82",
     "</a> "},
    {"CheckBox6", "46.5", "", "<a href=\"https://www.windy.com/46.5/?46.5,,14\" target=\"_blank\">Windy",
     "</a> , "},
    {"CheckBox8", "46,5", "7.25 1200",
     "<a href=\"https://yandex.ru/pogoda/maps/nowcast?le_Lightning=1&ll=7.25 1200_46,5&z=14\" target=\"_blank\">Yandex",
     "</a> , "},
    {"CheckBox11", "1", "2",
     "<a href=\"https://yandex.ru/maps/?ll=2%2C1&mode=search&sll=2%2C1&text=1%2C2&z=14\" target=\"_blank\">Yandex",
     "</a> , "},
    {"CheckBox20", "\xC0", "<b>",  // А: converted, markup kept
     "<a href=\"https://www.meteonova.ru/frcgeo/?fi=\xD0\x90&la=<b>\" target=\"_blank\">Meteonova", "</a> , "},
};
class ServiceLinkTest : public testing::TestWithParam<LinkCase> {};
TEST_P(ServiceLinkTest, BuildsTheAddressFromTheTexts) {
  const HtmOptions options = Ticked({GetParam().box});
  std::string bytes;
  LineWriter out(&bytes);
  HtmLine line(out);
  // WriteServiceLinks writes the group's heading line first, so the link is lines[1].
  WriteServiceLinks(GetParam().lat, GetParam().lon, options, line);
  const auto lines = Lines(bytes);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], std::string(GetParam().anchor) + std::string(GetParam().tail));
}
INSTANTIATE_TEST_SUITE_P(Table, ServiceLinkTest, testing::ValuesIn(kLinkCases));

// An address form with the coordinate texts put in.
struct AddressCase { AddressForm form; std::string_view lat, lon, address; };
constexpr AddressCase kAddressCases[] = {
    {"", "1", "2", ""},
    {"/no/coordinates", "1", "2", "/no/coordinates"},
    {"LAT", "46.5", "7", "46.5"},
    {"LONLAT", "46.5", "7", "746.5"},
    {"/LAT/LON?LAT,LON,", "46.5", "7.25", "/46.5/7.25?46.5,7.25,"},
    {"LALATT LO LONN", "x", "", "LAxT LO N"},
    {"LATLATLATLATLONLONLONLON", "a", "bc", "aaaabcbcbcbc"},
    {"?LAT", "", "", "?"},
};
class AddressFormTest : public testing::TestWithParam<AddressCase> {};
TEST_P(AddressFormTest, PutsTheCoordinatesIn) {
  const AddressForm& form = GetParam().form;
  // The string is sized from Size before anything is written.
  std::string address(form.Size(GetParam().lat, GetParam().lon), '\0');
  // WriteAt must return exactly the end of that buffer. Size and WriteAt therefore have to agree
  // on the length.
  EXPECT_EQ(form.WriteAt(address.data(), GetParam().lat, GetParam().lon), address.data() + address.size());
  EXPECT_EQ(address, GetParam().address);
}
INSTANTIATE_TEST_SUITE_P(Table, AddressFormTest, testing::ValuesIn(kAddressCases));

// The latitude is shown and linked without the bytes 0x00 to 0x20 at its end, as the
// longitude is: a NUL or control byte before the blank would reach the text and every
// link. The page is that of the clean line, and holds no byte below 0x20 but CR and LF.
class LatitudeTrimTest : public testing::TestWithParam<std::string_view> {};
TEST_P(LatitudeTrimTest, ShowsAndLinksTheLatitudeTrimmed) {
  // Every link box is ticked, so the latitude's trimming is checked in each address as well as in
  // the text.
  const HtmOptions options = Ticked({"cRS", "CheckBox6", "CheckBox7", "CheckBox8", "CheckBox9", "CheckBox10",
                                     "CheckBox11", "CheckBox12", "CheckBox20", "CheckBox21"});
  const std::string page = Page("P\r\n" + std::string(GetParam()) + "\r\nc\r\n", options);
  // A line with control bytes or NULs after the latitude must give the very page of the plain line
  // "46.5 7".
  EXPECT_EQ(page, Page("P\r\n46.5 7\r\nc\r\n", options));
  // Apart from CR and LF, no byte below 0x20 may reach the page.
  EXPECT_EQ(std::count_if(page.begin(), page.end(),
                          [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\n'; }),
            0);
}
// Each string_view is given an explicit length, so the NULs inside are kept instead of ending the
// literal.
INSTANTIATE_TEST_SUITE_P(Table, LatitudeTrimTest,
                         testing::Values(std::string_view("46.5\0 7", 7), std::string_view("46.5\x01 7"),
                                         std::string_view("46.5\x01\0\x1F\t7", 9),
                                         std::string_view("46.5\0, 7", 8), std::string_view(" 46.5\x01 \x01 7")));

// Which boxes are ticked (by name) and the lines, heading and link captions only.
struct GroupCase { std::vector<std::string_view> boxes; std::vector<std::string_view> lines; };
// Boxes 13 and 14 add a "<br>" after the group whose links are ticked (13 for box 20's group, 14
// for box 11's), and nothing when that group has none. Box 21's group ends with its own "<br>".
// Groups keep a fixed order whatever the order of the names in `boxes`.
const GroupCase kGroupCases[] = {
    {{}, {}},
    {{"CheckBox13", "CheckBox14"}, {}},
    {{"CheckBox21"}, {" \xCA\xE0\xF0\xF2\xE0: ", "\xC2\xFB\xF1\xEE\xF2</a> ", "<br>"}},
    {{"CheckBox20"}, {" \xCF\xEE\xE3\xEE\xE4\xE0: ", "Meteonova</a> , "}},
    {{"CheckBox20", "CheckBox13"}, {" \xCF\xEE\xE3\xEE\xE4\xE0: ", "Meteonova</a> , ", "<br>"}},
    {{"CheckBox11", "CheckBox14", "CheckBox12"},
     {" \xCD\xE0 \xEA\xE0\xF0\xF2\xE5: ", "Yandex</a> , ", "<br>", " \xCA\xE0\xF0\xF2\xE0: ",
      "\xD2\xE5\xF0\xEC\xE8\xEA\xEE\xE2</a> , ", "<br>"}},
};
class WriteServiceLinksTest : public testing::TestWithParam<GroupCase> {};
TEST_P(WriteServiceLinksTest, WritesTheTickedGroups) {
  const HtmOptions options = Ticked(GetParam().boxes);
  std::string bytes;
  LineWriter out(&bytes);
  HtmLine line(out);
  // The coordinates are fixed here because only the headings and captions are compared.
  WriteServiceLinks("1", "2", options, line);
  std::vector<std::string> shown, expected;
  for (const std::string& text : Lines(bytes)) {
    const std::size_t caption = text.find("\">");
    // Only the caption after the first quote and angle bracket is kept. Heading lines have
    // neither, so they are kept whole.
    shown.push_back(caption == std::string::npos ? text : text.substr(caption + 2));
  }
  // The expected lines are written in ANSI and converted, since the page is written in UTF-8.
  for (std::string_view ansi : GetParam().lines) expected.push_back(AnsiToUtf8(ansi));
  EXPECT_EQ(shown, expected);
}
INSTANTIATE_TEST_SUITE_P(Table, WriteServiceLinksTest, testing::ValuesIn(kGroupCases));

struct EncodeCase { std::u16string_view wide; std::string_view encoded; };
// Each UTF-16 unit becomes UTF-8, and every byte outside letters, digits and -_.!*~\() is
// percent-encoded with lowercase hex. A blank becomes "+". For example, U+0410 gives "%d0%90" and
// U+2116 gives "%e2%84%96". U+0098 becomes the two bytes C2 98.
constexpr EncodeCase kEncodeCases[] = {
    {u"", ""},
    {u"O'Neil", "O%27Neil"},
    {u"x+y#z%", "x%2by%23z%25"},
    {u"~\\()", "~\\()"},
    {u"-_.!*", "-_.!*"},
    {u"a b", "a+b"},
    {u" a ", "+a+"},
    {u"\u0410", "%d0%90"},
    {u"\u044F", "%d1%8f"},
    {u"\u2116", "%e2%84%96"},
    {u"\n\x7F", "%0a%7f"},
    {u"\u0098", "%c2%98"},
};
class UrlEncodeUtf8Test : public testing::TestWithParam<EncodeCase> {};
TEST_P(UrlEncodeUtf8Test, EncodesEachUnit) {
  EXPECT_EQ(UrlEncodeUtf8(GetParam().wide), GetParam().encoded);
}
INSTANTIATE_TEST_SUITE_P(Table, UrlEncodeUtf8Test, testing::ValuesIn(kEncodeCases));

TEST(PercentHex, HoldsLowerCaseDigits) {
  EXPECT_EQ(PercentHex[0], "%00");
  EXPECT_EQ(PercentHex[10], "%0a");
  EXPECT_EQ(PercentHex[0xAB], "%ab");
  EXPECT_EQ(PercentHex[255], "%ff");
  // The table has one entry per byte value, each a "%" and two lowercase hex digits.
  for (std::string_view entry : PercentHex) EXPECT_EQ(entry.size(), 3u);
}

TEST(WriteFinesLink, EncodesTheVehicleData) {
  // The three fields are ANSI text. Edit3 holds a blank that must come out as "+".
  HtmOptions options;
  options.Edit1 = "\xC0\x31\xC1";  // А1Б
  options.Edit2 = "12";
  options.Edit3 = "34 \xC6\xC6";  // 34 ЖЖ
  std::string bytes;
  LineWriter out(&bytes);
  HtmLine line(out);
  WriteFinesLink(options, line);
  // The fields are joined with "+", and each is encoded like UrlEncodeUtf8 (ANSI to UTF-16 to
  // UTF-8, then percent-encoded). The address's host bytes are written as UTF-8 without encoding.
  EXPECT_EQ(Lines(bytes),
            std::vector<std::string>{
                "<a href=\"https://\xD0\xB3\xD0\xB8\xD0\xB1\xD0\xB4\xD0\xB4.\xD1\x80\xD1\x84/check/fines/"
                "#%d0%901%d0%91+12+34+%d0%96%d0%96\" target=\"_blank\">"
                "\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB5\xD1\x80\xD0\xBA\xD0\xB0 \xD1\x88\xD1\x82\xD1\x80"
                "\xD0\xB0\xD1\x84\xD0\xBE\xD0\xB2 \xD0\xB2 \xD0\x93\xD0\x98\xD0\x91\xD0\x94\xD0\x94 \xD0\xBF"
                "\xD0\xBE \xD0\xBD\xD0\xBE\xD0\xBC\xD0\xB5\xD1\x80\xD1\x83 </a> <br>"});
}

TEST(FilterDivision, CollapsesBlanksAndStoresEachWordOnce) {
  FilterNames filters;
  std::string bytes;
  LineWriter out(&bytes);
  HtmLine line(out);
  // The words are taken from between the angle brackets. The double blank does not reach the
  // class, and the repeated word is stored only once.
  WriteFilterDivision("Ridge <\xDE  \xDE\xC2>", filters, line);     // Ю  ЮВ
  // The class keeps the tab before "a", but the stored word is "a". The two bytes that differ only
  // in case are both stored, since words are compared byte for byte.
  WriteFilterDivision("Hill <\xFE \xDE \ta\t>", filters, line);      // ю Ю, a tab-wrapped word
  // A name without angle brackets still gets a division, with an empty word list after "filterDiv
  // ".
  WriteFilterDivision("Flat", filters, line);
  EXPECT_EQ(Lines(bytes), (std::vector<std::string>{
                              "<div class=\"filterDiv \xD0\xAE \xD0\xAE\xD0\x92\">",
                              "<div class=\"filterDiv \xD1\x8E \xD0\xAE \ta\">",
                              "<div class=\"filterDiv \">"}));
  // Words are kept in the order they were first seen.
  EXPECT_EQ(filters.words(), (std::vector<std::string>{"\xDE", "\xDE\xC2", "\xFE", "a"}));
}

TEST(FilterNames, HoldsFiveHundredWordsAndRefusesTheNext) {
  FilterNames filters;
  for (int i = 0; i < 500; ++i) filters.Add("w" + std::to_string(i));
  // Adding a word already stored changes nothing and does not count towards the limit.
  filters.Add("w0");  // stored already: no new entry
  EXPECT_EQ(filters.words().size(), 500u);
  try {
    // The 501st distinct word throws RangeError. The stored list is checked below to be unchanged.
    filters.Add("new");
    FAIL() << "no range error";
  } catch (const RangeError& e) {
    EXPECT_STREQ(e.what(), "Range check error: more than 500 filter words");
  }
  EXPECT_EQ(filters.words().size(), 500u);
}

TEST(FilterSecondPass, PutsFiveHundredButtonsInPlaceOfTheMarker) {
  std::string list = "P <";
  for (int i = 1; i <= 500; ++i) list += "w" + std::to_string(i) + " ";
  // One point whose name holds 500 distinct words.
  list += ">\r\n1 2\r\n";
  const test::OperationResult run = test::RunOperation(kTxtToHtm, list, Ticked({"cFI"}));
  const auto lines = Lines(run.Output("pts.htm"));
  EXPECT_EQ(lines.at(21), "<button class=\"btn\" onclick=\"filterSelection('w1')\">w1</button>");
  EXPECT_EQ(lines.at(520), "<button class=\"btn\" onclick=\"filterSelection('w500')\">w500</button>");
  EXPECT_EQ(lines.at(521), "</div>");
  // Only pts.htm is left, so the temporary page with "$" was removed after the second pass.
  EXPECT_EQ(run.outputs.size(), 1u) << "no pts.htm$ left";
  EXPECT_EQ(run.report, "");
}

TEST(FilterSecondPass, ReplacesEveryMarkerLineAndTheOldPage) {
  test::TempDir temp;
  const std::string htm = temp.File("p.htm");
  test::WriteFile(htm, "old page");
  // The temporary page holds two exact marker lines, a line with a lone LF inside it, and a marker
  // line led by a blank.
  test::WriteFile(htm + "$", "a\r\n==--- filter-Selection ---==\r\nb\nc\r\n==--- filter-Selection ---==\r\n"
                             " ==--- filter-Selection ---==\r\n");
  FilterNames filters;
  filters.Add("\xDE\xC2");  // ЮВ
  filters.Add("N");
  RecordingChannel channel;
  // The second pass reads htm + "$", writes htm over the old page, and removes the "$" file.
  FilterSecondPass(htm, filters, channel);
  const std::string ub = "<button class=\"btn\" onclick=\"filterSelection('\xD0\xAE\xD0\x92')\">\xD0\xAE\xD0\x92</button>\r\n";
  const std::string nb = "<button class=\"btn\" onclick=\"filterSelection('N')\">N</button>\r\n";
  // Each line that is exactly the marker becomes one button per word, in the order added. The line
  // led by a blank stays as it is, and the lone LF passes through unchanged.
  EXPECT_EQ(test::ReadFile(htm), "a\r\n" + ub + nb + "b\nc\r\n" + ub + nb + " ==--- filter-Selection ---==\r\n");
  EXPECT_FALSE(std::filesystem::exists(htm + "$"));
}

TEST(FilterSecondPass, ReportsAMissingTemporaryFileAndKeepsThePage) {
  test::TempDir temp;
  const std::string htm = temp.File("p.htm");
  test::WriteFile(htm, "old page");
  RecordingChannel channel;
  // There is no "$" file, so the pass only shows a message naming that file's path, and the old
  // page stays.
  FilterSecondPass(htm, FilterNames(), channel);
  EXPECT_EQ(channel.messages, std::vector<std::string>{"\xCD\xE5\xF2 \xF4\xE0\xE9\xEB\xE0 " + htm + "$"});
  EXPECT_EQ(test::ReadFile(htm), "old page");
}

TEST(FilterSecondPass, FillsAMarkerThatEndsTheList) {
  const auto lines = Lines(
      test::RunOperation(kTxtToHtm, "P <a>\r\n1 2\r\n  ==--- filter-Selection ---==  ", Ticked({"cFI"}))
          .Output("pts.htm"));
  const std::string button = "<button class=\"btn\" onclick=\"filterSelection('a')\">a</button>";
  // Two buttons appear: one in the filter bar and one where the list's marker line stood.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), button), 2);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(kFilterMarker)), 0);
}

// Run directly: the failure's path is checked, and the list's bytes after the run.
TEST(FilterSecondPass, NeverWritesThePageOverTheList) {
  test::TempDir temp;
  const std::string list = "Ridge <N>\r\n46.5 7.25\r\n";
  test::WriteFile(temp.File("p.htm"), list);
  HtmOptions options;
  options.cFI = true;
  RecordingChannel channel;
  try {
    // The list is itself named p.htm, so the page would go to the same path. The run must throw an
    // IoError for that path instead.
    ConvertFile(kTxtToHtm, temp.File("p.htm"), options, channel);
    FAIL() << "no failure";
  } catch (const IoError& e) {
    EXPECT_EQ(e.path(), temp.File("p.htm"));
  }
  // The list's bytes are unchanged, and no "$" file was made.
  EXPECT_EQ(test::ReadFile(temp.File("p.htm")), list);
  EXPECT_FALSE(std::filesystem::exists(temp.File("p.htm$")));
}

TEST(FilterNames, KeepsLongWordsWhole) {
  // A 150-byte word must not be cut anywhere: not when stored and not in its button.
  const std::string word(150, 'w');
  FilterNames filters;
  std::string bytes;
  LineWriter out(&bytes);
  HtmLine line(out);
  WriteFilterDivision("A <" + word + ">", filters, line);
  // The second name repeats the long word, so only "x" is added.
  WriteFilterDivision("B <x " + word + ">", filters, line);
  EXPECT_EQ(filters.words(), (std::vector<std::string>{word, "x"}));
  // The division lines are cleared so that only the button's line is compared.
  bytes.clear();
  WriteFilterButton(word, line);
  EXPECT_EQ(Lines(bytes), std::vector<std::string>{
                              "<button class=\"btn\" onclick=\"filterSelection('" + word + "')\">" + word +
                              "</button>"});
}

TEST(WriteFilterButton, EscapesTheWordForTheCallAndForTheText) {
  std::string bytes;
  LineWriter out(&bytes);
  HtmLine line(out);
  WriteFilterButton("\xDE'\"<a&b>\\", line);  // Ю, quotes, markup and a backslash
  // In the onclick call, the word is escaped as a script string inside an attribute value (\',
  // &quot;, &lt;, &amp;, \\). In the caption it is escaped as text, where the quotes and the
  // single backslash stay. Its ANSI bytes become UTF-8 in both places.
  EXPECT_EQ(bytes, "<button class=\"btn\" onclick=\"filterSelection('\xD0\xAE\\'&quot;&lt;a&amp;b&gt;\\\\')\">"
                   "\xD0\xAE'\"&lt;a&amp;b&gt;\\</button>\r\n");
}

// Each option of the driver, with what it puts into the page.
struct DriverCase { std::string_view args, shows; };
// `args` follows the 4 on the driver's command line as NAME=VALUE options. `shows` is a fragment
// the page must contain. Edit3 is quoted to hold a blank, and Edit1 is given as UTF-8 text on the
// command line, which the fines address encodes as "%d0%90".
const DriverCase kDriverCases[] = {
    {"cRS=1", "\r\n<details><summary>\r\n"},
    {"cRS=1 cRS2=1", "\r\n<details open><summary>\r\n"},
    {"cFI=1", "\r\n<div class=\"filterDiv N\">\r\n"},
    {"cFI=1 cRS=1 cRS2=1", "\r\nvar deto = false;\r\n"},
    {"CheckBox6=1", ">Windy</a> , \r\n\r\n"},
    {"CheckBox7=1", "/sounding/"},
    {"CheckBox8=1", "le_Lightning=1"},
    {"CheckBox20=1", "www.meteonova.ru"},
    {"CheckBox9=1", "earth.nullschool.net"},
    {"CheckBox6=1 CheckBox13=1", ">Windy</a> , \r\n<br>\r\n"},
    {"CheckBox10=1", "www.google.com"},
    {"CheckBox11=1", "yandex.ru/maps/"},
    {"CheckBox10=1 CheckBox14=1", ">Google</a> , \r\n<br>\r\n"},
    {"CheckBox12=1", "thermal.kk7.ch"},
    {"CheckBox21=1", "topographic-map.com"},
    {"CheckBox16=1", "www.gpsvisualizer.com/\""},
    {"CheckBox17=1", "www.gpsvisualizer.com/gps/"},
    {"CheckBox18=1", "/map/GPSconverter.htm"},
    {"CheckBox19=1 Edit1=\xD0\x90 Edit2=b Edit3='c d'", "/check/fines/#%d0%90+b+c+d\""},
};
class DriverOptionTest : public testing::TestWithParam<DriverCase> {};
TEST_P(DriverOptionTest, ReachesThePage) {
  // Every case uses the same list: one point whose name carries the filter word N.
  const test::OperationResult run =
      test::RunDriverOperation("4 " + std::string(GetParam().args), "Ridge <N>\r\n46.5 7.25\r\n");
  // The report is streamed on failure, so a nonzero exit shows why the driver stopped.
  EXPECT_EQ(run.exit_code, 0) << run.report;
  EXPECT_EQ(run.report, "");
  const std::string page = run.Output("pts.htm");
  EXPECT_NE(page.find(GetParam().shows), std::string::npos) << page;
}
INSTANTIATE_TEST_SUITE_P(Table, DriverOptionTest, testing::ValuesIn(kDriverCases));

TEST(DriverOption, ReportsAPageThatCannotBeCreated) {
  // A folder where the page should go.
  const test::OperationResult run =
      test::RunDriverOperation("4 cFI=1", "Ridge <N>\r\n46.5 7.25\r\n", {.folders = {"pts.htm"}});
  EXPECT_EQ(run.exit_code, 1);
  // The driver exits with 1 and prints the I/O failure naming the page's path.
  EXPECT_EQ(run.report, "failure: I/O error: DIR/pts.htm: cannot create file: Is a directory\n");
  // No output files are found, so no temporary page with "$" is left either.
  EXPECT_TRUE(run.outputs.empty()) << "no pts.htm$ left";
}

}  // namespace
}  // namespace vexil
