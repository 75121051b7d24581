// convert/lk8000.cpp: operation 5, the LK8000 waypoint file.
#include "convert/lk8000.h"

#include <algorithm>

#include "convert/filter_group.h"
#include "convert/numbers.h"
#include "convert/point_coords.h"
#include "convert/translit.h"
#include "textlib/ud_lib.h"

namespace vexil {
namespace {

constexpr NumberPattern kCoordinates = NumberPattern::Of("00.000000");
constexpr std::size_t kShortestLine = 65;      // LK8000 drops a shorter line
constexpr std::size_t kLongestComment = 499;   // and a longer comment
constexpr std::size_t kMostAltitudeZeros = 7;  // its altitude field holds 15 characters

// `value` written with kCoordinates at the end of `line`, in place.
void AppendCoordinate(std::string& line, double value) {
  const NumberText text{value, kCoordinates};
  const std::size_t at = line.size();
  line.resize(at + text.MaxSize());
  line.resize(static_cast<std::size_t>(text.WriteAt(line.data() + at) - line.data()));
}

}  // namespace

std::string Lk8000Name(std::string_view name_line) {
  std::string name = StripFilter(name_line);
  ReplaceAll(name, " ", "_");
  return name;
}

void Lk8000Line(std::string_view name, double lat, double lon, std::string_view comment,
                std::string& line) {
  line = "W ";
  AppendTranslitRu(line, name);
  const std::size_t name_size = line.size() - 2;
  line += " A ";
  AppendCoordinate(line, lat);
  line += '\xBA';  // 0xBA after the latitude
  line += "N ";
  AppendCoordinate(line, lon);
  line += '\xBA';  // 0xBA after the longitude
  line += "E 27-MAR-62 00:00:00 0.000000";  // fixed date, time and altitude
  const std::size_t altitude_end = line.size();
  line += ' ';
  const std::size_t comment_begin = line.size();
  // Transliterating the trimmed comment is the same as trimming the transliteration.
  const std::string_view trimmed = TrimView(comment);
  if (trimmed.empty()) {
    line += line.substr(2, name_size);  // the line must end with a comment
  } else {
    AppendTranslitRu(line, trimmed);
  }
  line.resize(std::min(line.size(), comment_begin + kLongestComment));
  if (line.size() < kShortestLine)
    line.insert(altitude_end, std::min(kShortestLine - line.size(), kMostAltitudeZeros), '0');
}

void cvTxtToLK8000(LineReader& in, LineWriter& out, UserChannel& channel, NameRule name_rule) {
  out.WriteLine("G  WGS 84");
  out.WriteLine("U  1");
  BlockReader blocks(in);
  WaypointBlock block;
  PointCoords coords;
  std::string line;
  while (blocks.Next(block)) {
    if (!ReadPointCoords(block, channel, coords)) continue;
    Lk8000Line(name_rule(block.name_line), coords.lat, coords.lon, block.comment, line);
    out.WriteLine(line);
  }
}

}  // namespace vexil
