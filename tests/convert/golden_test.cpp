// Whole outputs against the expected files of tests/golden/<case>/. Each case folder
// holds a file "case" (lines "input NAME", "ops N...", optionally "option NAME=VALUE" (an edit field in UTF-8)
// and "failure TEXT", the what() of the failure that ends the last operation), the
// input, the expected outputs under the names the engine gives them, and optionally
// "report": the report lines and messages the run gives, each ended by CR LF.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>
#include <vector>

#include "convert/convert_file.h"
#include "convert/htm_options.h"
#include "support/recording_channel.h"
#include "support/test_files.h"
#include "textlib/errors.h"
#include "textlib/utf8.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;

struct GoldenCase {
  std::string folder;
  std::string input;
  std::vector<int> ops;
  std::vector<std::string> options;
  std::string failure;
  bool has_failure = false;
};

GoldenCase ReadCase(const std::string& folder) {
  GoldenCase golden;
  golden.folder = folder;
  std::istringstream lines(test::ReadFile(test::DataPath("golden/" + folder + "/case")));
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t blank = line.find(' ');
    const std::string key = line.substr(0, blank);
    const std::string value = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (key == "input") {
      golden.input = value;
    } else if (key == "ops") {
      std::istringstream numbers(value);
      for (int op; numbers >> op;) golden.ops.push_back(op);
    } else if (key == "option") {
      golden.options.push_back(value);
    } else if (key == "failure") {
      golden.failure = value;
      golden.has_failure = true;
    }
  }
  return golden;
}

std::vector<std::string> CaseFolders() {
  std::vector<std::string> folders;
  for (const auto& entry : fs::directory_iterator(test::DataPath("golden")))
    if (entry.is_directory()) folders.push_back(entry.path().filename().string());
  std::sort(folders.begin(), folders.end());
  return folders;
}

using test::RecordingChannel;

// Where two texts first differ, as "line N: expected ... got ...".
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  const std::size_t line_begin = expected.rfind('\n', at == 0 ? 0 : at - 1);
  const std::size_t begin = line_begin == std::string::npos || at == 0 ? 0 : line_begin + 1;
  const auto line_of = [begin](const std::string& text) {
    const std::size_t end = text.find('\n', begin);
    return begin >= text.size() ? std::string("(end of file)") : text.substr(begin, end - begin);
  };
  const std::size_t number = static_cast<std::size_t>(std::count(expected.begin(), expected.begin() + begin, '\n')) + 1;
  return "line " + std::to_string(number) + ":\n  expected: " + testing::PrintToString(line_of(expected)) +
         "\n  actual:   " + testing::PrintToString(line_of(actual));
}

class GoldenTest : public testing::TestWithParam<std::string> {};

TEST_P(GoldenTest, WritesTheExpectedFiles) {
  const GoldenCase golden = ReadCase(GetParam());
  ASSERT_FALSE(golden.input.empty()) << "no input in the case file";
  ASSERT_FALSE(golden.ops.empty()) << "no operation in the case file";
  const fs::path source = test::DataPath("golden/" + golden.folder);

  HtmOptions options;
  for (const std::string& option : golden.options) {
    const std::size_t eq = option.find('=');
    const std::string name = option.substr(0, eq), value = option.substr(eq + 1);
    if (bool* box = HtmCheckBox(options, name)) *box = value == "1";
    else if (std::string* edit = HtmEdit(options, name)) *edit = Utf8ToAnsi(value);
    else FAIL() << "unknown option " << option;
  }

  test::TempDir dir;
  const std::string input_bytes = test::ReadFile((source / golden.input).string());
  test::WriteFile(dir.File(golden.input), input_bytes);
  RecordingChannel channel;
  for (std::size_t i = 0; i < golden.ops.size(); ++i) {
    const bool last = i + 1 == golden.ops.size();
    if (last && golden.has_failure) {
      try {
        ConvertFile(golden.ops[i], dir.File(golden.input), options, channel);
        ADD_FAILURE() << "operation " << golden.ops[i] << " did not fail";
      } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), golden.failure);
      }
    } else {
      ConvertFile(golden.ops[i], dir.File(golden.input), options, channel);
    }
  }

  const fs::path report = source / "report";
  EXPECT_EQ(channel.text, fs::exists(report) ? test::ReadFile(report.string()) : "");
  EXPECT_EQ(test::ReadFile(dir.File(golden.input)), input_bytes) << "the input changed";

  std::set<std::string> expected_names, actual_names;
  for (const auto& entry : fs::directory_iterator(source)) {
    const std::string name = entry.path().filename().string();
    if (name != "case" && name != "report" && name != golden.input) expected_names.insert(name);
  }
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    if (name != golden.input) actual_names.insert(name);
  }
  EXPECT_EQ(actual_names, expected_names);
  for (const std::string& name : expected_names) {
    if (!actual_names.count(name)) continue;
    const std::string expected = test::ReadFile((source / name).string());
    const std::string actual = test::ReadFile(dir.File(name));
    EXPECT_TRUE(actual == expected) << name << " differs at " << FirstDifference(expected, actual);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenTest, testing::ValuesIn(CaseFolders()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace vexil
