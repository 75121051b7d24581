// Whole HTM pages against pages written by hand. Each case folder under tests/golden/
// holds the input, a file "options" (NAME=VALUE lines: the page options as
// convert-driver takes them, and "input=" the input's name, "folder=" a folder to make
// beside it first, "failure=" the expected failure text with {dir} for the folder) and
// every file the run must leave beside the input, byte for byte. No other file may be
// left.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "convert/convert_file.h"
#include "support/test_files.h"
#include "textlib/errors.h"
#include "textlib/utf8.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;

class SilentChannel : public UserChannel {
 public:
  void ShowMessage(std::string_view ansi_text) override { messages.emplace_back(ansi_text); }
  std::vector<std::string> messages;
};

struct GoldenCase {
  std::string input = "points.txt";
  std::string folder;
  std::string failure;
  HtmOptions options;
};

GoldenCase ReadCase(const std::string& dir) {
  GoldenCase c;
  std::istringstream lines(test::ReadFile(dir + "/options"));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    const std::size_t eq = line.find('=');
    const std::string name = line.substr(0, eq), value = line.substr(eq + 1);
    if (name == "input") c.input = value;
    else if (name == "folder") c.folder = value;
    else if (name == "failure") c.failure = value;
    else if (bool* box = HtmCheckBox(c.options, name)) *box = value == "1";
    else if (std::string* edit = HtmEdit(c.options, name)) *edit = Utf8ToAnsi(value);
    else ADD_FAILURE() << dir << ": unknown option " << line;
  }
  return c;
}

// The regular files of `dir` but `except`, by name.
std::map<std::string, std::string> Files(const fs::path& dir, const std::string& except) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name != except && name != "options")
      files[name] = test::ReadFile(entry.path().string());
  }
  return files;
}

// The first line (CR LF ends a line) where the two differ, for the report.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::size_t start = 0, line = 1;
  for (std::size_t i = 0; i < expected.size() && i < actual.size() && expected[i] == actual[i]; ++i)
    if (expected[i] == '\n') start = i + 1, ++line;
  const auto cut = [start](const std::string& s) {
    return s.substr(start, std::min(s.find("\r\n", start), s.size()) - start);
  };
  return "line " + std::to_string(line) + "\n  expected: " + cut(expected) + "\n  actual:   " + cut(actual);
}

class HtmGoldenTest : public testing::TestWithParam<std::string_view> {};

TEST_P(HtmGoldenTest, WritesThePageByteForByte) {
  const std::string case_dir = test::DataPath("golden/" + std::string(GetParam()));
  const GoldenCase c = ReadCase(case_dir);
  test::TempDir temp;
  fs::copy_file(case_dir + "/" + c.input, temp.File(c.input));
  if (!c.folder.empty()) fs::create_directory(temp.File(c.folder));

  SilentChannel channel;
  std::string failure;
  try {
    ConvertFile(kTxtToHtm, temp.File(c.input), c.options, channel);
  } catch (const Error& e) {
    failure = e.what();
  }
  std::string expected_failure = c.failure;
  if (const std::size_t at = expected_failure.find("{dir}"); at != std::string::npos)
    expected_failure.replace(at, 5, temp.path().string());
  EXPECT_EQ(failure, expected_failure);
  EXPECT_TRUE(channel.messages.empty());

  const auto expected = Files(case_dir, c.input);
  const auto actual = Files(temp.path(), c.input);
  for (const auto& [name, bytes] : expected) {
    const auto it = actual.find(name);
    if (it == actual.end()) {
      ADD_FAILURE() << name << " was not written";
    } else if (it->second != bytes) {
      ADD_FAILURE() << name << " differs at " << FirstDifference(bytes, it->second);
    }
  }
  for (const auto& [name, bytes] : actual)
    EXPECT_TRUE(expected.contains(name)) << name << " should not be left";
}

constexpr std::string_view kGoldenCases[] = {
    "htm_plain",          "htm_collapsible",     "htm_links",           "htm_filters",
    "htm_filters_collapsible", "htm_fines",      "htm_empty_apps",      "htm_too_many_words",
    "htm_page_uncreatable",
};
INSTANTIATE_TEST_SUITE_P(Cases, HtmGoldenTest, testing::ValuesIn(kGoldenCases),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                           return std::string(info.param);
                         });

}  // namespace
}  // namespace vexil
