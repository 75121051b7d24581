// tests/support/run_operation.cpp: one operation on given bytes in a fresh folder.
#include "support/run_operation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_files.h"
#include "textlib/cp1251.h"
#include "textlib/errors.h"

namespace vexil::test {

namespace {

// Prints as convert-driver does.
class PrintedChannel : public UserChannel {
 public:
  // Keeps a reference to `printed`, so that string must outlive the channel; every message and
  // report line is appended to it as it arrives.
  explicit PrintedChannel(std::string& printed) : printed_(printed) {}
  // A message goes out as "message: ", its text turned from Windows-1251 into UTF-8, and "\n".
  void ShowMessage(std::string_view ansi_text) override {
    printed_ += "message: ";
    printed_ += AnsiToUtf8(ansi_text);
    printed_ += '\n';
  }
  // A report line goes out as its own bytes, unconverted, ending in CR LF rather than the "\n"
  // that messages and failures get.
  void ReportLine(std::string_view bytes) override {
    printed_ += bytes;
    printed_ += "\r\n";
  }

 private:
  std::string& printed_;
};

// Runs `convert`, printing a failure as convert-driver does; the exit code.
int PrintingFailure(std::string& printed, const std::function<void()>& convert) {
  // Only `Error` is caught and turned into a "failure: " line and exit code 1; any other exception
  // passes through to the test.
  try {
    convert();
  } catch (const Error& failure) {
    printed += "failure: ";
    printed += failure.what();
    printed += '\n';
    return 1;
  }
  return 0;
}

}  // namespace

std::string OperationResult::Output(const std::string& name) const {
  const auto found = outputs.find(name);
  // A missing output adds a non-fatal test failure and yields "", so the test goes on and reports
  // every other check too.
  if (found == outputs.end()) {
    ADD_FAILURE() << name << " was not written";
    return "";
  }
  return found->second;
}

std::string InputName(int op, const RunSetUp& set_up) {
  // A non-empty `set_up.input_name` wins over the operation's default name.
  if (!set_up.input_name.empty()) return set_up.input_name;
  return op == kXCTrackToTxt ? "pts.wpt" : op == kNavitelGpxToTxt ? "pts.gpx" : "pts.txt";
}

int ConsoleOperation(std::string_view op_argument) {
  // Only the first character counts: "3x" gives 3, "12" gives 1, and "" or "x" gives 0.
  return op_argument.empty() || op_argument[0] < '0' || op_argument[0] > '9' ? 0 : op_argument[0] - '0';
}

OperationResult RunInFolder(const std::string& input_name, std::string_view input, const RunSetUp& set_up,
                            const ProgramRun& run) {
  namespace fs = std::filesystem;
  // The folder is removed when `dir` goes out of scope, so every output is read into `result`
  // before returning.
  TempDir dir;
  for (const std::string& folder : set_up.folders) fs::create_directories(dir.File(folder));
  const std::string input_path = dir.File(input_name);
  // Makes the input's own parent folder, so an `input_name` such as "sub/pts.txt" works.
  fs::create_directories(fs::path(input_path).parent_path());
  WriteFile(input_path, input);
  // These files are written after the input, so one with the input's name would replace it.
  for (const auto& [name, bytes] : set_up.files) WriteFile(dir.File(name), bytes);

  OperationResult result;
  result.exit_code = run(input_path, result.report);
  const std::string folder = dir.path().string();
  // After each replacement the search resumes 3 bytes on, just past the inserted "DIR", so "open
  // /tmp/vexil-test-7-9/pts.txt" becomes "open DIR/pts.txt".
  for (std::size_t at = result.report.find(folder); at != std::string::npos;
       at = result.report.find(folder, at + 3))
    result.report.replace(at, folder.size(), "DIR");
  for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().lexically_relative(dir.path()).generic_string();
    // The input is left out by comparing generic relative paths; files from `set_up.files` stay in
    // `outputs`.
    if (name != fs::path(input_name).generic_string()) result.outputs[name] = ReadFile(entry.path().string());
  }
  return result;
}

OperationResult RunOperation(int op, std::string_view input, const HtmOptions& options, const RunSetUp& set_up) {
  return RunInFolder(InputName(op, set_up), input, set_up, [&](const std::string& path, std::string& printed) {
    PrintedChannel channel(printed);
    return PrintingFailure(printed, [&] { ConvertFile(op, path, options, channel); });
  });
}

OperationResult RunDriverOperation(std::string_view args, std::string_view input, const RunSetUp& set_up) {
  // "7 A=B" splits into op "7" and options " A=B"; the options keep their leading blank so they
  // can follow the quoted path directly.
  const std::string_view op = args.substr(0, args.find(' '));
  const std::string_view options = args.substr(op.size());
  // `std::stoi` throws if `args` does not start with a number.
  const std::string input_name = InputName(std::stoi(std::string(op)), set_up);
  return RunInFolder(input_name, input, set_up, [&](const std::string& path, std::string& printed) {
    RunResult run = RunDriver(std::string(op) + " " + ShellQuote(path) + std::string(options));
    printed = std::move(run.output);
    return run.exit_code;
  });
}

OperationResult RunConsoleProgram(std::string_view op_argument, std::string_view input, const RunSetUp& set_up) {
  const std::string input_name = InputName(ConsoleOperation(op_argument), set_up);
  return RunInFolder(input_name, input, set_up, [&](const std::string& path, std::string& printed) {
    RunResult run = RunCommand(ShellQuote(VEXIL_CONSOLE) + " " + ShellQuote(path) + " " + ShellQuote(op_argument));
    printed = std::move(run.output);
    return run.exit_code;
  });
}

OperationResult RunRoutine(int op, std::string_view input, const Routine& routine) {
  OperationResult result;
  // `operator[]` creates the output entry before the routine runs, so it appears in `outputs` even
  // when nothing is written.
  std::string& output = result.outputs[OutputName(InputName(op), op)];
  // The input is read with the operation's own line ends, as the engine would read it.
  LineReader in(input, FindOperation(op)->input_line_ends);
  LineWriter out(&output);
  PrintedChannel channel(result.report);
  result.exit_code = PrintingFailure(result.report, [&] { routine(in, out, channel); });
  return result;
}

}  // namespace vexil::test
