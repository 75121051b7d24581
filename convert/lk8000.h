// convert/lk8000.h: LK8000 waypoint file. ANSI, CR LF, Cyrillic transliterated.
// Header "G  WGS 84", "U  1", then one "W " line per point.
#pragma once

#include "convert/text_file.h"

namespace vexil {

/// Operation 5: reads the point list from `in`, writes the LK8000 file to `out`.
void cvTxtToLK8000(LineReader& in, LineWriter& out);

}  // namespace vexil
