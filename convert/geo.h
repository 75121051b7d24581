// convert/geo.h: XCTrack GEO waypoint file. UTF-8, CR LF, no byte-order mark.
// First line "$FormatGEO", then one line per point:
//   NAME    N DD M SS.SS    E DDD M SS.SS   0  DESCRIPTION
// The letters are N and E, S and W for a negative latitude and longitude (the parts are
// then those of the value's size); the altitude is always 0. XCTrack takes a line's
// first word as its name, so a point whose name would be empty is not written. Its
// export is read token by token: name, letter, degrees, minutes, seconds, letter,
// degrees, minutes, seconds, altitude, then the rest of the line as the description;
// its first line is a header. The letters "S" and "W" (either case) make their value
// negative. A line of nothing but bytes 0x00 to 0x20 is no record and is skipped.
#pragma once

#include <string>
#include <string_view>

#include "convert/name_rule.h"
#include "convert/operation.h"
#include "convert/text_file.h"

namespace vexil {

/// The engine's GEO name: StripFilter, runs of blanks to one blank, blanks to "_".
std::string XCTrackName(std::string_view name_line);

/// Operation 1: reads XCTrack's export from `in`, writes the point list to `out`.
/// A token that is no number ends it with ConversionError, a coordinate too large for a
/// double with RangeError; each names the line, and the lines before it are written.
void cvXCTrackToTxt(LineReader& in, LineWriter& out);

/// Operation 2: reads the point list from `in`, writes the GEO file to `out`; points
/// whose coordinates are no numbers or out of range are reported on `channel` and
/// skipped, every point of latitude 0 is skipped, and a point whose name would be empty
/// is reported and skipped. `name_rule` makes the name of each point.
void cvTxtToXCTrack(LineReader& in, LineWriter& out, UserChannel& channel,
                    NameRule name_rule = XCTrackName);

}  // namespace vexil
