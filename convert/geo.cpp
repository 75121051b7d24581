// convert/geo.cpp: operations 1 and 2, the XCTrack GEO file.
#include "convert/geo.h"

#include <cmath>

#include "convert/deg_min_sec.h"
#include "convert/numbers.h"
#include "convert/waypoint_block.h"
#include "textlib/errors.h"
#include "textlib/ud_lib.h"
#include "textlib/utf8.h"

namespace vexil {
namespace {

constexpr std::string_view kReportPrefix = "error coordenades:  ";

// Cuts the next token off `rest` and reads it, trimmed, as a number. A token that is a
// plain decimal (an optional "-", at most 19 digits, an optional ".") up to its blank or
// the end is read in the same sweep that finds its end; any other goes through CutToken
// and ReadNumber.
double ReadToken(std::string_view& rest) {
  rest = TrimView(rest);
  const char* const end = rest.data() + rest.size();
  double value = 0;
  bool plain = false;
  const char* const stop = detail::ScanPlainDecimal(rest.data(), end, value, plain);
  if (plain && (stop == end || *stop == ' ')) {
    rest.remove_prefix(static_cast<std::size_t>(stop - rest.data()) + (stop == end ? 0 : 1));
    return value;
  }
  return ReadNumber(TrimView(CutToken(rest, " ")));
}

// Degrees, minutes and seconds cut off `rest`, as decimal degrees.
double ReadDegMinSec(std::string_view& rest) {
  const double degrees = ReadToken(rest);
  const double minutes = ReadToken(rest);
  const double seconds = ReadToken(rest);
  const double value = degrees + minutes / 60 + seconds / 3600;
  if (!std::isfinite(value)) throw RangeError("floating point overflow in a coordinate");
  return value;
}

void SkipToken(std::string_view& rest) { CutToken(rest, " "); }

}  // namespace

std::string XCTrackName(std::string_view name_line) {
  std::string name = StripFilter(name_line);
  // Runs of blanks to one blank, then blanks to "_": each run of blanks becomes one "_".
  FoldRuns(name, [](char c) { return c == ' '; }, '_');
  return name;
}

void XCTrackLine(std::string_view name, double lat, double lon, std::string_view comment,
                 std::string& line) {
  line.assign(name);
  line += "    N ";
  AppendDegMinSec(line, "00", lat);
  line += "    E ";
  AppendDegMinSec(line, "000", lon);
  line += "   0  ";  // altitude
  line += TrimView(comment);
}

void cvTxtToXCTrack(LineReader& in, LineWriter& out, UserChannel& channel, NameRule name_rule) {
  out.WriteLine(AnsiToUtf8("$FormatGEO"));
  BlockReader blocks(in);
  WaypointBlock block;
  std::string line, utf8;
  while (blocks.Next(block)) {
    const CoordTexts coords = SplitCoordLine(block.coord_line);
    double lat = 0, lon = 0;
    try {
      lat = ReadNumber(coords.lat);
      lon = ReadNumber(coords.lon);
    } catch (const ConversionError&) {
      std::string report(kReportPrefix);
      std::string name = block.name_line;
      RecodeWinDos(name, 1);
      report += name;
      channel.ReportLine(report);
      lat = lon = 0;
    }
    if (lat == 0) continue;  // the reported points, and every point on latitude 0
    XCTrackLine(name_rule(block.name_line), lat, lon, block.comment, line);
    AnsiToUtf8(line, utf8);
    out.WriteLine(utf8);
  }
}

void cvXCTrackToTxt(LineReader& in, LineWriter& out) {
  std::string line, text;
  in.ReadLine(line);  // XCTrack's header
  do {
    in.ReadLine(line);
    std::string_view rest = TrimView(line);
    Utf8ToAnsi(CutToken(rest, " "), text);
    out.WriteLine(text);
    SkipToken(rest);  // latitude letter
    const double lat = ReadDegMinSec(rest);
    SkipToken(rest);  // longitude letter
    const double lon = ReadDegMinSec(rest);
    SkipToken(rest);  // altitude
    // Numbers are ASCII, which the UTF-8 conversion keeps as it is.
    text.clear();
    AppendNumber(text, lat, "00.000000");
    text += ' ';
    AppendNumber(text, lon, "00.000000");
    out.WriteLine(text);
    Utf8ToAnsi(TrimView(rest), text);
    out.WriteLine(text);
    out.WriteLine("");
  } while (!in.AtEnd());
}

}  // namespace vexil
