// The window's settings file: its 27 keys, read at start and written at the close.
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

namespace vexil::test {
namespace {

// Passes the length explicitly, so the view need not end in a null, and the UTF-8 Cyrillic
// literals in these tests become the right QString characters.
QString Q(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// ---- the window's settings ----------------------------------------------------------

// The 27 keys in the order of the window's components.
constexpr const char* kKeys[] = {
    "CheckBox4",  "CheckBox3",  "CheckBox5",  "CheckBox2",  "CheckBox1",  "CheckBox6",
    "CheckBox7",  "CheckBox8",  "CheckBox9",  "CheckBox10", "CheckBox11", "CheckBox12",
    "CheckBox13", "CheckBox14", "CheckBox16", "CheckBox17", "CheckBox18", "CheckBox19",
    "Edit1",      "Edit2",      "Edit3",      "cRS",        "cFI",        "cRS2",
    "CheckBox20", "CheckBox21", "CheckBox15"};

// findChild matches the object name, so the Edit keys in kKeys give null here (they are
// QLineEdits), which lets callers skip every key that is not a box.
QCheckBox* Box(TForm1& form, const char* name) {
  return form.findChild<QCheckBox*>(QString::fromLatin1(name));
}

// A window that finds no settings file writes every box ticked except cRS2, every Edit empty, and
// CRLF line ends. A close that succeeds records no event.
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

// The file stores each Cyrillic letter of an Edit text as a single byte: six letters and digits
// become six bytes. A restart restores both ticks and texts. CheckBox6 was never touched, so it
// keeps its default tick.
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
  // An unticked CheckBox15 is still enabled after the restart.
  EXPECT_TRUE(again.CheckBox15->isEnabled());
  EXPECT_TRUE(again.cRS2->isChecked());
  EXPECT_TRUE(again.CheckBox6->isChecked());
  EXPECT_EQ(again.Edit1->text(), Q("а123вс"));
  EXPECT_EQ(again.Edit2->text(), "77");
  EXPECT_EQ(again.Edit3->text(), "");
}

// Keys that the file leaves out fall back to their defaults. Every box in kKeys ends up ticked:
// the others by default, and cRS2 because the file says 1.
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

// One value written to both CheckBox8, whose default is ticked, and cRS2, whose default is
// unticked. The two defaults show whether a value was read or ignored.
struct ValueCase {
  const char* value;
  bool box_ticked;   // CheckBox8
  bool crs2_ticked;  // cRS2
};
// "0" unticks and "2" ticks just as "1" does. "yes" is ignored, so CheckBox8 stays ticked and cRS2
// stays unticked, their defaults.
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

// Section and key names are matched without regard to case, and a value in quotes is read without
// them.
TEST(Settings, LowerCaseNamesAreFoundAndUpdatedInPlace) {
  WindowFixture window;
  WriteFile(window.SettingsFile(), "[SAVE_PARAMETR_ALL]\r\ncheckbox4=0\r\nedit3=\"x y\"\r\n");
  window.Restart();
  EXPECT_FALSE(window.form().CheckBox4->isChecked());
  EXPECT_EQ(window.form().Edit3->text(), "x y");  // the quotes dropped
  window.Close();
  const std::string file = ReadFile(window.SettingsFile());
  // On close, keys already in the file are rewritten where they stand, in their own spelling and
  // without the quotes. The missing keys follow in kKeys order, so CheckBox3 comes first because
  // CheckBox4 is already there.
  EXPECT_THAT(file, testing::StartsWith(
                        "[SAVE_PARAMETR_ALL]\r\ncheckbox4=0\r\nedit3=x y\r\nCheckBox3=1\r\n"));
  EXPECT_EQ(file.find("CheckBox4"), std::string::npos);
  EXPECT_EQ(file.find("Edit3"), std::string::npos);
}

// A file that an editor saved with a UTF-8 byte-order mark: its section is read, and the
// close writes into that section, the mark kept, no second section added.
TEST(Settings, AFileWithAByteOrderMarkIsReadAndKeepsOneSection) {
  WindowFixture window;
  const std::string mark_and_section = "\xEF\xBB\xBF[save_parametr_all]\r\n";
  WriteFile(window.SettingsFile(), mark_and_section + "cRS2=1\r\nCheckBox7=0\r\n");
  window.Restart();
  EXPECT_TRUE(window.form().cRS2->isChecked());
  EXPECT_FALSE(window.form().CheckBox7->isChecked());
  window.Close();
  const std::string file = ReadFile(window.SettingsFile());
  EXPECT_THAT(file, testing::StartsWith(mark_and_section +
                                        "cRS2=1\r\nCheckBox7=0\r\nCheckBox4=1\r\n"));
  // The section starts at offset 3, after the three mark bytes, so searching from 4 can find only
  // a second copy.
  EXPECT_EQ(file.find("[save_parametr_all]", 4), std::string::npos);
  EXPECT_THAT(file, testing::EndsWith("\r\nCheckBox15=1\r\n"));
}

// Comments, blank lines, other sections and the unknown key Future must all come through the
// rewrite byte for byte.
TEST(Settings, UnknownKeysAndOtherSectionsSurviveAClose) {
  WindowFixture window;
  const std::string head = "; kept\r\n[other]\r\nCheckBox4=0\r\n\r\n";
  const std::string tail = "\r\n[last]\r\nx = y\r\n";
  WriteFile(window.SettingsFile(), head + "[save_parametr_all]\r\nFuture=7\r\ncRS=0\r\n" + tail);
  window.Restart();
  // CheckBox4=0 belongs to the section [other], so the box keeps its default tick.
  EXPECT_TRUE(window.form().CheckBox4->isChecked());  // the other section's key is not ours
  EXPECT_FALSE(window.form().cRS->isChecked());
  window.Close();
  const std::string file = ReadFile(window.SettingsFile());
  ASSERT_GT(file.size(), head.size() + tail.size());
  EXPECT_EQ(file.substr(0, head.size()), head);
  EXPECT_EQ(file.substr(file.size() - tail.size()), tail);
  EXPECT_THAT(file, testing::HasSubstr("[save_parametr_all]\r\nFuture=7\r\ncRS=0\r\nCheckBox4=1\r\n"));
  // The appended keys go right after the section's last line, before the blank line that opens the
  // tail.
  EXPECT_THAT(file, testing::EndsWith("CheckBox15=1\r\n" + tail));
}

// All 3000 letters are written, one byte each, but reading gives back only the first 2047.
TEST(Settings, ALongEditTextComesBackCutTo2047Characters) {
  WindowFixture window;
  window.form().Edit2->setText(QString(3000, QChar(u'ж')));
  window.Close();
  EXPECT_THAT(ReadFile(window.SettingsFile()),
              testing::HasSubstr("\r\nEdit2=" + std::string(3000, '\xE6') + "\r\n"));
  window.Restart();
  EXPECT_EQ(window.form().Edit2->text(), QString(2047, QChar(u'ж')));
}

// The quotes are written as typed, and reading strips them, so they are lost in the round trip.
TEST(Settings, AQuotedEditTextComesBackWithoutItsQuotes) {
  WindowFixture window;
  window.form().Edit1->setText(Q("\"А 1\""));
  window.Close();
  window.Restart();
  EXPECT_EQ(window.form().Edit1->text(), Q("А 1"));
}

// A paste keeps only the text before the first line break. A pasted "cRS2=1" therefore never
// becomes its own line in the file, and cRS2 stays at its unticked default.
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

// A folder at the settings path makes the write fail. That yields exactly one failure event naming
// the path, and the window still closes.
TEST(Settings, AWriteFailureIsReportedAndTheWindowStillCloses) {
  WindowFixture window;
  std::filesystem::create_directory(window.SettingsFile());
  window.Close();
  ASSERT_EQ(window.shell.events.size(), 1u);
  EXPECT_THAT(window.shell.events[0], testing::StartsWith("failure: "));
  EXPECT_THAT(window.shell.events[0], testing::HasSubstr(window.SettingsFile()));
  EXPECT_FALSE(window.form().isVisible());
}

// The same folder at read time fails quietly: the defaults are used and no event is recorded.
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
