// convert/point_coords.cpp: reading and checking a point's coordinates, the report line.
#include "convert/point_coords.h"

#include "convert/numbers.h"
#include "textlib/cp1251.h"
#include "textlib/errors.h"

namespace vexil {

std::string CoordReportLine(std::string_view name_line) {
  std::string report = "error coordenades:  ";
  AppendAnsiToUtf8(report, name_line);  // the terminal shows UTF-8
  return report;
}

bool ReadPointCoords(const WaypointBlock& block, UserChannel& channel, PointCoords& coords) {
  coords.texts = SplitCoordLine(block.coord_line);
  bool usable = true;
  try {
    coords.lat = ReadNumber(coords.texts.lat);
    coords.lon = ReadNumber(coords.texts.lon);
  } catch (const ConversionError&) {
    usable = false;
  }
  // ReadNumber gives no NaN or infinity, so the comparisons see every value.
  usable = usable && coords.lat >= -90 && coords.lat <= 90 && coords.lon >= -180 &&
           coords.lon <= 180;
  if (!usable) channel.ReportLine(CoordReportLine(block.name_line));
  return usable;
}

bool CheckWrittenName(std::string_view name, const WaypointBlock& block, UserChannel& channel) {
  if (!name.empty()) return true;
  channel.ReportLine(CoordReportLine(block.name_line));
  return false;
}

}  // namespace vexil
