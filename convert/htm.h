// convert/htm.h: the HTM page (UTF-8): head, one entry per point with its links and
// comments, optional filter bar and page script, applications block.
#pragma once

#include <string>
#include <vector>

#include "convert/convert_file.h"
#include "convert/htm_options.h"
#include "convert/text_file.h"

namespace vexil {

/// The distinct filter words of one page, in order of first appearance.
struct FilterNames {
  std::vector<std::string> words;
};

/// Operation 4: reads the point list from `in`, writes the page to `out`; the title
/// comes from `source_file_name`; with cFI the filter words are collected in `filters`.
void cvTxtToHtm(LineReader& in, LineWriter& out, const std::string& source_file_name,
                const HtmOptions& options, FilterNames& filters);

/// The second pass with cFI: copies `htm_name` + "$" to `htm_name`, the marker line
/// replaced by the filter buttons, and deletes the temporary file.
void FilterSecondPass(const std::string& htm_name, const FilterNames& filters, UserChannel& channel);

}  // namespace vexil
