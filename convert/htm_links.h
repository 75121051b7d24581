// convert/htm_links.h: the service links of one entry of the HTM page. Three groups,
// each a heading line, one line per ticked link and a closing "<br>" line: weather
// (rows 1 to 5), map (rows 6 and 7), thermal and height maps (rows 8 and 9). A link
// line is "<a href="https://", the host, the row's path with LAT and LON put in as
// they stand, "" target="_blank">", the caption, "</a>" and the row's tail.
// The string routines take and give ANSI (Windows-1251); the page writes its lines in
// UTF-8, from the coordinates converted once per point.
#pragma once

#include <string>
#include <string_view>

#include "convert/htm_line.h"
#include "convert/htm_options.h"
#include "convert/text_file.h"

namespace vexil {

/// The number of rows of the link table.
inline constexpr int kServiceRows = 9;

/// Row `row` (1 to 9) of the link table up to its caption: address, target and
/// caption, without "</a>" and tail. Throws RangeError for another row.
std::string ServiceAnchor(int row, std::string_view lat, std::string_view lon);

/// ServiceAnchor with `caption` in place of the row's own caption.
std::string ServiceAnchorWithCaption(int row, std::string_view lat, std::string_view lon,
                                     std::string_view caption);

/// Appends ServiceAnchorWithCaption to `line`; the result is UTF-8 when the texts are.
void AppendServiceAnchor(std::string& line, int row, std::string_view lat, std::string_view lon,
                         std::string_view caption);

/// Appends row `row` up to its caption in UTF-8 to `line`, with `lat` and `lon` given in
/// UTF-8: the bytes of ServiceAnchor converted. Throws RangeError for another row.
void AppendServiceAnchorUtf8(std::string& line, int row, std::string_view lat, std::string_view lon);

/// Writes the link groups that `options` tick for the point at `lat`, `lon` (0 to 15
/// lines, each converted to UTF-8).
void WriteServiceLinks(std::string_view lat, std::string_view lon, const HtmOptions& options,
                       LineWriter& out);

/// WriteServiceLinks through the page's line buffer (which must be empty).
void WriteServiceLinks(std::string_view lat, std::string_view lon, const HtmOptions& options,
                       HtmLine& line);

}  // namespace vexil
