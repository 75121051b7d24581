// convert/geo.cpp: operations 1 and 2, the XCTrack GEO file.
#include "convert/geo.h"

#include <cmath>

#include "convert/deg_min_sec.h"
#include "convert/filter_group.h"
#include "convert/numbers.h"
#include "convert/point_coords.h"
#include "convert/point_list.h"
#include "convert/text_pieces.h"
#include "textlib/byte_runs.h"
#include "textlib/cp1251.h"
#include "textlib/errors.h"
#include "textlib/ud_lib.h"

namespace vexil {
namespace {

// The letters with the four blanks before them and the blank after them.
constexpr std::string_view kNorth = "    N ", kSouth = "    S ", kEast = "    E ", kWest = "    W ";

constexpr NumberPattern kCoordinates = NumberPattern::Of("00.000000");
constexpr NumberPattern kLatitudeDegrees = NumberPattern::Of("00");
constexpr NumberPattern kLongitudeDegrees = NumberPattern::Of("000");

// The fields of an export line are cut off the front of the rest of the line, from `p`
// up to the line's end `end`, by CutToken with the separator " ".
inline std::string_view CutField(const char*& p, const char* end) {
  std::string_view rest(p, static_cast<std::size_t>(end - p));
  const std::string_view field = CutToken(rest, " ");
  p = end - rest.size();
  return field;
}

// Cuts the next field off as CutField does and reads it, trimmed, as a number. A plain
// decimal that ends at a blank or at the end of the line is the field that CutToken
// cuts there: it is read in the same sweep that finds its end.
[[gnu::always_inline]] inline double ReadField(const char*& p, const char* end) {
  const char* const first = end - TrimFront({p, static_cast<std::size_t>(end - p)}).size();
  double value = 0;
  bool plain = false;
  const char* const stop = ScanPlainDecimal(first, end, value, plain);
  if (plain && (stop == end || *stop == ' ')) {
    p = stop == end ? end : stop + 1;
    return value;
  }
  return ReadNumber(TrimView(CutField(p, end)));
}

[[noreturn]] void ThrowCoordinateOverflow() {
  throw RangeError("floating point overflow in a coordinate");
}

// Degrees, minutes and seconds cut off and read, each trimmed, as decimal degrees.
[[gnu::always_inline]] inline double ReadDegMinSec(const char*& p, const char* end) {
  const double degrees = ReadField(p, end);
  const double minutes = ReadField(p, end);
  const double seconds = ReadField(p, end);
  const double value = degrees + minutes / 60 + seconds / 3600;
  if (!std::isfinite(value)) ThrowCoordinateOverflow();
  return value;
}

// The value in the hemisphere of `letter`: "S" and "W" (`negative`) in either case make
// it negative, any other letter leaves it as it is.
inline double InHemisphere(double value, std::string_view letter, char negative) {
  return letter.size() == 1 && (letter[0] | 0x20) == negative ? -std::fabs(value) : value;
}

}  // namespace

std::string XCTrackName(std::string_view name_line) {
  std::string name = StripFilter(name_line);
  // Runs of blanks to one blank, then blanks to "_": each run of blanks becomes one "_".
  FoldRuns(name, [](char c) { return c == ' '; }, '_');
  return name;
}

void cvTxtToXCTrack(LineReader& in, LineWriter& out, UserChannel& channel, NameRule name_rule) {
  out.WriteLine(AnsiToUtf8("$FormatGEO"));
  BlockReader blocks(in);
  WaypointBlock block;
  while (blocks.Next(block)) {
    PointCoords coords;
    if (!ReadPointCoords(block, channel, coords)) continue;
    const double lat = coords.lat, lon = coords.lon;
    if (lat == 0) continue;  // every point on latitude 0
    const std::string name = name_rule(block.name_line);
    if (!CheckWrittenName(name, block, channel)) continue;
    // Windows-1251 converts byte by byte, so the name and the comment are converted on
    // their own and the ASCII between them goes as it is. A latitude below 0 is written
    // as its absolute value after S, a longitude below 0 after W.
    out.Put(AnsiToUtf8Text{name},
            lat < 0 ? kSouth : kNorth, DegMinSecText{kLatitudeDegrees, std::fabs(lat)},
            lon < 0 ? kWest : kEast, DegMinSecText{kLongitudeDegrees, std::fabs(lon)},
            "   0  ",  // altitude
            AnsiToUtf8Text{TrimView(block.comment)}, kLineEnd);
  }
}

void cvXCTrackToTxt(LineReader& in, LineWriter& out) {
  std::string scratch;
  in.ReadLine(scratch);  // XCTrack's header
  std::size_t line_number = 1;
  do {
    const std::string_view line = TrimView(in.ReadLineView(scratch));
    ++line_number;
    if (line.empty()) continue;  // a blank line is no record
    const char* p = line.data();
    const char* const end = p + line.size();
    // The name line goes out before the coordinates are read: a failure there keeps it.
    out.Put(Utf8ToAnsiText{CutField(p, end)}, kLineEnd);
    try {
      const std::string_view lat_letter = CutField(p, end);
      const double lat = InHemisphere(ReadDegMinSec(p, end), lat_letter, 's');
      const std::string_view lon_letter = CutField(p, end);
      const double lon = InHemisphere(ReadDegMinSec(p, end), lon_letter, 'w');
      CutField(p, end);  // altitude
      // The coordinate line, the comment and the empty line at once; numbers are ASCII,
      // which the UTF-8 conversion keeps as it is.
      out.Put(NumberText{lat, kCoordinates}, " ", NumberText{lon, kCoordinates}, kLineEnd,
              Utf8ToAnsiText{TrimView({p, static_cast<std::size_t>(end - p)})}, kLineEnd, kLineEnd);
    } catch (const ConversionError& e) {
      throw ConversionError(e.text(), line_number);
    } catch (const RangeError& e) {
      throw RangeError(e.reason(), line_number);
    }
  } while (!in.AtEnd());
}

}  // namespace vexil
