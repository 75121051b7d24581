// tests/support/both_programs.h: one list through both programs, each in a folder of its
// own: convert-driver runs the window's engine, the console program runs itself.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/test_files.h"

namespace vexil::test {

/// What the two programs printed: the driver its report lines and messages, the console
/// its whole screen.
struct BothPrinted {
  std::string engine, console;
};

/// Runs operation `op` on the list `list_name` in `engine` (convert-driver) and in
/// `console` (vexil, in that folder); both must end with exit code 0. What they print
/// goes to `printed` when given.
inline void RunBothPrograms(const std::string& op, const TempDir& engine, const TempDir& console,
                            const std::string& list_name, BothPrinted* printed = nullptr) {
  const RunResult engine_run = RunDriver(op + " " + ShellQuote(engine.File(list_name)));
  ASSERT_EQ(engine_run.exit_code, 0);
  const RunResult console_run = RunCommand("cd " + ShellQuote(console.path().string()) + " && " +
                                           ShellQuote(VEXIL_CONSOLE) + " " + ShellQuote(list_name) + " " +
                                           op + " </dev/null");
  ASSERT_EQ(console_run.exit_code, 0);
  if (printed) *printed = {engine_run.output, console_run.output};
}

}  // namespace vexil::test
