// convert/htm.h: operation 4, the HTM page. UTF-8, CR LF, no byte-order mark. The
// head with the list's name as title, "<body>" and a heading with the same name, then
// one entry per point: its section headings, the name in bold (filter group removed),
// "LAT LON", the chosen service links, the comment lines with their link markup
// expanded, and "<p>". Options add collapsible entries (details/summary), the filter
// bar with the page script (written through a temporary "$" file and a second pass)
// and the applications block. Lines are made of ANSI pieces, each converted to UTF-8
// as it is appended to the line.
#pragma once

#include <string>
#include <string_view>

#include "convert/htm_filters.h"
#include "convert/htm_options.h"
#include "convert/text_file.h"

namespace vexil {

/// The page title: the file name of `source_file_name` (UTF-8 path) without its folder,
/// up to its first "."; empty without a dot or with a leading one. ANSI.
std::string HtmPageTitle(std::string_view source_file_name);

/// The page's first lines, from "<html>" to "</head>", with the title `title` (ANSI).
void WriteHtmHead(LineWriter& out, std::string_view title);

/// Operation 4: reads the point list from `in`, writes the page to `out`; the title
/// comes from `source_file_name`; with cFI the filter words are collected in `filters`.
void cvTxtToHtm(LineReader& in, LineWriter& out, const std::string& source_file_name,
                const HtmOptions& options, FilterNames& filters);

}  // namespace vexil
