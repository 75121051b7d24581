// convert/gpx.h: Navitel Navigator GPX export (UTF-8), scanned for its waypoints by
// fixed marks (not an XML parser).
#pragma once

#include "convert/text_file.h"

namespace vexil {

/// Operation 15: reads the GPX export from `in`, writes the point list to `out`.
void cvNavitelGpxToTxt(LineReader& in, LineWriter& out);

}  // namespace vexil
