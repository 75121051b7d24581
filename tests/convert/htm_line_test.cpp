// The page's line buffer: ANSI pieces appended one by one give the whole line's
// AnsiToUtf8, on every byte value and on ASCII runs of every length around the
// eight-byte steps of the fast path.
#include <gtest/gtest.h>

#include <random>

#include "convert/htm_line.h"
#include "textlib/utf8.h"

namespace vexil {
namespace {

struct AppendCase { std::string_view before, ansi, utf8; };
const AppendCase kAppendCases[] = {
    {"", "", ""},
    {"x", "", "x"},
    {"", "Ridge 12", "Ridge 12"},
    {"<b>", "\xC0\xE1", "<b>\xD0\x90\xD0\xB1"},                   // Аб
    {"", "abcdefgh\xB8", "abcdefgh\xD1\x91"},                     // ё after eight ASCII bytes
    {"", "\x98\x88\xFF", "\xC2\x98\xE2\x82\xAC\xD1\x8F"},         // 0x98, €, я
    {"", "\xB9 1", "\xE2\x84\x96 1"},                             // №
    {"", std::string_view("a\0b", 3), std::string_view("a\0b", 3)},
};
class AppendAnsiToUtf8Test : public testing::TestWithParam<AppendCase> {};
TEST_P(AppendAnsiToUtf8Test, AppendsTheConvertedBytes) {
  std::string line(GetParam().before);
  AppendAnsiToUtf8(line, GetParam().ansi);
  EXPECT_EQ(line, GetParam().utf8);
}
INSTANTIATE_TEST_SUITE_P(Table, AppendAnsiToUtf8Test, testing::ValuesIn(kAppendCases));

TEST(AppendAnsiToUtf8, MatchesAnsiToUtf8OnEveryByte) {
  for (int c = 0; c < 256; ++c) {
    const std::string ansi(1, static_cast<char>(c));
    std::string line = "<p>";
    AppendAnsiToUtf8(line, ansi);
    EXPECT_EQ(line, "<p>" + AnsiToUtf8(ansi)) << "byte " << c;
  }
}

TEST(AppendAnsiToUtf8, MatchesAnsiToUtf8OnGeneratedPieces) {
  // Mostly ASCII with a high byte now and then, so that the ASCII runs end at every
  // offset of the eight-byte steps.
  std::mt19937 random(42);
  std::string line, whole;
  for (int round = 0; round < 3000; ++round) {
    std::string piece(random() % 40, 'a');
    for (char& c : piece) c = static_cast<char>(random() % 7 == 0 ? 0x80 + random() % 128 : 0x20 + random() % 95);
    AppendAnsiToUtf8(line, piece);
    whole += piece;
  }
  EXPECT_EQ(line, AnsiToUtf8(whole));
}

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
