// tests/support/both_programs.h: one list through both programs, each in a folder of its
// own: convert-driver runs the window's engine, the console program runs itself.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/test_files.h"

namespace vexil::test {

/// Runs operation `op` on the list `list_name` in `engine` (convert-driver) and in
/// `console` (vexil, in that folder); both must end with exit code 0.
inline void RunBothPrograms(const std::string& op, const TempDir& engine, const TempDir& console,
                            const std::string& list_name) {
  ASSERT_EQ(RunDriver(op + " " + ShellQuote(engine.File(list_name))).exit_code, 0);
  ASSERT_EQ(RunCommand("cd " + ShellQuote(console.path().string()) + " && " + ShellQuote(VEXIL_CONSOLE) +
                       " " + ShellQuote(list_name) + " " + op + " </dev/null").exit_code,
            0);
}

}  // namespace vexil::test
