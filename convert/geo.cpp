// convert/geo.cpp: operations 1 and 2, the XCTrack GEO file.
#include "convert/geo.h"

#include <cmath>
#include <cstdint>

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
  const char* const begin = rest.data();
  const char* const end = begin + rest.size();
  const bool negative = begin != end && *begin == '-';
  const char* const first = negative ? begin + 1 : begin;
  const char* point = nullptr;
  std::uint64_t digits = 0;
  const char* q = first;
  for (; q != end; ++q) {
    const unsigned digit = static_cast<unsigned char>(*q) - static_cast<unsigned>('0');
    if (digit < 10) digits = digits * 10 + digit;
    else if (*q == '.' && point == nullptr) point = q;
    else break;
  }
  const auto count = static_cast<std::size_t>(q - first) - (point != nullptr ? 1 : 0);
  if ((q == end || *q == ' ') && count > 0 && count <= 19 && digits <= detail::kExactIntegers) {
    const std::size_t decimals = point != nullptr ? static_cast<std::size_t>(q - point - 1) : 0;
    const double value = static_cast<double>(digits) / detail::kExactPowers[decimals];
    rest = q == end ? std::string_view{} : std::string_view(q + 1, static_cast<std::size_t>(end - q - 1));
    return negative ? -value : value;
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
  // Runs of blanks to one blank, then blanks to "_": each run of blanks becomes one
  // "_", in place.
  char* const begin = name.data();
  char* dest = begin;
  bool after_blank = false;
  for (const char c : std::string_view(name)) {
    const bool blank = c == ' ';
    *dest = blank ? '_' : c;  // stored always, kept unless a blank follows a blank
    dest += !(blank & after_blank);
    after_blank = blank;
  }
  name.resize(static_cast<std::size_t>(dest - begin));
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
