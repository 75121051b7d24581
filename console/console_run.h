// console/console_run.h: the console program vexil. One run converts one file by the
// operation named by the first character of argument 2 and reports on the console:
// banner and version, the usage text, "Not file: ", the begin block, the end line and
// the wait for Enter. Every console line ends with CR LF. Names are UTF-8 as given.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "convert/text_file.h"

namespace vexil {

/// The start of the line for an input that cannot be opened, before the path.
inline constexpr std::string_view kConsoleNotFile = "Not file: ";

/// Windows-1251 text in the console's code page, which is UTF-8 here.
std::string AnsiToOemText(std::string_view ansi);

/// The output name for the operation character `op` ("1" to "5"): the engine's name
/// of the same operation; empty for any other character, which names no operation.
std::string ConsoleOutName(std::string_view in_name, char op);

/// Operation 2's name in the console: the name line trimmed, every pair of blanks
/// deleted (an odd run keeps one blank), then every blank "_"; a bracket group stays.
std::string ConsoleXCTrackName(std::string_view name_line);

/// Operation 5's name in the console before transliteration: the name line trimmed,
/// then every blank "_"; a bracket group stays.
std::string ConsoleLk8000Name(std::string_view name_line);

/// The title of the console's page: the window's page title (HtmPageTitle) of
/// argument 1, its file name without the folder up to its first ".".
std::string ConsolePageTitle(std::string_view in_name);

/// Operation 4 of the console (its cvTxtToHtm): the short page in UTF-8 with the
/// title `title` (ANSI), one entry per point with its name as read and three fixed
/// link lines.
void ConsoleTxtToHtm(LineReader& in, LineWriter& out, std::string_view title);

/// Operation 3's name and comment fields in the console: as read (not trimmed, blanks
/// and bracket group kept), every "," a blank.
std::string ConsoleOziText(std::string_view text);

/// The whole run of `vexil` with the command-line arguments `args` (the program name
/// left out): writes to `out`, reads the Enter line from `in`, returns the exit code.
/// An unexpected failure ends the run with its report on `out` and exit code 1.
int ConsoleMain(const std::vector<std::string>& args, std::ostream& out, std::istream& in);

}  // namespace vexil
