// convert/lk8000.h: LK8000 waypoint file. ANSI (Windows-1251), CR LF.
// Header "G  WGS 84", "U  1", then one line per point:
//   W NAME A LAT<BA>N LON<BA>E 27-MAR-62 00:00:00 0.000000 COMMENT
// where <BA> is the single byte 0xBA. The coordinates are the values read, written
// "00.000000" with a minus sign for south and west; the letters are always N and E.
// Names and comments are transliterated to Latin letters, blanks in the name become
// "_". LK8000 drops a line shorter than 65 bytes, one that does not end with a comment
// and one whose comment is longer than 499 bytes, so an empty comment is written as
// the name, a comment is cut to 499 bytes, and a short line gets up to seven more
// zeros in its altitude. LK8000 takes the word after "W " as the name, so a point whose
// name would be empty is not written.
#pragma once

#include <string>
#include <string_view>

#include "convert/name_rule.h"
#include "convert/operation.h"
#include "convert/text_file.h"

namespace vexil {

/// The engine's LK8000 name: StripFilter, then every blank to "_".
std::string Lk8000Name(std::string_view name_line);

/// Operation 5: reads the point list from `in`, writes the LK8000 file to `out`;
/// points whose coordinates are no numbers or out of range, or whose name would be
/// empty, are reported on `channel` and skipped. `name_rule` makes the name of each point.
void cvTxtToLK8000(LineReader& in, LineWriter& out, UserChannel& channel,
                   NameRule name_rule = Lk8000Name);

}  // namespace vexil
