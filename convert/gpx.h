// convert/gpx.h: Navitel Navigator GPX export (UTF-8), scanned for its waypoints by
// fixed marks, not parsed as XML. Each line is scanned on its own (a file with LF-only
// line ends is one line): every `lat="` starts a point whose latitude runs to the
// next quote, then `lon="` to the next quote, the name between "<name>" and "</name>",
// and the description between "<desc>" and "</desc>" when it comes before the next
// point. Texts are copied as they stand (no entities decoded) and converted to ANSI.
#pragma once

#include <string_view>

#include "convert/text_file.h"

namespace vexil {

/// Writes the point blocks of one GPX line to `out`: name, "LAT LON", the description
/// when not empty, an empty line.
void ScanGpxLine(std::string_view line, LineWriter& out);

/// Operation 15: reads the GPX export from `in`, writes the point list to `out`.
void cvNavitelGpxToTxt(LineReader& in, LineWriter& out);

}  // namespace vexil
