// A settings file of binary bytes: the window starts with its defaults, reading leaves
// the file as it was, and the first close keeps the bytes and adds the window's section.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <random>
#include <string>

#include "gui/window_fixture.h"

namespace vexil::test {
namespace {

// 64 KiB of every byte value, NUL, 0x1A, lone CR and LF and brackets included.
std::string BinaryBytes() {
  std::mt19937 random(20261215);
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  while (bytes.size() < 65536) bytes += static_cast<char>(random() % 256);
  return bytes;
}

std::string WithoutLineEnds(std::string text) {
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}

TEST(BadSettingsFile, BinaryBytesGiveTheDefaultsAndSurviveTheClose) {
  WindowFixture window;
  const std::string binary = BinaryBytes();
  WriteFile(window.SettingsFile(), binary);
  window.Restart();
  TForm1& form = window.form();
  for (QCheckBox* box : form.findChildren<QCheckBox*>())
    EXPECT_EQ(box->isChecked(), box->objectName() != "cRS2") << box->objectName().toStdString();
  for (QLineEdit* edit : {form.Edit1, form.Edit2, form.Edit3}) EXPECT_EQ(edit->text(), "");
  EXPECT_EQ(ReadFile(window.SettingsFile()), binary);
  EXPECT_TRUE(window.shell.events.empty());

  window.Close();
  EXPECT_TRUE(window.shell.events.empty());
  const std::string file = ReadFile(window.SettingsFile());
  const std::string section = "[save_parametr_all]\r\nCheckBox4=1\r\n";
  const std::size_t at = file.rfind(section);
  ASSERT_NE(at, std::string::npos);
  EXPECT_THAT(file, testing::EndsWith("\r\nCheckBox15=1\r\n"));
  // Every line of the bytes is kept; only its line end is now CR LF.
  EXPECT_EQ(WithoutLineEnds(file.substr(0, at)), WithoutLineEnds(binary));
  EXPECT_EQ(file.substr(at - 2, 2), "\r\n");
}

TEST(BadSettingsFile, BinaryValuesInTheSectionFallBackOrComeBackAsText) {
  WindowFixture window;
  std::string value;
  for (int c = 1; c < 256; ++c)
    if (c != '\r' && c != '\n') value += static_cast<char>(c);
  WriteFile(window.SettingsFile(), "[save_parametr_all]\r\nCheckBox4=\x01\xFF" "7\r\ncRS2=" +
                                       std::string("\0\x1A", 2) + "\r\nEdit2=" + value + "\r\n");
  window.Restart();
  EXPECT_TRUE(window.form().CheckBox4->isChecked());  // no whole number: the default
  EXPECT_FALSE(window.form().cRS2->isChecked());
  const QString text = window.form().Edit2->text();
  EXPECT_FALSE(text.isEmpty());
  window.Close();
  EXPECT_TRUE(window.shell.events.empty());
  window.Restart();
  EXPECT_TRUE(window.form().CheckBox4->isChecked());
  EXPECT_FALSE(window.form().cRS2->isChecked());
  EXPECT_EQ(window.form().Edit2->text(), text);
}

}  // namespace
}  // namespace vexil::test
