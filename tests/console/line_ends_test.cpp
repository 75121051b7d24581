// Point lists and XCTrack exports written with LF-only or mixed line ends give, in
// every operation of both programs that reads them, the very files (and the same
// screen or messages) that their CR LF copies give.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "convert/convert_file.h"
#include "support/run_console.h"
#include "support/same_bytes.h"
#include "support/test_files.h"

namespace vexil {
namespace {

enum class Program { kEngine, kConsole };

struct LineEndsCase {
  std::string_view name;
  Program program;
  int op;
  bool filter;  // cFI: the page goes through the second pass
  std::string_view fixture;
};

void PrintTo(const LineEndsCase& c, std::ostream* os) { *os << c.name; }

constexpr std::string_view kList = "../examples/points.txt";
constexpr std::string_view kExport = "golden/xctrack-export/xctrack-internal.wpt";

const LineEndsCase kLineEndsCases[] = {
    {"Engine1", Program::kEngine, 1, false, kExport},
    {"Engine2", Program::kEngine, 2, false, kList},
    {"Engine3", Program::kEngine, 3, false, kList},
    {"Engine4", Program::kEngine, 4, false, kList},
    {"Engine4Filter", Program::kEngine, 4, true, kList},
    {"Engine5", Program::kEngine, 5, false, kList},
    {"Console1", Program::kConsole, 1, false, kExport},
    {"Console2", Program::kConsole, 2, false, kList},
    {"Console3", Program::kConsole, 3, false, kList},
    {"Console4", Program::kConsole, 4, false, kList},
    {"Console5", Program::kConsole, 5, false, kList},
};

// The lines of a CR LF file with the line ends `ends` gives for line 0, 1, 2, ...
template <typename Ends>
std::string WithLineEnds(std::string_view crlf, Ends ends) {
  std::string bytes;
  for (std::size_t i = 0; !crlf.empty(); ++i) {
    const std::size_t end = crlf.find("\r\n");
    bytes += crlf.substr(0, end);
    bytes += ends(i);
    crlf.remove_prefix(end == std::string_view::npos ? crlf.size() : end + 2);
  }
  return bytes;
}

// The input's name in every run: the fixture's, which gives the page its title.
std::string FixtureName(const LineEndsCase& c) { return std::filesystem::path(c.fixture).filename().string(); }

// The run of the case's program on `input`.
test::OperationResult RunOn(const LineEndsCase& c, std::string_view input) {
  const test::RunSetUp set_up{.input_name = FixtureName(c)};
  if (c.program == Program::kConsole) return test::RunConsoleOperation(std::to_string(c.op), input, set_up);
  HtmOptions options;
  options.cFI = c.filter;
  return test::RunOperation(c.op, input, options, set_up);
}

class LineEndsTest : public testing::TestWithParam<LineEndsCase> {};

TEST_P(LineEndsTest, LfOnlyAndMixedLineEndsGiveTheFilesOfCrLf) {
  const LineEndsCase& c = GetParam();
  const std::string crlf = test::ReadFile(test::DataPath(c.fixture));
  ASSERT_EQ(WithLineEnds(crlf, [](std::size_t) { return "\r\n"; }), crlf) << "a fixture of CR LF lines";
  // Mixed: CR, CR LF, LF in turn; the line after a lone CR ends with CR LF, so that an
  // empty line there cannot join the CR into one line end.
  const std::string variants[] = {
      WithLineEnds(crlf, [](std::size_t) { return "\n"; }),
      WithLineEnds(crlf, [](std::size_t i) { return i % 3 == 0 ? "\r" : i % 3 == 1 ? "\r\n" : "\n"; }),
  };

  const std::string output_name = OutputName(FixtureName(c), c.op);
  const test::OperationResult expected = RunOn(c, crlf);
  const std::string output = expected.Output(output_name);
  // At least a line for each of the fixtures' three or five points.
  ASSERT_GE(std::count(output.begin(), output.end(), '\n'), 6) << output;
  EXPECT_EQ(expected.exit_code, 0);
  if (c.program == Program::kEngine) {
    EXPECT_EQ(expected.report, "");
  }
  for (const std::string& bytes : variants) {
    const test::OperationResult run = RunOn(c, bytes);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_TRUE(test::SameBytes(run.Output(output_name), output));
    EXPECT_EQ(run.report, expected.report);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, LineEndsTest, testing::ValuesIn(kLineEndsCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexil
