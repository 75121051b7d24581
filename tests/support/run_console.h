// tests/support/run_console.h: one operation of the console program on given bytes, as
// run_operation.h runs the engine's: the whole run of vexil (ConsoleMain) on the input
// in a fresh folder, standard input empty. Only the console's tests link the console.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "console/console_run.h"
#include "support/run_operation.h"

namespace vexil::test {

/// Runs the console program with the input's path and `op_argument` (its first
/// character names the operation) on `input` in a fresh folder prepared by `set_up`;
/// the result's report is the whole screen.
inline OperationResult RunConsoleOperation(std::string_view op_argument, std::string_view input,
                                           const RunSetUp& set_up = {}) {
  const std::string input_name = InputName(ConsoleOperation(op_argument), set_up);
  return RunInFolder(input_name, input, set_up, [&](const std::string& path, std::string& printed) {
    std::ostringstream screen;
    std::istringstream keys("");
    const int exit_code = ConsoleMain({path, std::string(op_argument)}, screen, keys);
    printed = screen.str();
    return exit_code;
  });
}

}  // namespace vexil::test
