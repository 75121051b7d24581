// convert/geo.h: XCTrack GEO waypoint file (UTF-8): "$FormatGEO", then one point per
// line with degrees, minutes and seconds.
#pragma once

#include "convert/convert_file.h"
#include "convert/text_file.h"

namespace vexil {

/// Operation 1: reads XCTrack's export from `in`, writes the point list to `out`.
void cvXCTrackToTxt(LineReader& in, LineWriter& out);

/// Operation 2: reads the point list from `in`, writes the GEO file to `out`; points
/// whose coordinates cannot be read are reported on `channel` and skipped.
void cvTxtToXCTrack(LineReader& in, LineWriter& out, UserChannel& channel);

}  // namespace vexil
