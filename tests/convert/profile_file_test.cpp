// The profile-file routines: reading a value, writing a key, the settings file's name.
#include "convert/profile_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "support/test_files.h"
#include "textlib/errors.h"

namespace vexil::test {
namespace {

// ---- reading a profile file -----------------------------------------------------------

struct ReadCase {
  // Both PrintTo and the test-name generator use the title, so each title must be unique and made
  // only of letters and digits.
  const char* title;
  std::string file;
  const char* section;
  const char* key;
  std::string expected;  // with the default "dflt"
};
// Section and key names match without regard to case. One pair of matching quotes is dropped, then
// the value is cut to 2047 bytes. In QuotesDroppedBeforeTheCut the 2052-byte value loses its
// quotes first, leaving 2050 'y', and is cut to 2047 'y'. Cutting first would have left an
// unmatched quote in place.
const ReadCase kReadCases[] = {
    {"PlainValue", "[s]\r\nk=v\r\n", "s", "k", "v"},
    {"NamesIgnoreCase", "[SaVe]\r\nEDIT1=x\r\n", "save", "edit1", "x"},
    {"BlanksAroundNameAndValueGo", "  [ s ]  \r\n  k  =  a b  \r\n", "s", "k", "a b"},
    {"DoubleQuotesDropped", "[s]\r\nk=\"a b\"\r\n", "s", "k", "a b"},
    {"SingleQuotesDropped", "[s]\r\nk='a'\r\n", "s", "k", "a"},
    {"OnlyOnePairDropped", "[s]\r\nk=\"\"a\"\"\r\n", "s", "k", "\"a\""},
    {"UnmatchedQuotesStay", "[s]\r\nk=\"a'\r\n", "s", "k", "\"a'"},
    {"LoneQuoteStays", "[s]\r\nk=\"\r\n", "s", "k", "\""},
    {"EqualsInsideTheValue", "[s]\r\nk=a=b\r\n", "s", "k", "a=b"},
    {"EmptyValue", "[s]\r\nk=\r\n", "s", "k", ""},
    {"LineWithoutEqualsIsAnEmptyValue", "[s]\r\nk\r\n", "s", "k", ""},
    {"KeyOfAnotherSection", "[t]\r\nk=v\r\n[s]\r\nj=w\r\n", "s", "k", "dflt"},
    {"KeyBeforeAnySection", "k=v\r\n[s]\r\n", "s", "k", "dflt"},
    {"MissingSection", "[t]\r\nk=v\r\n", "s", "k", "dflt"},
    {"FirstOfTwoLinesCounts", "[s]\r\nk=1\r\nk=2\r\n", "s", "k", "1"},
    {"LfAndCrLineEnds", "[s]\nj=1\rk=2\n", "s", "k", "2"},
    {"NoFinalLineEnd", "[s]\r\nk=end", "s", "k", "end"},
    {"CommentLineIsNoKey", "[s]\r\n;k=1\r\n", "s", "k", "dflt"},
    {"AnsiBytesAsTheyAre", "[s]\r\nk=\xC0\xE1\r\n", "s", "k", "\xC0\xE1"},
    {"EndOfTextByteIsAByte", "[s]\r\n\x1A\r\nk=v\x1Aw\r\n", "s", "k", "v\x1Aw"},
    {"LongValueCut", "[s]\r\nk=" + std::string(3000, 'x') + "\r\n", "s", "k", std::string(2047, 'x')},
    {"ByteOrderMarkBeforeTheSectionIsReadPast", "\xEF\xBB\xBF[s]\r\nk=v\r\n", "s", "k", "v"},
    {"ByteOrderMarkOnlyAtTheStart", "[s]\r\n\xEF\xBB\xBFk=v\r\n", "s", "k", "dflt"},
    {"QuotesDroppedBeforeTheCut", "[s]\r\nk=\"" + std::string(2050, 'y') + "\"\r\n", "s", "k",
     std::string(2047, 'y')},
};
// gtest finds this PrintTo by argument-dependent lookup, so a failing case is shown by its title
// rather than as raw struct bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.title; }
class ReadProfileTest : public testing::TestWithParam<ReadCase> {};
TEST_P(ReadProfileTest, FindsTheValue) {
  TempDir dir;
  // Each case gets its own file in a fresh TempDir, so no case sees another's contents.
  WriteFile(dir.File("a.ini"), GetParam().file);
  EXPECT_EQ(ReadProfileString(dir.File("a.ini"), GetParam().section, GetParam().key, "dflt"),
            GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Table, ReadProfileTest, testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.title); });

// A missing file, a path through a missing folder and a folder named like the file all give the
// default, with no exception.
TEST(ReadProfileString, MissingOrUnreadableFileGivesTheDefault) {
  TempDir dir;
  EXPECT_EQ(ReadProfileString(dir.File("none.ini"), "s", "k", "d"), "d");
  EXPECT_EQ(ReadProfileString(dir.File("no/such/a.ini"), "s", "k", "d"), "d");
  std::filesystem::create_directory(dir.File("folder.ini"));
  EXPECT_EQ(ReadProfileString(dir.File("folder.ini"), "s", "k", "d"), "d");
}

// Two expectations per value, because a value that cannot be read as a whole number gives the
// default. Only readable numbers give the same answer for both defaults.
struct BoolCase {
  const char* value;
  bool expected_with_default_false, expected_with_default_true;
};
// A whole decimal number with blanks around it and at most one sign is read, and any nonzero value
// is true. "+-1", "1x", "0x1" and "99999999999" are taken as no number, so each gives the default.
constexpr BoolCase kBoolCases[] = {
    {"0", false, false},  {"1", true, true},     {"2", true, true},
    {"-1", true, true},   {"+0", false, false},  {" 7 ", true, true},
    {"abc", false, true}, {"", false, true},     {"1x", false, true},
    {"+-1", false, true}, {"99999999999", false, true},  {"0x1", false, true},
};
// Quotes the value so that the empty value shows as "" in a failure message.
void PrintTo(const BoolCase& c, std::ostream* os) { *os << '"' << c.value << '"'; }
class ReadBoolTest : public testing::TestWithParam<BoolCase> {};
TEST_P(ReadBoolTest, TakesAWholeNumberOrTheDefault) {
  TempDir dir;
  WriteFile(dir.File("a.ini"), std::string("[s]\r\nk=") + GetParam().value + "\r\n");
  const SettingsIni ini(dir.File("a.ini"));
  EXPECT_EQ(ini.ReadBool("s", "k", false), GetParam().expected_with_default_false);
  EXPECT_EQ(ini.ReadBool("s", "k", true), GetParam().expected_with_default_true);
}
INSTANTIATE_TEST_SUITE_P(Table, ReadBoolTest, testing::ValuesIn(kBoolCases));

// ---- writing a profile file -----------------------------------------------------------

struct WriteCase {
  const char* title;
  std::string before;
  const char* section;
  const char* key;
  const char* value;
  std::string after;
};
// A replaced line is written as key=value with no blanks and with the key spelled as in the file.
// A new key goes after the section's last non-empty line, so a blank line before the next section
// stays between them. Every line end comes back as CR LF, and only a byte-order mark at the very
// start stays where it is.
const WriteCase kWriteCases[] = {
    {"NewFile", "", "s", "k", "v", "[s]\r\nk=v\r\n"},
    {"ReplacesOnlyItsLine", "; note\r\n[s]\r\na = 1\r\nk = old\r\nb=2\r\n", "s", "k", "new",
     "; note\r\n[s]\r\na = 1\r\nk=new\r\nb=2\r\n"},
    {"KeepsTheKeysSpelling", "[S]\r\nKEY=1\r\n", "s", "key", "0", "[S]\r\nKEY=0\r\n"},
    {"NewKeyAfterTheSectionsLastLine", "[s]\r\na=1\r\n\r\n[t]\r\nk=9\r\n", "s", "k", "v",
     "[s]\r\na=1\r\nk=v\r\n\r\n[t]\r\nk=9\r\n"},
    {"NewKeyInAnEmptySection", "[s]\r\n[t]\r\n", "s", "k", "v", "[s]\r\nk=v\r\n[t]\r\n"},
    {"NewSectionAtTheEnd", "[t]\r\nx=1", "s", "k", "v", "[t]\r\nx=1\r\n[s]\r\nk=v\r\n"},
    {"LfLinesComeBackWithCrLf", "[s]\nk=1\n", "s", "k", "2", "[s]\r\nk=2\r\n"},
    {"EmptyValue", "[s]\r\nk=1\r\n", "s", "k", "", "[s]\r\nk=\r\n"},
    {"AFinalEmptyLineStays", "[s]\r\nk=1\r\n\r\n", "s", "k", "2", "[s]\r\nk=2\r\n\r\n"},
    {"LinesAfterAnEndOfTextByteStay", "[s]\r\nk=1\r\n\x1A\r\n[t]\x1A\r\n", "t", "k", "2",
     "[s]\r\nk=1\r\n\x1A\r\n[t]\x1A\r\nk=2\r\n"},
    // A byte-order mark stays where the user's editor wrote it, and its section is found.
    {"ByteOrderMarkStaysBeforeTheFoundSection", "\xEF\xBB\xBF[s]\nk=1\n", "s", "k", "2",
     "\xEF\xBB\xBF[s]\r\nk=2\r\n"},
    {"ByteOrderMarkStaysBeforeAnotherSection", "\xEF\xBB\xBF[t]\r\nx=1\r\n", "s", "k", "v",
     "\xEF\xBB\xBF[t]\r\nx=1\r\n[s]\r\nk=v\r\n"},
    {"OnlyAByteOrderMark", "\xEF\xBB\xBF", "s", "k", "v", "\xEF\xBB\xBF[s]\r\nk=v\r\n"},
    {"AMarkInsideTheFileIsALinesByte", "[t]\r\n\xEF\xBB\xBF[s]\r\n", "s", "k", "v",
     "[t]\r\n\xEF\xBB\xBF[s]\r\n[s]\r\nk=v\r\n"},
};
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.title; }
class WriteProfileTest : public testing::TestWithParam<WriteCase> {};
TEST_P(WriteProfileTest, ChangesOnlyTheKeysLine) {
  TempDir dir;
  // An empty "before" writes no file at all, so NewFile checks that writing creates the file along
  // with its section.
  if (!GetParam().before.empty()) WriteFile(dir.File("a.ini"), GetParam().before);
  WriteProfileString(dir.File("a.ini"), GetParam().section, GetParam().key, GetParam().value);
  EXPECT_EQ(ReadFile(dir.File("a.ini")), GetParam().after);
}
INSTANTIATE_TEST_SUITE_P(Table, WriteProfileTest, testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.title); });

// A file that cannot be written names itself; one in a missing folder names the folder.
TEST(WriteProfileString, AFileThatCannotBeWrittenThrowsNamingIt) {
  TempDir dir;
  // Each pair is a path to write and the path the error must name. For the missing folder, that
  // path is the folder "no/such" rather than the file.
  const std::pair<std::string, std::string> cases[] = {{dir.File("folder.ini"), dir.File("folder.ini")},
                                                       {dir.File("no/such/a.ini"), dir.File("no/such")}};
  for (const auto& [path, named] : cases) {
    // Only the first path is made a directory, so opening it as a file for writing fails.
    if (path == dir.File("folder.ini")) std::filesystem::create_directory(path);
    try {
      WriteProfileString(path, "s", "k", "v");
      // Reached only when WriteProfileString returned without throwing.
      ADD_FAILURE() << "no failure for " << path;
    } catch (const IoError& failure) {
      EXPECT_EQ(failure.path(), named);
      // The message must begin its failure part with the named path followed by ": cannot ".
      EXPECT_THAT(failure.what(), testing::HasSubstr(named + ": cannot "));
    }
  }
}

struct PathCase {
  const char* program;
  const char* settings;
};
// Only an extension after the last separator is replaced, and a name without one gets ".ini"
// appended. The dot in "my.app" is left alone, and backslash paths are cut the same way.
constexpr PathCase kPathCases[] = {
    {"/usr/bin/vexilw", "/usr/bin/vexilw.ini"},
    {"/opt/my.app/vexilw", "/opt/my.app/vexilw.ini"},
    {"/opt/vexilw.bin", "/opt/vexilw.ini"},
    {"C:\\Prog\\vexilw.exe", "C:\\Prog\\vexilw.ini"},
};
// Prints the program path so that a failing case shows which input it was.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.program; }
class SettingsPathTest : public testing::TestWithParam<PathCase> {};
TEST_P(SettingsPathTest, ReplacesTheProgramsExtension) {
  EXPECT_EQ(SettingsPath(GetParam().program), GetParam().settings);
}
INSTANTIATE_TEST_SUITE_P(Table, SettingsPathTest, testing::ValuesIn(kPathCases));

}  // namespace
}  // namespace vexil::test
