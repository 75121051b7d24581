// The settings file: the profile-file routines and the window's 27 keys.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <filesystem>
#include <string>

#include "gui/settings.h"
#include "gui/window_fixture.h"
#include "textlib/errors.h"

namespace vexil::test {
namespace {

QString Q(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// ---- reading a profile file -----------------------------------------------------------

struct ReadCase {
  const char* title;
  std::string file;
  const char* section;
  const char* key;
  std::string expected;  // with the default "dflt"
};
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
    {"LongValueCut", "[s]\r\nk=" + std::string(3000, 'x') + "\r\n", "s", "k", std::string(2047, 'x')},
    {"QuotesDroppedBeforeTheCut", "[s]\r\nk=\"" + std::string(2050, 'y') + "\"\r\n", "s", "k",
     std::string(2047, 'y')},
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.title; }
class ReadProfileTest : public testing::TestWithParam<ReadCase> {};
TEST_P(ReadProfileTest, FindsTheValue) {
  TempDir dir;
  WriteFile(dir.File("a.ini"), GetParam().file);
  EXPECT_EQ(ReadProfileString(dir.File("a.ini"), GetParam().section, GetParam().key, "dflt"),
            GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Table, ReadProfileTest, testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.title); });

TEST(ReadProfileString, MissingOrUnreadableFileGivesTheDefault) {
  TempDir dir;
  EXPECT_EQ(ReadProfileString(dir.File("none.ini"), "s", "k", "d"), "d");
  EXPECT_EQ(ReadProfileString(dir.File("no/such/a.ini"), "s", "k", "d"), "d");
  std::filesystem::create_directory(dir.File("folder.ini"));
  EXPECT_EQ(ReadProfileString(dir.File("folder.ini"), "s", "k", "d"), "d");
}

struct BoolCase {
  const char* value;
  bool expected_with_default_false, expected_with_default_true;
};
constexpr BoolCase kBoolCases[] = {
    {"0", false, false},  {"1", true, true},     {"2", true, true},
    {"-1", true, true},   {"+0", false, false},  {" 7 ", true, true},
    {"abc", false, true}, {"", false, true},     {"1x", false, true},
    {"+-1", false, true}, {"99999999999", false, true},  {"0x1", false, true},
};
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
};
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.title; }
class WriteProfileTest : public testing::TestWithParam<WriteCase> {};
TEST_P(WriteProfileTest, ChangesOnlyTheKeysLine) {
  TempDir dir;
  if (!GetParam().before.empty()) WriteFile(dir.File("a.ini"), GetParam().before);
  WriteProfileString(dir.File("a.ini"), GetParam().section, GetParam().key, GetParam().value);
  EXPECT_EQ(ReadFile(dir.File("a.ini")), GetParam().after);
}
INSTANTIATE_TEST_SUITE_P(Table, WriteProfileTest, testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.title); });

TEST(WriteProfileString, AFileThatCannotBeWrittenThrowsNamingIt) {
  TempDir dir;
  for (const std::string& path : {dir.File("folder.ini"), dir.File("no/such/a.ini")}) {
    if (path == dir.File("folder.ini")) std::filesystem::create_directory(path);
    try {
      WriteProfileString(path, "s", "k", "v");
      ADD_FAILURE() << "no failure for " << path;
    } catch (const IoError& failure) {
      EXPECT_EQ(failure.path(), path);
      EXPECT_THAT(failure.what(), testing::HasSubstr(path));
    }
  }
}

struct PathCase {
  const char* program;
  const char* settings;
};
constexpr PathCase kPathCases[] = {
    {"/usr/bin/vexilw", "/usr/bin/vexilw.ini"},
    {"/opt/my.app/vexilw", "/opt/my.app/vexilw.ini"},
    {"/opt/vexilw.bin", "/opt/vexilw.ini"},
    {"C:\\Prog\\vexilw.exe", "C:\\Prog\\vexilw.ini"},
};
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.program; }
class SettingsPathTest : public testing::TestWithParam<PathCase> {};
TEST_P(SettingsPathTest, ReplacesTheProgramsExtension) {
  EXPECT_EQ(SettingsPath(GetParam().program), GetParam().settings);
}
INSTANTIATE_TEST_SUITE_P(Table, SettingsPathTest, testing::ValuesIn(kPathCases));

// ---- the window's settings ----------------------------------------------------------

// The 27 keys in the order of the window's components.
constexpr const char* kKeys[] = {
    "CheckBox4",  "CheckBox3",  "CheckBox5",  "CheckBox2",  "CheckBox1",  "CheckBox6",
    "CheckBox7",  "CheckBox8",  "CheckBox9",  "CheckBox10", "CheckBox11", "CheckBox12",
    "CheckBox13", "CheckBox14", "CheckBox16", "CheckBox17", "CheckBox18", "CheckBox19",
    "Edit1",      "Edit2",      "Edit3",      "cRS",        "cFI",        "cRS2",
    "CheckBox20", "CheckBox21", "CheckBox15"};

QCheckBox* Box(TForm1& form, const char* name) {
  return form.findChild<QCheckBox*>(QString::fromLatin1(name));
}

TEST(Settings, FirstCloseWritesTheSectionAndTwentySevenKeysInOrder) {
  WindowFixture window;
  EXPECT_FALSE(std::filesystem::exists(window.SettingsFile()));
  EXPECT_EQ(window.form().SettingsFile(), window.SettingsFile());
  window.Close();
  EXPECT_FALSE(window.form().isVisible());
  EXPECT_EQ(ReadFile(window.SettingsFile()),
            "[save_parametr_all]\r\n"
            "CheckBox4=1\r\nCheckBox3=1\r\nCheckBox5=1\r\nCheckBox2=1\r\nCheckBox1=1\r\n"
            "CheckBox6=1\r\nCheckBox7=1\r\nCheckBox8=1\r\nCheckBox9=1\r\nCheckBox10=1\r\n"
            "CheckBox11=1\r\nCheckBox12=1\r\nCheckBox13=1\r\nCheckBox14=1\r\nCheckBox16=1\r\n"
            "CheckBox17=1\r\nCheckBox18=1\r\nCheckBox19=1\r\n"
            "Edit1=\r\nEdit2=\r\nEdit3=\r\n"
            "cRS=1\r\ncFI=1\r\ncRS2=0\r\nCheckBox20=1\r\nCheckBox21=1\r\nCheckBox15=1\r\n");
  EXPECT_TRUE(window.shell.events.empty());
}

TEST(Settings, TicksAndTextsComeBackAtTheNextStart) {
  WindowFixture window;
  TForm1& form = window.form();
  form.CheckBox7->setChecked(false);
  form.CheckBox15->setChecked(false);
  form.cRS2->setChecked(true);
  form.Edit1->setText(Q("а123вс"));
  form.Edit2->setText(Q("77"));
  window.Close();
  const std::string file = ReadFile(window.SettingsFile());
  EXPECT_THAT(file, testing::HasSubstr("\r\nEdit1=\xE0" "123\xE2\xF1\r\n"));
  EXPECT_THAT(file, testing::HasSubstr("\r\nCheckBox7=0\r\n"));

  window.Restart();
  TForm1& again = window.form();
  EXPECT_FALSE(again.CheckBox7->isChecked());
  EXPECT_FALSE(again.CheckBox15->isChecked());
  EXPECT_TRUE(again.CheckBox15->isEnabled());
  EXPECT_TRUE(again.cRS2->isChecked());
  EXPECT_TRUE(again.CheckBox6->isChecked());
  EXPECT_EQ(again.Edit1->text(), Q("а123вс"));
  EXPECT_EQ(again.Edit2->text(), "77");
  EXPECT_EQ(again.Edit3->text(), "");
}

TEST(Settings, OnlyCRS2InTheFileTicksItAndLeavesTheRestToTheDefaults) {
  WindowFixture window;
  WriteFile(window.SettingsFile(), "[save_parametr_all]\r\ncRS2=1\r\n");
  window.Restart();
  for (const char* key : kKeys) {
    if (QCheckBox* box = Box(window.form(), key)) {
      EXPECT_TRUE(box->isChecked()) << key;
    }
  }
  for (QLineEdit* edit : {window.form().Edit1, window.form().Edit2, window.form().Edit3})
    EXPECT_EQ(edit->text(), "");
}

struct ValueCase {
  const char* value;
  bool box_ticked;   // CheckBox8
  bool crs2_ticked;  // cRS2
};
constexpr ValueCase kValueCases[] = {
    {"0", false, false}, {"1", true, true}, {"2", true, true}, {"yes", true, false},
};
void PrintTo(const ValueCase& c, std::ostream* os) { *os << '"' << c.value << '"'; }
class SettingsValueTest : public testing::TestWithParam<ValueCase> {};
TEST_P(SettingsValueTest, AValueTicksOrFallsBackToTheDefault) {
  WindowFixture window;
  WriteFile(window.SettingsFile(), std::string("[save_parametr_all]\r\nCheckBox8=") +
                                       GetParam().value + "\r\ncRS2=" + GetParam().value + "\r\n");
  window.Restart();
  EXPECT_EQ(window.form().CheckBox8->isChecked(), GetParam().box_ticked);
  EXPECT_EQ(window.form().cRS2->isChecked(), GetParam().crs2_ticked);
}
INSTANTIATE_TEST_SUITE_P(Table, SettingsValueTest, testing::ValuesIn(kValueCases));

TEST(Settings, LowerCaseNamesAreFoundAndUpdatedInPlace) {
  WindowFixture window;
  WriteFile(window.SettingsFile(), "[SAVE_PARAMETR_ALL]\r\ncheckbox4=0\r\nedit3=\"x y\"\r\n");
  window.Restart();
  EXPECT_FALSE(window.form().CheckBox4->isChecked());
  EXPECT_EQ(window.form().Edit3->text(), "x y");  // the quotes dropped
  window.Close();
  const std::string file = ReadFile(window.SettingsFile());
  EXPECT_THAT(file, testing::StartsWith(
                        "[SAVE_PARAMETR_ALL]\r\ncheckbox4=0\r\nedit3=x y\r\nCheckBox3=1\r\n"));
  EXPECT_EQ(file.find("CheckBox4"), std::string::npos);
  EXPECT_EQ(file.find("Edit3"), std::string::npos);
}

TEST(Settings, UnknownKeysAndOtherSectionsSurviveAClose) {
  WindowFixture window;
  const std::string head = "; kept\r\n[other]\r\nCheckBox4=0\r\n\r\n";
  const std::string tail = "\r\n[last]\r\nx = y\r\n";
  WriteFile(window.SettingsFile(), head + "[save_parametr_all]\r\nFuture=7\r\ncRS=0\r\n" + tail);
  window.Restart();
  EXPECT_TRUE(window.form().CheckBox4->isChecked());  // the other section's key is not ours
  EXPECT_FALSE(window.form().cRS->isChecked());
  window.Close();
  const std::string file = ReadFile(window.SettingsFile());
  ASSERT_GT(file.size(), head.size() + tail.size());
  EXPECT_EQ(file.substr(0, head.size()), head);
  EXPECT_EQ(file.substr(file.size() - tail.size()), tail);
  EXPECT_THAT(file, testing::HasSubstr("[save_parametr_all]\r\nFuture=7\r\ncRS=0\r\nCheckBox4=1\r\n"));
  EXPECT_THAT(file, testing::EndsWith("CheckBox15=1\r\n" + tail));
}

TEST(Settings, ALongEditTextComesBackCutTo2047Characters) {
  WindowFixture window;
  window.form().Edit2->setText(QString(3000, QChar(u'ж')));
  window.Close();
  EXPECT_THAT(ReadFile(window.SettingsFile()),
              testing::HasSubstr("\r\nEdit2=" + std::string(3000, '\xE6') + "\r\n"));
  window.Restart();
  EXPECT_EQ(window.form().Edit2->text(), QString(2047, QChar(u'ж')));
}

TEST(Settings, AQuotedEditTextComesBackWithoutItsQuotes) {
  WindowFixture window;
  window.form().Edit1->setText(Q("\"А 1\""));
  window.Close();
  window.Restart();
  EXPECT_EQ(window.form().Edit1->text(), Q("А 1"));
}

TEST(Settings, APastedLineBreakCannotSplitAnEditLine) {
  WindowFixture window;
  QApplication::clipboard()->setText(Q("А1\r\ncRS2=1\nx"));
  window.form().Edit1->setText("z");
  window.form().Edit1->paste();
  EXPECT_EQ(window.form().Edit1->text(), Q("zА1"));
  window.Close();
  EXPECT_THAT(ReadFile(window.SettingsFile()),
              testing::HasSubstr("\r\nEdit1=z\xC0" "1\r\nEdit2=\r\n"));
  window.Restart();
  EXPECT_FALSE(window.form().cRS2->isChecked());
}

TEST(Settings, AWriteFailureIsReportedAndTheWindowStillCloses) {
  WindowFixture window;
  std::filesystem::create_directory(window.SettingsFile());
  window.Close();
  ASSERT_EQ(window.shell.events.size(), 1u);
  EXPECT_THAT(window.shell.events[0], testing::StartsWith("failure: "));
  EXPECT_THAT(window.shell.events[0], testing::HasSubstr(window.SettingsFile()));
  EXPECT_FALSE(window.form().isVisible());
}

TEST(Settings, ReadingAnUnreadableFileGivesTheDefaults) {
  WindowFixture window;
  std::filesystem::create_directory(window.SettingsFile());
  window.Restart();
  EXPECT_TRUE(window.form().CheckBox4->isChecked());
  EXPECT_FALSE(window.form().cRS2->isChecked());
  EXPECT_TRUE(window.shell.events.empty());
}

}  // namespace
}  // namespace vexil::test
