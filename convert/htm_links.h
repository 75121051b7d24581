// convert/htm_links.h: the service links of one entry of the HTM page. Three groups,
// each a heading line, one line per ticked link and a closing "<br>" line: weather
// (rows 1 to 5), map (rows 6 and 7), thermal and height maps (rows 8 and 9). A link
// line is "<a href="https://", the host, the row's path with LAT and LON put in as
// they stand, "" target="_blank">", the caption, "</a>" and the row's tail.
// The captions and headings are held in UTF-8, as the page writes its lines; the
// coordinates come in ANSI (Windows-1251) and are converted once per point.
#pragma once

#include <string>
#include <string_view>

#include "convert/htm_line.h"
#include "convert/htm_options.h"

namespace vexil {

/// The number of rows of the link table.
inline constexpr int kServiceRows = 9;

/// Appends row `row` (1 to 9) of the link table up to its caption to `line`: address,
/// target and `caption` in place of the row's own, without "</a>" and tail; the result
/// is UTF-8 when the texts are. Throws RangeError for another row, before appending.
void AppendServiceAnchor(std::string& line, int row, std::string_view lat, std::string_view lon,
                         std::string_view caption);

/// AppendServiceAnchor with the row's own caption, in UTF-8 as `lat` and `lon` are.
void AppendServiceAnchorUtf8(std::string& line, int row, std::string_view lat, std::string_view lon);

/// Writes the link groups that `options` tick for the point at `lat`, `lon` (ANSI) through
/// the page's line buffer, which must be empty: 0 to 15 lines in UTF-8.
void WriteServiceLinks(std::string_view lat, std::string_view lon, const HtmOptions& options,
                       HtmLine& line);

}  // namespace vexil
