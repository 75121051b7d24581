// console/console_run.cpp: the frame of a console run and the console's own operations.
#include "console/console_run.h"

#include <algorithm>
#include <istream>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>

#include "convert/convert_file.h"
#include "convert/geo.h"
#include "convert/htm.h"
#include "convert/htm_links.h"
#include "convert/lk8000.h"
#include "convert/output_file.h"
#include "convert/ozi.h"
#include "textlib/cp1251.h"
#include "textlib/errors.h"
#include "textlib/ud_lib.h"

namespace vexil {
namespace {

constexpr std::string_view kBanner = "Vexilon waypoint converter (C) the Vexilon makers";
constexpr std::string_view kVersion = "ver.14.03.2024";
constexpr std::string_view kBegin = "--- begin ---";
constexpr std::string_view kEnd = "---- end ----";
constexpr std::string_view kInput = "Input:  ";
constexpr std::string_view kOutput = "Output: ";
constexpr std::string_view kFailure = "Failure: ";

constexpr std::string_view kUsage[] = {
    "",
    "Examples: vexil.exe file.ext N",
    "",
    "From XCTrack to TXT (ANSI)",
    "vexil.exe xctrack-internal.wpt 1",
    "result: xctrack-internal.txt",
    "",
    "From TXT to XCTrack (UTF-8)",
    "vexil.exe name.txt 2",
    "result: name.wpt",
    "",
    "From TXT to Navitel Navigator (ANSI)",
    "vexil.exe name.txt 3",
    "result: name_nav.wpt",
    "",
    "From TXT to HTM meteo+map+thermal (UTF-8)",
    "vexil.exe name.txt 4",
    "result: name.htm",
    "",
    "From TXT to LK8000 (ANSI)",
    "vexil.exe name.txt 5",
    "result: name_lk8.wpt",
};
static_assert(std::size(kUsage) == 22);

void WriteLine(std::ostream& out, std::string_view text) {
  out << text << "\r\n";
}

// Reads one line of standard input and throws it away; the end of the input ends
// the wait at once.
void WaitForEnter(std::ostream& out, std::istream& in) {
  out.flush();
  in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

// The console as the engine's user channel: report lines go among the console lines.
class ConsoleChannel : public UserChannel {
 public:
  explicit ConsoleChannel(std::ostream& out) : out_(out) {}
  void ShowMessage(std::string_view ansi_text) override {
    WriteLine(out_, AnsiToOemText(ansi_text));
  }
  void ReportLine(std::string_view bytes) override { WriteLine(out_, bytes); }

 private:
  std::ostream& out_;
};

// The console's short page is the window's page with no option ticked, but for these:
// the name as read (group kept), no empty line after the head, the console's link lines.
constexpr HtmPageForm kShortPage = {.name_as_read = true, .gap_after_head = false,
                                    .links = WriteConsoleLinks};

// The console's own conversions where it differs from the engine: its name rules, its
// Navitel fields as read and its short page. The other operations are the engine's.
struct ConsoleConversion {
  int number;
  void (*convert)(const OperationRun& run);
};
constexpr ConsoleConversion kConsoleConversions[] = {
    {kTxtToXCTrack,
     [](const OperationRun& run) {
       cvTxtToXCTrack(run.in, run.out, run.channel, ConsoleXCTrackName);
     }},
    {kTxtToNavitel,
     [](const OperationRun& run) {
       cvTxtToNavitel(run.in, run.out, run.channel, ConsoleOziText, ConsoleOziText);
     }},
    {kTxtToHtm,
     [](const OperationRun& run) {
       ConsoleTxtToHtm(run.in, run.out, ConsolePageTitle(run.source_file_name));
     }},
    {kTxtToLK8000,
     [](const OperationRun& run) {
       cvTxtToLK8000(run.in, run.out, run.channel, ConsoleLk8000Name);
     }},
};

// The operation the character `op` names; nullptr for a character that names none.
const OperationRow* ConsoleOperation(char op) {
  if (op < '0' || op > '9') return nullptr;
  const OperationRow* row = FindOperation(op - '0');
  return row && row->in_console ? row : nullptr;
}

// Runs `operation` as the console does.
void RunOperation(const OperationRow& operation, const OperationRun& run) {
  for (const ConsoleConversion& own : kConsoleConversions)
    if (own.number == operation.number) return own.convert(run);
  operation.convert(run);
}

// Steps of a run after the banner; throws on an unexpected failure.
int Run(const std::vector<std::string>& args, std::ostream& out, std::istream& in) {
  if (args.size() < 2) {
    for (std::string_view line : kUsage) WriteLine(out, line);
    WaitForEnter(out, in);
    return 0;
  }
  // An empty argument 2 has no first character: it names no operation.
  const char op = args[1].empty() ? '\0' : args[1].front();
  const std::string& in_name = args[0];
  const std::string out_name = ConsoleOutName(in_name, op);

  std::unique_ptr<LineReader> in_file = LineReader::Open(in_name);
  if (!in_file) {
    WriteLine(out, "");
    WriteLine(out, std::string(kConsoleNotFile) + in_name);
    WaitForEnter(out, in);
    return 0;
  }
  // The input stays open; an output that is the input file itself is refused.
  std::optional<OutputFile> out_file;
  if (!out_name.empty()) out_file.emplace(out_name, in_file->identity());

  WriteLine(out, "");
  WriteLine(out, kBegin);
  WriteLine(out, std::string(kInput) + in_name);
  WriteLine(out, std::string(kOutput) + out_name);
  WriteLine(out, "");

  if (out_file) {
    ConsoleChannel channel(out);
    const HtmOptions no_options;
    FilterNames no_filters;
    RunOperation(*ConsoleOperation(op),
                 {*in_file, out_file->writer(), channel, in_name, no_options, no_filters});
  }
  in_file->Close();
  if (out_file) out_file->Commit();

  WriteLine(out, kEnd);
  WaitForEnter(out, in);
  return 0;
}

}  // namespace

std::string AnsiToOemText(std::string_view ansi) { return AnsiToUtf8(ansi); }

std::string ConsoleOutName(std::string_view in_name, char op) {
  const OperationRow* operation = ConsoleOperation(op);
  return operation ? OutputName(in_name, operation->number) : std::string();
}

std::string ConsoleXCTrackName(std::string_view name_line) {
  std::string name = Trim(name_line);
  ReplaceAll(name, "  ", "");
  ReplaceAll(name, " ", "_");
  return name;
}

std::string ConsoleLk8000Name(std::string_view name_line) {
  std::string name = Trim(name_line);
  ReplaceAll(name, " ", "_");
  return name;
}

std::string ConsolePageTitle(std::string_view in_name) { return HtmPageTitle(in_name); }

void ConsoleTxtToHtm(LineReader& in, LineWriter& out, std::string_view title) {
  FilterNames no_filters;  // the page has no filter bar
  WriteHtmPage(in, out, title, kShortPage, HtmOptions{}, no_filters);
}

std::string ConsoleOziText(std::string_view text) {
  // The record has no quoting: a comma would split the field.
  // Every byte stored, without a branch: the loop turns into vector code.
  std::string field(text.size(), '\0');
  char* const to = field.data();
  for (std::size_t i = 0; i < text.size(); ++i) to[i] = text[i] == ',' ? ' ' : text[i];
  return field;
}

int ConsoleMain(const std::vector<std::string>& args, std::ostream& out, std::istream& in) {
  try {
    WriteLine(out, "");
    WriteLine(out, kBanner);
    WriteLine(out, kVersion);
    return Run(args, out, in);
  } catch (const std::exception& failure) {
    WriteLine(out, std::string(kFailure) + failure.what());
    out.flush();
    return 1;
  }
}

}  // namespace vexil
