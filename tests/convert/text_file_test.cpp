// Line rules of the reader and writer: CR, CR LF, an LF alone by each rule, 0x1A, reads
// at the end; the writer's buffer and its rooms, into a string and into a file.
#include "convert/text_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "support/same_bytes.h"
#include "support/test_files.h"
#include "textlib/ud_lib.h"
#include "textlib/errors.h"

namespace vexil {
namespace {

// Every line up to the end, then one read past it.
std::vector<std::string> ReadAll(LineReader& in) {
  std::vector<std::string> lines;
  std::string line;
  while (!in.AtEnd()) {
    in.ReadLine(line);
    lines.push_back(line);
  }
  in.ReadLine(line);
  lines.push_back("past:" + line);
  return lines;
}

// `lines` by both rules, unless `cr_only` gives the CR-only rule's own lines.
struct ReadCase { std::string_view bytes; std::vector<std::string> lines, cr_only = {}; };
const ReadCase kReadCases[] = {
    {"", {"past:"}},
    {"a\r\nb\r\n", {"a", "b", "past:"}},
    {"a\r\nb", {"a", "b", "past:"}},
    {"a\r\n\r\n", {"a", "", "past:"}},           // CR LF CR LF: one more, empty, line
    {"a\rb\r", {"a", "b", "past:"}},             // a CR alone ends a line
    {"a\r\r\n", {"a", "", "past:"}},
    {"a\nb\nc", {"a", "b", "c", "past:"}, {"a\nb\nc", "past:"}},  // an LF alone
    {"a\nb\n", {"a", "b", "past:"}, {"a\nb\n", "past:"}},
    {"\n", {"", "past:"}, {"\n", "past:"}},
    {"a\n\nb", {"a", "", "b", "past:"}, {"a\n\nb", "past:"}},
    {"a\n\rb", {"a", "", "b", "past:"}, {"a\n", "b", "past:"}},    // LF, then a CR alone
    {"a\r\n\nb", {"a", "", "b", "past:"}, {"a", "\nb", "past:"}},  // one LF to a CR
    {"a\rb\nc\r\nd\n\r\n", {"a", "b", "c", "d", "", "past:"}, {"a", "b\nc", "d\n", "past:"}},
    {"a\r\nb\x1A" "c\r\nd", {"a", "b", "past:"}},  // 0x1A ends the text
    {"a\n\x1A" "b\n", {"a", "past:"}, {"a\n", "past:"}},
    {"\x1A" "abc", {"past:"}},
    {std::string_view("a\0b\r\n", 5), {std::string("a\0b", 3), "past:"}},
    {"\xEF\xBB\xBFx\r\n", {"\xEF\xBB\xBFx", "past:"}},  // a byte-order mark stays
    // Lines past the 32 bytes that are looked at in one piece.
    {"0123456789abcdef0123456789abcdef\t\x0B\x0C\x0E\x8A\x8D\nX\r\nY\rZ",
     {"0123456789abcdef0123456789abcdef\t\x0B\x0C\x0E\x8A\x8D", "X", "Y", "Z", "past:"},
     {"0123456789abcdef0123456789abcdef\t\x0B\x0C\x0E\x8A\x8D\nX", "Y", "Z", "past:"}},
};
class LineReaderTest : public testing::TestWithParam<ReadCase> {};
TEST_P(LineReaderTest, SplitsLinesFromMemoryAndFromAFile) {
  test::TempDir dir;
  test::WriteFile(dir.File("in.txt"), GetParam().bytes);
  for (const LineEnds rule : {LineEnds::kCrOrLf, LineEnds::kCrOnly}) {
    const std::vector<std::string>& lines =
        rule == LineEnds::kCrOnly && !GetParam().cr_only.empty() ? GetParam().cr_only : GetParam().lines;
    LineReader memory(GetParam().bytes, rule);
    EXPECT_EQ(ReadAll(memory), lines);
    auto file = LineReader::Open(dir.File("in.txt"), rule);
    ASSERT_TRUE(file);
    EXPECT_EQ(ReadAll(*file), lines);
  }
}
INSTANTIATE_TEST_SUITE_P(Table, LineReaderTest, testing::ValuesIn(kReadCases));

// A reader from memory that reads through 0x1A keeps it as a byte of its line.
TEST(LineReader, ReadsThroughEndOfTextWhenMadeTo) {
  const ReadCase cases[] = {
      {"a\r\nb\x1A" "c\r\nd", {"a", "b\x1A" "c", "d", "past:"}},
      {"\x1A", {"\x1A", "past:"}},
      {"a\n\x1A\r\n\x1A", {"a", "\x1A", "\x1A", "past:"}},
  };
  for (const ReadCase& c : cases) {
    LineReader memory(c.bytes, LineEnds::kCrOrLf, TextEnd::kLastByte);
    EXPECT_EQ(ReadAll(memory), c.lines);
  }
}

// The lines of `bytes` by the rule, one byte at a time.
std::vector<std::string> PlainLines(std::string_view bytes, LineEnds rule) {
  bytes = bytes.substr(0, bytes.find('\x1A'));
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || (bytes[i] == '\n' && rule == LineEnds::kCrOrLf)) {
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      lines.push_back(line);
      line.clear();
    } else {
      line += bytes[i];
    }
  }
  if (!line.empty()) lines.push_back(line);
  lines.push_back("past:");
  return lines;
}

// The second pass's copy: runs of CR LF lines as they stand, the other lines and the
// `stop` lines one by one, each written with CR LF.
std::string CopyWithRuns(LineReader& in, std::string_view stop) {
  std::string bytes, line;
  LineWriter out(&bytes);
  do {
    const std::string_view lines = in.ReadCrLfLines(stop);
    if (!lines.empty()) {
      out.Write(lines);
      continue;
    }
    in.ReadLine(line);
    out.WriteLine(line == stop ? "<stop>" : line);
  } while (!in.AtEnd());
  return bytes;
}

// The same copy line by line.
std::string CopyLineByLine(std::string_view bytes, std::string_view stop, LineEnds rule) {
  LineReader in(bytes, rule);
  std::string copy, line;
  LineWriter out(&copy);
  do {
    in.ReadLine(line);
    out.WriteLine(line == stop ? "<stop>" : line);
  } while (!in.AtEnd());
  return copy;
}

// `first_run` by both rules, unless `cr_only` gives the CR-only rule's own run.
struct CrLfCase { std::string_view bytes, first_run, cr_only = "="; };
const CrLfCase kCrLfCases[] = {
    {"", ""},
    {"a\r\nb\r\n", "a\r\nb\r\n"},
    {"a\r\nb", "a\r\n"},                 // the last line without its line end
    {"a\r\nb\rc\r\n", "a\r\n"},          // a lone CR
    {"a\r", ""},
    {"a\nb\r\n\r\n", "", "a\nb\r\n\r\n"},  // an LF alone ends a line, or stays inside it
    {"a\r\nb\nc\r\n", "a\r\n", "a\r\nb\nc\r\n"},
    {"a\r\n\n", "a\r\n"},
    {"a\r\nS\r\nb\r\n", "a\r\n"},        // the stop line
    {"S\r\n", ""},
    {" S\r\nSS\r\n", " S\r\nSS\r\n"},
    {"a\r\nb\r\x1A\nc\r\n", "a\r\n"},     // 0x1A after a CR
    {"\x1A" "a\r\n", ""},
};
class ReadCrLfLinesTest : public testing::TestWithParam<CrLfCase> {};
TEST_P(ReadCrLfLinesTest, GivesTheFirstRunAndCopiesAsLineByLine) {
  for (const LineEnds rule : {LineEnds::kCrOrLf, LineEnds::kCrOnly}) {
    LineReader first(GetParam().bytes, rule);
    EXPECT_EQ(first.ReadCrLfLines("S"), rule == LineEnds::kCrOnly && GetParam().cr_only != "="
                                            ? GetParam().cr_only
                                            : GetParam().first_run);
    LineReader in(GetParam().bytes, rule);
    EXPECT_EQ(CopyWithRuns(in, "S"), CopyLineByLine(GetParam().bytes, "S", rule));
  }
}
INSTANTIATE_TEST_SUITE_P(Table, ReadCrLfLinesTest, testing::ValuesIn(kCrLfCases));

// 200 KB of the pieces in an order of the seed, every fourth seed with a 0x1A past the
// second buffer edge.
template <std::size_t N>
std::string GeneratedBytes(const std::string_view (&pieces)[N], unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes;
  while (bytes.size() < 200'000) bytes += pieces[random() % N];
  if (seed % 4 == 0) bytes[150'000 + seed] = '\x1A';
  return bytes;
}

// Short lines of few bytes, CR, LF and stop lines around and across the 64 KiB edges of
// the file reader's buffer: read from the file and from memory, both give the lines of
// the plain rule, and the second pass's copy of the file is the copy line by line.
TEST(LineReader, ReadsGeneratedFilesByTheRuleAndCopiesWithRunsAsLineByLine) {
  constexpr std::string_view kPieces[] = {"a", "bc", "\r\n", "\r\n", "\r\n", "\r", "\n", "S\r\n", "\r\nS",
                                          "0123456789abcdef0123456789abcdef", "\t\x0E"};
  test::TempDir dir;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    const std::string bytes = GeneratedBytes(kPieces, seed);
    test::WriteFile(dir.File("in.txt"), bytes);
    for (const LineEnds rule : {LineEnds::kCrOrLf, LineEnds::kCrOnly}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << (rule == LineEnds::kCrOnly ? " CR only" : ""));
      const std::vector<std::string> lines = PlainLines(bytes, rule);
      LineReader memory(bytes, rule);
      ASSERT_TRUE(test::SameLines(ReadAll(memory), lines));
      auto file = LineReader::Open(dir.File("in.txt"), rule);
      ASSERT_TRUE(file);
      ASSERT_TRUE(test::SameLines(ReadAll(*file), lines));
      auto in = LineReader::Open(dir.File("in.txt"), rule);
      ASSERT_EQ(CopyWithRuns(*in, "S"), CopyLineByLine(bytes, "S", rule));
    }
  }
}

// Skipping tells empty lines as reading and testing them does, and reading a line as
// a view gives the line that reading it gives; both leave the reader where reading
// would: mixed skips, views and reads over generated files, across the 64 KiB edges,
// give the same lines and answers as reading every line.
TEST(LineReader, SkipsAndViewsLinesAsReadingThemDoes) {
  constexpr std::string_view kPieces[] = {"a", " ", "\t", "\x01", "\r\n", "\r\n", "\r", "\n"};
  test::TempDir dir;
  for (unsigned seed = 1; seed <= 8; ++seed) {
    const std::string bytes = GeneratedBytes(kPieces, seed);
    test::WriteFile(dir.File("in.txt"), bytes);
    for (const LineEnds rule : {LineEnds::kCrOrLf, LineEnds::kCrOnly}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << (rule == LineEnds::kCrOnly ? " CR only" : ""));
      auto in = LineReader::Open(dir.File("in.txt"), rule);
      ASSERT_TRUE(in);
      LineReader reference(bytes, rule);
      std::string line, scratch;
      for (int k = 0; !reference.AtEnd(); ++k) {
        ASSERT_FALSE(in->AtEnd());
        reference.ReadLine(line);
        if (k % 3 == 0) {
          ASSERT_EQ(in->SkipLine(scratch), IsEmptyLine(line)) << "line " << k;
        } else if (k % 3 == 1) {
          ASSERT_EQ(in->ReadLineView(scratch), line) << "line " << k;
        } else {
          in->ReadLine(scratch);
          ASSERT_EQ(scratch, line) << "line " << k;
        }
      }
      EXPECT_TRUE(in->AtEnd());
    }
  }
}

TEST(LineReader, ReadsLinesLongerThanItsBuffer) {
  test::TempDir dir;
  const std::string big(200'000, 'x');
  test::WriteFile(dir.File("in.txt"), big + "\r\n" + big + "\nend");
  for (const LineEnds rule : {LineEnds::kCrOrLf, LineEnds::kCrOnly}) {
    auto in = LineReader::Open(dir.File("in.txt"), rule);
    ASSERT_TRUE(in);
    EXPECT_TRUE(test::SameLines(ReadAll(*in), rule == LineEnds::kCrOrLf
                                                  ? std::vector<std::string>{big, big, "end", "past:"}
                                                  : std::vector<std::string>{big, big + "\nend", "past:"}));
  }
}

// Line ends on the last bytes of the first 64 KiB read and the first of the next: the
// file gives the lines of the plain rule.
constexpr std::string_view kEdgeCases[] = {
    "\r\nend",    // CR LF split across the fills
    "\r\n\nend",  // ... and an LF after it
    "\n\nend",    // LF, LF
    "\n\rend",    // LF, then a CR alone
    "\r\rend",
    "x\r\n\r\n",
    "x\nend",
    "\r\x1A" "a",
};
class LineReaderEdgeTest : public testing::TestWithParam<std::string_view> {};
TEST_P(LineReaderEdgeTest, ReadsLineEndsAtTheBufferEdge) {
  test::TempDir dir;
  for (const std::size_t head : {65'534, 65'535}) {
    const std::string bytes = std::string(head, 'y') + std::string(GetParam());
    test::WriteFile(dir.File("in.txt"), bytes);
    for (const LineEnds rule : {LineEnds::kCrOrLf, LineEnds::kCrOnly}) {
      auto in = LineReader::Open(dir.File("in.txt"), rule);
      ASSERT_TRUE(in);
      EXPECT_TRUE(test::SameLines(ReadAll(*in), PlainLines(bytes, rule)))
          << "head " << head << (rule == LineEnds::kCrOnly ? " CR only" : "");
    }
  }
}
INSTANTIATE_TEST_SUITE_P(Table, LineReaderEdgeTest, testing::ValuesIn(kEdgeCases));

TEST(LineReader, OpenFailsForMissingFilesFoldersAndPipes) {
  test::TempDir dir;
  EXPECT_FALSE(LineReader::Open(dir.File("missing.txt")));
  EXPECT_FALSE(LineReader::Open(dir.path().string()));
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
  EXPECT_FALSE(LineReader::Open(dir.File("pipe")));  // at once, not waiting for a writer
}

TEST(LineReader, AReadFailureIsAnIoErrorNamingTheFile) {
  auto in = LineReader::Open("/proc/self/mem");  // opens, but reading offset 0 fails
  ASSERT_TRUE(in);
  std::string line;
  try {
    in->ReadLine(line);
    ADD_FAILURE() << "read succeeded";
  } catch (const IoError& e) {
    EXPECT_EQ(e.path(), "/proc/self/mem");
  }
}

TEST(LineWriter, EndsEveryLineWithCrLf) {
  std::string bytes;
  LineWriter out(&bytes);
  out.WriteLine("a");
  out.WriteLine("");
  out.Write("b");
  out.WriteLine("c");
  out.Flush();
  EXPECT_EQ(bytes, "a\r\n\r\nbc\r\n");
}

// A new file `path` for a writer to write to.
FileDescriptor NewFile(const std::string& path) {
  return FileDescriptor(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600), path);
}

// A piece that asks for `room` bytes and fills only `text` of them.
struct PartlyFilled {
  std::string_view text;
  std::size_t room;
  std::size_t MaxSize() const { return room; }
  char* WriteAt(char* to) const {
    std::memcpy(to, text.data(), text.size());
    return to + text.size();
  }
};

// Parts of every size up to beyond the writer's buffer, some of pieces that fill only
// part of their room, mixed with lines and bytes: a file and a string get what was
// written, in order.
TEST(LineWriter, PutsPartsOfEverySizeInOrder) {
  test::TempDir dir;
  const std::string path = dir.File("out.txt");
  FileDescriptor file = NewFile(path);
  ASSERT_TRUE(file.is_open());
  LineWriter to_file(file);
  std::string bytes, expected;
  LineWriter memory(&bytes);
  std::mt19937 random(7);
  for (int k = 0; k < 3000; ++k) {
    const std::size_t room = k % 100 == 0 ? 70'000 + random() % 70'000 : random() % 3000;
    const std::size_t filled = room == 0 ? 0 : random() % (room + 1);
    const std::string piece(filled, static_cast<char>('a' + k % 26));
    for (LineWriter* out : {&to_file, &memory}) {
      switch (k % 4) {
        case 0: out->WriteLine(piece); break;
        case 1: out->Write(piece); break;
        case 2: out->Put(piece, kLineEnd); break;
        default: out->Put(PartlyFilled{piece, room}, "|", PartlyFilled{piece, room}); break;
      }
    }
    expected += k % 4 == 3 ? piece + "|" + piece : piece;
    if (k % 4 == 0 || k % 4 == 2) expected += "\r\n";
  }
  to_file.Flush();
  file.Close();
  EXPECT_TRUE(test::SameBytes(test::ReadFile(path), expected));
  EXPECT_TRUE(test::SameBytes(bytes, expected));
}

struct Throwing {
  std::size_t MaxSize() const { return 8; }
  char* WriteAt(char* to) const {
    std::memcpy(to, "lost", 4);
    throw RangeError("no piece");
  }
};

TEST(LineWriter, WritesNothingOfAPutWhosePartThrows) {
  test::TempDir dir;
  const std::string path = dir.File("out.txt");
  FileDescriptor file = NewFile(path);
  ASSERT_TRUE(file.is_open());
  LineWriter to_file(file);
  std::string bytes;
  LineWriter memory(&bytes);
  for (LineWriter* out : {&to_file, &memory}) {
    out->WriteLine("kept");
    EXPECT_THAT([&] { out->Put("half ", Throwing{}, kLineEnd); },
                testing::ThrowsMessage<RangeError>(testing::StrEq("Range check error: no piece")));
    EXPECT_THAT([&] { out->Put(std::string(100'000, 'x'), Throwing{}); },
                testing::ThrowsMessage<RangeError>(testing::StrEq("Range check error: no piece")));
    out->Put("next", kLineEnd);
  }
  to_file.Flush();
  file.Close();
  EXPECT_EQ(test::ReadFile(path), "kept\r\nnext\r\n");
  EXPECT_EQ(bytes, "kept\r\nnext\r\n");
}

// A piece that writes more than it asks for stops the program where rooms are checked
// (debug, sanitizer and fuzz builds).
struct Overfilling {
  std::size_t MaxSize() const { return 3; }
  char* WriteAt(char* to) const {
    std::memcpy(to, "four", 4);
    return to + 4;
  }
};

TEST(LineWriterDeathTest, StopsAPieceThatWritesPastItsRoom) {
  if (!kCheckedRooms) GTEST_SKIP() << "rooms are checked in debug, sanitizer and fuzz builds";
  std::string bytes;
  LineWriter out(&bytes);
  EXPECT_DEATH(out.Put("ab", Overfilling{}), "line room overrun: 6 bytes written into a room of 5");
}

// A piece that asks for one byte and writes forty.
struct Lying {
  std::size_t MaxSize() const { return 1; }
  char* WriteAt(char* to) const {
    std::memset(to, 'x', 40);
    return to + 40;
  }
};

// Each part is held to its own room: the lie is found even where the honest parts
// around it leave the line's room more than enough for its bytes.
TEST(LineWriterDeathTest, StopsAPieceThatWritesPastItsOwnRoomWithinTheLine) {
  if (!kCheckedRooms) GTEST_SKIP() << "rooms are checked in debug, sanitizer and fuzz builds";
  std::string bytes;
  LineWriter out(&bytes);
  EXPECT_DEATH(out.Put(PartlyFilled{"head", 100}, Lying{}, PartlyFilled{"tail", 100}, kLineEnd),
               "line room overrun: 44 bytes written into a room of 203, 40 of them by a part that may "
               "write 1");
}

// Reading by place gives the bytes as they stand, line ends and 0x1A included, from
// memory and from a file alike, whatever the line reading has taken.
TEST(LineReaderReadAt, GivesTheBytesAtTheirPlace) {
  const std::string bytes = std::string("ab\r\ncd\x1A" "ef\n", 10);
  test::TempDir dir;
  test::WriteFile(dir.File("f"), bytes);
  LineReader memory(bytes);
  std::unique_ptr<LineReader> file = LineReader::Open(dir.File("f"));
  ASSERT_TRUE(file);
  for (LineReader* in : {&memory, file.get()}) {
    std::string line;
    in->ReadLine(line);
    char to[16] = {};
    EXPECT_EQ(in->ReadAt(0, to, sizeof to), bytes.size());
    EXPECT_EQ(std::string(to, bytes.size()), bytes);
    EXPECT_EQ(in->ReadAt(5, to, 3), 3u);
    EXPECT_EQ(std::string(to, 3), "d\x1A" "e");
    EXPECT_EQ(in->ReadAt(8, to, 8), 2u);
    EXPECT_EQ(in->ReadAt(10, to, 8), 0u);
    EXPECT_EQ(in->ReadAt(1000, to, 8), 0u);
    in->Close();
    EXPECT_EQ(in->ReadAt(0, to, 8), 0u);
  }
}

}  // namespace
}  // namespace vexil
