// convert/ozi.h: OziExplorer waypoint file, version 1.0, for Navitel Navigator.
// ANSI, CR LF. Four header lines, then one comma-separated record per point:
// -1,NAME,LAT,LON, , 0, 1, 3, 0, 65535,COMMENT, 0, 0, 0.00000, -777
// Coordinates are copied as typed once they read as numbers in range; names and
// comments lose their commas.
#pragma once

#include <string>
#include <string_view>

#include "convert/name_rule.h"
#include "convert/operation.h"
#include "convert/text_file.h"
#include "convert/point_list.h"

namespace vexil {

/// Writes the four header lines.
void WriteOziHeader(LineWriter& out);

/// A comment as the record holds it: commas become blanks, runs of blanks one blank.
std::string OziComment(std::string_view comment);

/// A name as the record holds it: the filter group removed, trimmed, commas become
/// blanks, runs of blanks one blank.
std::string OziName(std::string_view name_line);

/// Turns a point's first comment line as read into the record's comment field.
using CommentRule = std::string (*)(std::string_view comment_line);

/// Operation 3: reads the point list from `in`, writes the waypoint file to `out`;
/// points whose coordinates are no numbers or out of range are reported on `channel`
/// and skipped. `name_rule` and `comment_rule` make the record's name and comment fields.
void cvTxtToNavitel(LineReader& in, LineWriter& out, UserChannel& channel,
                    NameRule name_rule = OziName, CommentRule comment_rule = OziComment);

}  // namespace vexil
