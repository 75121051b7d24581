// convert/lk8000.h: LK8000 waypoint file. ANSI (Windows-1251), CR LF.
// Header "G  WGS 84", "U  1", then one line per point:
//   W NAME A LAT<BA>N LON<BA>E 27-MAR-62 00:00:00 0.000000 COMMENT
// where <BA> is the single byte 0xBA. Coordinates are copied as typed, the letters are
// always N and E; names and comments are transliterated to Latin letters, blanks in
// the name become "_".
#pragma once

#include <string>
#include <string_view>

#include "convert/name_rule.h"
#include "convert/text_file.h"
#include "convert/point_list.h"

namespace vexil {

/// The engine's LK8000 name: StripFilter, then every blank to "_".
std::string Lk8000Name(std::string_view name_line);

/// The "W " line of one point from its name (before transliteration), its coordinate
/// texts and its comment, without the line end, into `line`.
void Lk8000Line(std::string_view name, const CoordTexts& coords, std::string_view comment,
                std::string& line);

/// Operation 5: reads the point list from `in`, writes the LK8000 file to `out`;
/// `name_rule` makes the name of each point.
void cvTxtToLK8000(LineReader& in, LineWriter& out, NameRule name_rule = Lk8000Name);

}  // namespace vexil
