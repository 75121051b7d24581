// tests/support/run_operation.h: one operation on given bytes, and what it left and
// printed. The input is written into a fresh folder and run there by the window's engine
// (ConvertFile), by convert-driver or by the console program vexil; a routine with rules
// of its own runs on the bytes in memory. The console's run on string streams
// (ConsoleMain) is in run_console.h.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "convert/convert_file.h"
#include "convert/htm_options.h"
#include "convert/text_file.h"

namespace vexil::test {

/// The folder of a run before it starts, beside the input's bytes.
struct RunSetUp {
  /// The input's path in the folder (a folder in it is made first); "" for "pts" with
  /// the extension that the operation reads: ".wpt" for 1, ".gpx" for 15, else ".txt".
  std::string input_name = "";
  /// Files written into the folder first, by their paths: an earlier output.
  std::map<std::string, std::string> files = {};
  /// Folders made first: an output that cannot be created.
  std::vector<std::string> folders = {};
};

/// What one run left and printed.
struct OperationResult {
  /// Every file in the folder after the run but the input, by its path relative to the
  /// folder, with its bytes.
  std::map<std::string, std::string> outputs;
  /// What the run printed on standard output, the folder's path written "DIR": for the
  /// engine what convert-driver prints (each report line and CR LF, a message as
  /// "message: " and its text in UTF-8 and "\n", a failure as "failure: " and its text
  /// and "\n"); for the console its whole screen.
  std::string report;
  /// 0, or 1 when a failure ended the run.
  int exit_code = 0;
  /// The bytes of the output `name`; "" and a test failure when the run left none.
  std::string Output(const std::string& name) const;
};

/// The input's path in a run's folder: `set_up.input_name`, or "pts" with the
/// extension that operation `op` reads.
std::string InputName(int op, const RunSetUp& set_up = {});

/// The operation number that the console reads from its argument 2: its first character
/// as a digit, 0 for none.
int ConsoleOperation(std::string_view op_argument);

/// Runs operation `op` of the window's engine on `input` with the page options
/// `options`, in a fresh folder prepared by `set_up`.
OperationResult RunOperation(int op, std::string_view input, const HtmOptions& options = {},
                             const RunSetUp& set_up = {});

/// Runs convert-driver on `input` in a fresh folder prepared by `set_up`: `args` are
/// the operation number and the page options NAME=VALUE (quoted for the shell), the
/// input's path goes after the number.
OperationResult RunDriverOperation(std::string_view args, std::string_view input,
                                   const RunSetUp& set_up = {});

/// Runs the console program vexil on `input` in a fresh folder prepared by `set_up`,
/// with the input's path and `op_argument` (its first character names the operation),
/// standard input at its end; the result's report is the whole screen.
OperationResult RunConsoleProgram(std::string_view op_argument, std::string_view input,
                                  const RunSetUp& set_up = {});

/// A conversion run in place of the engine's: reads `in`, writes `out`, tells `channel`.
using Routine = std::function<void(LineReader& in, LineWriter& out, UserChannel& channel)>;

/// Runs `routine` on `input` in memory as operation `op` would run: the input read
/// with that operation's line ends, the output kept under the name the engine gives it
/// for "pts" (InputName), and a failure printed as the engine's.
OperationResult RunRoutine(int op, std::string_view input, const Routine& routine);

/// One program's run on the input's path: puts what it prints into `printed` and
/// returns its exit code.
using ProgramRun = std::function<int(const std::string& input_path, std::string& printed)>;

/// Writes `input` as `input_name` into a fresh folder prepared by `set_up`, runs `run`
/// on its path and gives what the run left and printed (for run_console.h).
OperationResult RunInFolder(const std::string& input_name, std::string_view input, const RunSetUp& set_up,
                            const ProgramRun& run);

}  // namespace vexil::test
