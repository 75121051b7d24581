// convert/operation.h: what an operation gets from the run that calls it: the open
// input and output, the channel to the user and the run's settings, and for an output
// that a second pass finishes (the filterable page) the words its first pass collects
// and the name of the file that pass writes.
//
// The layers of convert/, lowest first. A file includes files of its own layer or of
// lower ones, never of a higher one, and no two modules include each other, however
// far round (tests/convert/include_order_test.cpp checks this from the source tree):
//   1. files and pieces of lines: file_descriptor, run_files, line_pieces.h, text_file,
//      output_file, file_names, profile_file, translit, text_pieces.h, numbers (with
//      numbers_inline.h), deg_min_sec, htm_options, name_rule.h, service_hosts.h
//   2. the point list and its words: point_list, filter_group, filter_names, link_markup
//   3. this header: what an operation gets
//   4. the points' checked coordinates: point_coords
//   5. the formats: geo, ozi, lk8000, gpx, htm with htm_line, htm_links, htm_apps and
//      htm_filters
//   6. the table of operations and the frame of a run: convert_file
// The programs (console/, gui/, tools/) stand above them all.
#pragma once

#include <string>
#include <string_view>

#include "convert/filter_names.h"
#include "convert/htm_options.h"
#include "convert/text_file.h"

namespace vexil {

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

/// What one operation works on: the open input, the created output and the run's
/// settings.
struct OperationRun {
  LineReader& in;
  LineWriter& out;
  UserChannel& channel;
  const std::string& source_file_name;  ///< the input's path (UTF-8)
  const HtmOptions& options;            ///< the page's options
  FilterNames& filters;                 ///< the page's filter words, for the second pass
};

/// The name the first pass writes an output under when a second pass finishes it: the
/// output's name and "$" ("NAME.htm$").
std::string FirstPassName(std::string_view output_name);

/// Finishes the output `output_name` from the file FirstPassName(output_name) with the
/// filter words the first pass collected, and removes that file; an output that would
/// be the file `input` (the run's input) is refused.
using SecondPass = void (*)(const std::string& output_name, const FilterNames& filters,
                            UserChannel& channel, const FileIdentity& input);

}  // namespace vexil
