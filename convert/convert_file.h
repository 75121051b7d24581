// convert/convert_file.h: the conversion engine. One call runs one numbered operation
// on one input file and writes one output file beside it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "convert/htm_options.h"
#include "convert/operation.h"

namespace vexil {

/// The operation numbers of ConvertFile.
enum Operation : int {
  kXCTrackToTxt = 1,   ///< XCTrack GEO export to the text point list
  kTxtToXCTrack = 2,   ///< text point list to the XCTrack GEO file
  kTxtToNavitel = 3,   ///< text point list to the Navitel Navigator waypoint file
  kTxtToHtm = 4,       ///< text point list to the HTM page
  kTxtToLK8000 = 5,    ///< text point list to the LK8000 waypoint file
  kNavitelGpxToTxt = 15,  ///< Navitel Navigator GPX export to the text point list
};

/// When and how a second pass finishes an output of a row.
struct SecondPassRule {
  bool HtmOptions::*option;  ///< ticked: the conversion writes under the FirstPassName
  SecondPass finish;         ///< then makes the output of the first pass's file
};

/// One operation: its number, its output name, where the window offers it, the
/// engine's conversion and the second pass that finishes its output, if any.
struct OperationRow {
  int number;
  std::string_view suffix;      ///< put before the output's extension ("_nav", "_lk8")
  std::string_view extension;   ///< the output's extension, lower case
  std::string_view enabled_by;  ///< the input extension, upper-cased, that enables it in the window
  bool in_console;              ///< the console program offers it too
  LineEnds input_line_ends;     ///< which bytes end a line of the input
  void (*convert)(const OperationRun& run);  ///< reads `run.in` to its end, writes `run.out`
  /// The second pass that finishes the output; null for an output written at once.
  const SecondPassRule* second_pass = nullptr;
};

/// The six operations in the order the window runs them: 1, 15, 2, 3, 4, 5.
std::span<const OperationRow> Operations();

/// The row of operation `op`; nullptr when no operation has that number.
const OperationRow* FindOperation(int op);

/// The output name of operation `op` for the input `source`: the extension replaced
/// (or appended) after the last ".", "\", "/" or ":", with the operation's suffix
/// before it. Throws RangeError for a number that names no operation.
std::string OutputName(std::string_view source, int op);

/// Runs operation `op` on `source_file_name` (a UTF-8 path). An input that cannot be
/// opened is reported on `channel` and ends the call normally; every other failure
/// throws vexil::Error after both files are closed.
void ConvertFile(int op, const std::string& source_file_name, const HtmOptions& options,
                 UserChannel& channel);

}  // namespace vexil
