// convert/geo.cpp: operations 1 and 2, the XCTrack GEO file.
#include "convert/geo.h"

#include <cmath>
#include <cstring>

#include "convert/deg_min_sec.h"
#include "convert/numbers.h"
#include "convert/waypoint_block.h"
#include "textlib/cp1251.h"
#include "textlib/errors.h"
#include "textlib/ud_lib.h"
#include "textlib/utf8.h"

namespace vexil {
namespace {

constexpr std::string_view kReportPrefix = "error coordenades:  ";

// The fields of an export line are read through a cursor `p` on the line, whose end
// is `end`. The cuts skip only the blanks (bytes 0x00 to 0x20) in front of a field: what
// is left behind the last field is trimmed by whoever reads it, as CutToken trims it.
inline const char* SkipBlanks(const char* p, const char* end) {
  while (p != end && static_cast<unsigned char>(*p) <= 0x20) ++p;
  return p;
}

// A token that is no plain decimal, read the general way: CutToken, then ReadNumber.
[[gnu::noinline]] double ReadTokenInGeneral(const char*& p, const char* end) {
  std::string_view rest(p, static_cast<std::size_t>(end - p));
  const double value = ReadNumber(TrimView(CutToken(rest, " ")));
  p = rest.empty() ? end : rest.data();
  return value;
}

// Cuts the next token off and reads it, trimmed, as a number. A token that is a plain
// decimal (an optional "-", at most 19 digits, an optional ".") up to its blank or the
// end is read in the same sweep that finds its end.
[[gnu::always_inline]] inline double ReadToken(const char*& p, const char* end) {
  const char* const first = SkipBlanks(p, end);
  double value = 0;
  bool plain = false;
  const char* const stop = detail::ScanPlainDecimal(first, end, value, plain);
  if (plain && (stop == end || *stop == ' ')) {
    p = stop == end ? end : stop + 1;
    return value;
  }
  return ReadTokenInGeneral(p, end);
}

[[noreturn, gnu::noinline]] void ThrowCoordinateOverflow() {
  throw RangeError("floating point overflow in a coordinate");
}

// Degrees, minutes and seconds cut off, as decimal degrees.
[[gnu::always_inline]] inline double ReadDegMinSec(const char*& p, const char* end) {
  const double degrees = ReadToken(p, end);
  const double minutes = ReadToken(p, end);
  const double seconds = ReadToken(p, end);
  const double value = degrees + minutes / 60 + seconds / 3600;
  if (!std::isfinite(value)) ThrowCoordinateOverflow();
  return value;
}

// Cuts the next token off as CutToken does, unread; gives it.
inline std::string_view CutField(const char*& p, const char* end) {
  const char* const first = SkipBlanks(p, end);
  const char* q = first;
  while (q != end && *q != ' ') ++q;
  p = q == end ? end : q + 1;
  return {first, static_cast<std::size_t>(q - first)};
}

inline char* PutText(char* to, std::string_view text) {
  std::memcpy(to, text.data(), text.size());
  return to + text.size();
}

// The room of "LAT LON" written with the pattern "00.000000": the longest number is
// the largest double, 309 digits, a "-", a "." and six decimals.
constexpr std::size_t kCoordinatesRoom = 2 * 320 + 1;

// Writes "LAT LON", each with the pattern "00.000000", at `to` (kCoordinatesRoom bytes
// of room); gives the end.
char* PutCoordinates(char* to, double lat, double lon) {
  if (char* const middle = detail::PutNumberInline(to, lat, 2, 6)) {
    *middle = ' ';
    if (char* const end = detail::PutNumberInline(middle + 1, lon, 2, 6)) return end;
  }
  std::string text = FormatNumber(lat, "00.000000");
  text += ' ';
  text += FormatNumber(lon, "00.000000");
  return PutText(to, text);
}

inline void PutLineEnd(char*& to) {
  to[0] = '\r';
  to[1] = '\n';
  to += 2;
}

}  // namespace

std::string XCTrackName(std::string_view name_line) {
  std::string name = StripFilter(name_line);
  // Runs of blanks to one blank, then blanks to "_": each run of blanks becomes one "_".
  FoldRuns(name, [](char c) { return c == ' '; }, '_');
  return name;
}

std::size_t XCTrackLineRoom(std::string_view name, std::string_view comment) {
  return 3 * (name.size() + comment.size()) + 2 * kDegMinSecRoom + 32;
}

char* PutXCTrackLine(char* to, std::string_view name, double lat, double lon, std::string_view comment) {
  // Windows-1251 converts byte by byte, so the name and the comment are converted on
  // their own and the ASCII between them goes as it is.
  to = AnsiToUtf8Into(name, to);
  to = PutText(to, "    N ");
  to = PutDegMinSec(to, "00", lat);
  to = PutText(to, "    E ");
  to = PutDegMinSec(to, "000", lon);
  to = PutText(to, "   0  ");  // altitude
  to = AnsiToUtf8Into(TrimView(comment), to);
  PutLineEnd(to);
  return to;
}

void cvTxtToXCTrack(LineReader& in, LineWriter& out, UserChannel& channel, NameRule name_rule) {
  out.WriteLine(AnsiToUtf8("$FormatGEO"));
  BlockReader blocks(in);
  WaypointBlock block;
  while (blocks.Next(block)) {
    const CoordViews coords = SplitCoordViews(block.coord_line);
    double lat = 0, lon = 0;
    try {
      lat = ReadNumber(coords.lat);
      lon = ReadNumber(coords.lon);
    } catch (const ConversionError&) {
      std::string report(kReportPrefix);
      std::string name = block.name_line;
      RecodeWinDos(name, 1);
      report += Cp866ToUtf8(name);  // the terminal shows UTF-8
      channel.ReportLine(report);
      lat = lon = 0;
    }
    if (lat == 0) continue;  // the reported points, and every point on latitude 0
    const std::string name = name_rule(block.name_line);
    char* const to = out.Room(XCTrackLineRoom(name, block.comment));
    out.Commit(PutXCTrackLine(to, name, lat, lon, block.comment));
  }
}

void cvXCTrackToTxt(LineReader& in, LineWriter& out) {
  std::string scratch;
  in.ReadLine(scratch);  // XCTrack's header
  do {
    const std::string_view line = TrimView(in.ReadLineView(scratch));
    const char* p = line.data();
    const char* const end = p + line.size();
    // The lines are converted straight into the writer's room. The name line goes out
    // before the coordinates are read: a failure there keeps it.
    const std::string_view name = CutField(p, end);
    char* to = out.Room(name.size() + 2);
    if (char* const converted = Utf8ToAnsiInto(name, to)) to = converted;
    PutLineEnd(to);
    out.Commit(to);
    CutField(p, end);  // latitude letter
    const double lat = ReadDegMinSec(p, end);
    CutField(p, end);  // longitude letter
    const double lon = ReadDegMinSec(p, end);
    CutField(p, end);  // altitude
    // The coordinate line, the comment and the empty line in one piece; numbers are
    // ASCII, which the UTF-8 conversion keeps as it is.
    const std::string_view comment = TrimView({p, static_cast<std::size_t>(end - p)});
    to = out.Room(kCoordinatesRoom + comment.size() + 6);
    to = PutCoordinates(to, lat, lon);
    PutLineEnd(to);
    if (char* const converted = Utf8ToAnsiInto(comment, to)) to = converted;
    PutLineEnd(to);
    PutLineEnd(to);
    out.Commit(to);
  } while (!in.AtEnd());
}

}  // namespace vexil
