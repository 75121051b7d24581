// convert/point_coords.h: a point's coordinates read as numbers, the way operations 2, 3
// and 5 check them. The coordinate line is split by SplitCoordLine and each text read by
// ReadNumber; a latitude outside -90..90 or a longitude outside -180..180 is as unusable
// as a text that is no number. An unusable point is told to the user by one report line,
// "error coordenades:  " and the name line as read, in UTF-8, and is skipped; so is a
// point whose written name would be empty, in the XCTrack and LK8000 files.
#pragma once

#include <string>
#include <string_view>

#include "convert/operation.h"
#include "convert/point_list.h"

namespace vexil {

/// A point's coordinate texts and their values.
struct PointCoords {
  CoordTexts texts;  ///< views into the coordinate line
  double lat = 0;
  double lon = 0;
};

/// The report line of a point whose coordinates cannot be used: "error coordenades:  "
/// and the name line as read (untrimmed, filter group included) in UTF-8.
std::string CoordReportLine(std::string_view name_line);

/// Splits and reads the coordinate line of `block` into `coords`. False, after the
/// report line on `channel`, when a text is no number or a value lies out of range.
bool ReadPointCoords(const WaypointBlock& block, UserChannel& channel, PointCoords& coords);

/// True when `name`, the name a waypoint file writes for `block`, is not empty. An empty
/// one (a name line of only its filter group, or of only blanks) gets the report line on
/// `channel`: XCTrack and LK8000 would read the record's next word as its name and lose
/// the point.
bool CheckWrittenName(std::string_view name, const WaypointBlock& block, UserChannel& channel);

}  // namespace vexil
