// convert/convert_file.h: the conversion engine. One call runs one numbered operation
// on one input file and writes one output file beside it.
#pragma once

#include <string>
#include <string_view>

#include "convert/htm_options.h"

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

/// How the engine tells the user what it expects to happen: message boxes and the
/// report lines of points whose coordinates cannot be read.
class UserChannel {
 public:
  virtual ~UserChannel() = default;
  /// Shows a message box with `ansi_text` (Windows-1251).
  virtual void ShowMessage(std::string_view ansi_text) = 0;
  /// Writes one report line (bytes as they are) and CR LF to standard output.
  virtual void ReportLine(std::string_view bytes);
};

/// The text of the message for an input that cannot be opened, before the path.
std::string NoFileMessage();

/// The output name of operation `op` for the input `source`: the extension replaced
/// (or appended) after the last ".", "\", "/" or ":", and "_nav" or "_lk8" before it.
std::string OutputName(std::string_view source, int op);

/// Runs operation `op` on `source_file_name` (a UTF-8 path). An input that cannot be
/// opened is reported on `channel` and ends the call normally; every other failure
/// throws vexil::Error after both files are closed.
void ConvertFile(int op, const std::string& source_file_name, const HtmOptions& options,
                 UserChannel& channel);

}  // namespace vexil
