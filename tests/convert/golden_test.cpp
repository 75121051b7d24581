// Whole outputs: every folder of tests/golden holds an input, a file `run` (the input's
// name, then one line per run: the operation number and the page options NAME=VALUE, an
// option with blanks in double quotes), and the expected outputs under the names the
// engine gives them. An optional file `messages` holds what the user is told, one
// "message: ", "report: " or "failure: " line each; an optional file `folders` names
// folders made beside the input before the runs (outputs that cannot be created).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <set>
#include <sstream>

#include "convert/convert_file.h"
#include "support/lk8000_reader_rules.h"
#include "support/recording_channel.h"
#include "support/same_bytes.h"
#include "support/test_files.h"
#include "textlib/cp1251.h"
#include "textlib/errors.h"

namespace vexil {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> GoldenCases() {
  std::vector<std::string> cases;
  for (const auto& entry : fs::directory_iterator(test::DataPath("golden")))
    if (entry.is_directory()) cases.push_back(entry.path().filename().string());
  std::sort(cases.begin(), cases.end());
  return cases;
}

class GoldenTest : public testing::TestWithParam<std::string> {};

TEST_P(GoldenTest, WritesTheExpectedFiles) {
  const fs::path folder = test::DataPath("golden/" + GetParam());
  std::istringstream run(test::ReadFile((folder / "run").string()));
  std::string input_name, line;
  std::getline(run, input_name);

  test::TempDir dir;
  fs::copy_file(folder / input_name, dir.path() / input_name);
  std::set<std::string> expected_names;
  if (fs::exists(folder / "folders")) {
    std::istringstream folders(test::ReadFile((folder / "folders").string()));
    for (std::string name; std::getline(folders, name);) {
      fs::create_directory(dir.path() / name);
      expected_names.insert(name);
    }
  }
  test::RecordingChannel channel;  // its text gets the failures too, in order
  while (std::getline(run, line)) {
    std::istringstream words(line);
    int op = 0;
    words >> op;
    HtmOptions options;
    for (std::string option; words >> std::quoted(option);) {
      const std::size_t eq = option.find('=');
      const std::string name = option.substr(0, eq), value = option.substr(eq + 1);
      if (bool* box = HtmCheckBox(options, name)) *box = value == "1";
      else if (std::string* edit = HtmEdit(options, name)) *edit = Utf8ToAnsi(value);
      else FAIL() << "unknown option " << option;
    }
    try {
      ConvertFile(op, dir.File(input_name), options, channel);
    } catch (const Error& e) {
      channel.text += "failure: " + std::string(e.what()) + "\n";
    }
  }

  std::set<std::string> written_names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name == "run" || name == "messages" || name == "folders") continue;
    expected_names.insert(name);
    const std::string path = dir.File(name);
    ASSERT_TRUE(fs::exists(path)) << name << " was not written";
    const std::string expected = test::ReadFile(entry.path().string());
    const std::string actual = test::ReadFile(path);
    EXPECT_TRUE(test::SameBytes(actual, expected)) << name;
    if (name.ends_with("_lk8.wpt")) {
      EXPECT_EQ(test::Lk8000DroppedLines(expected), std::vector<std::string>{}) << name << ": LK8000 drops these";
    }
  }
  for (const auto& entry : fs::directory_iterator(dir.path()))
    written_names.insert(entry.path().filename().string());
  EXPECT_EQ(written_names, expected_names) << "files left in the folder";

  const fs::path messages = folder / "messages";
  const std::string expected_log = fs::exists(messages) ? test::ReadFile(messages.string()) : "";
  // Paths in messages are written as DIR/ in the expected file.
  std::string log = channel.text;
  for (std::size_t at; (at = log.find(dir.path().string())) != std::string::npos;)
    log.replace(at, dir.path().string().size(), "DIR");
  EXPECT_EQ(log, expected_log);
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenTest, testing::ValuesIn(GoldenCases()),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace vexil
