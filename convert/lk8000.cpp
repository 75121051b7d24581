// convert/lk8000.cpp: operation 5, the LK8000 waypoint file.
#include "convert/lk8000.h"

#include <algorithm>

#include "convert/filter_group.h"
#include "convert/numbers.h"
#include "convert/point_coords.h"
#include "convert/text_pieces.h"
#include "textlib/ud_lib.h"

namespace vexil {
namespace {

constexpr NumberPattern kCoordinates = NumberPattern::Of("00.000000");
constexpr std::size_t kShortestLine = 65;      // LK8000 drops a shorter line
constexpr std::size_t kLongestComment = 499;   // and a longer comment
constexpr std::size_t kMostAltitudeZeros = 7;  // its altitude field holds 15 characters

// The fixed texts of a line, around the name, the coordinates and the comment.
constexpr std::string_view kStart = "W ";
constexpr std::string_view kAfterName = " A ";
constexpr std::string_view kAfterLat = "\xBA" "N ";  // 0xBA after the latitude
constexpr std::string_view kAfterLon = "\xBA" "E 27-MAR-62 00:00:00 0.000000";  // fixed date, time, altitude
constexpr std::string_view kMoreZeros = "0000000";
constexpr std::string_view kBeforeComment = " ";
constexpr std::size_t kFixedSize =
    kStart.size() + kAfterName.size() + kAfterLat.size() + kAfterLon.size() + kBeforeComment.size();
static_assert(kMoreZeros.size() == kMostAltitudeZeros);

// A coordinate written ahead of its line: the size of the line before its comment
// decides the altitude's zeros, so it must be known before the altitude is written.
class Coordinate {
 public:
  explicit Coordinate(double value)
      : size_(static_cast<std::size_t>(NumberText{value, kCoordinates}.WriteAt(bytes_) - bytes_)) {}
  std::string_view text() const { return {bytes_, size_}; }

 private:
  char bytes_[kCoordinates.MaxSize()];
  std::size_t size_;
};

// The "W " line of one point from its name (before transliteration), its latitude and
// longitude and its comment.
void PutLk8000Line(LineWriter& out, std::string_view name, double lat, double lon,
                   std::string_view comment) {
  const Coordinate lat_text(lat), lon_text(lon);
  // The line must end with a comment, so an empty one is written as the name.
  // Transliterating the trimmed comment is the same as trimming the transliteration.
  const std::string_view trimmed = TrimView(comment);
  const std::string_view comment_text = trimmed.empty() ? name : trimmed;
  // The line's size, counted only up to the shortest line that needs no zeros.
  std::size_t size = kFixedSize + lat_text.text().size() + lon_text.text().size();
  if (size < kShortestLine) size += TranslitSize(name, kShortestLine - size);
  if (size < kShortestLine) size += TranslitSize(comment_text, kShortestLine - size);
  const std::size_t zeros = size < kShortestLine ? std::min(kShortestLine - size, kMostAltitudeZeros) : 0;
  out.Put(kStart, TranslitText{name}, kAfterName, lat_text.text(), kAfterLat, lon_text.text(), kAfterLon,
          kMoreZeros.substr(0, zeros), kBeforeComment, TranslitText{comment_text, kLongestComment}, kLineEnd);
}

}  // namespace

std::string Lk8000Name(std::string_view name_line) {
  std::string name = StripFilter(name_line);
  ReplaceAll(name, " ", "_");
  return name;
}

void cvTxtToLK8000(LineReader& in, LineWriter& out, UserChannel& channel, NameRule name_rule) {
  out.WriteLine("G  WGS 84");
  out.WriteLine("U  1");
  BlockReader blocks(in);
  WaypointBlock block;
  PointCoords coords;
  while (blocks.Next(block)) {
    if (!ReadPointCoords(block, channel, coords)) continue;
    const std::string name = name_rule(block.name_line);
    if (!CheckWrittenName(name, block, channel)) continue;
    PutLk8000Line(out, name, coords.lat, coords.lon, block.comment);
  }
}

}  // namespace vexil
