// convert/gpx.h: Navitel Navigator GPX export (UTF-8), read as XML elements by a
// tolerant scan, not a strict parser. The file is one text (up to a byte 0x1A) in
// which each line end (CR LF, CR or LF) counts as one blank. A point is the start tag
// of a `wpt`, `rtept` or `trkpt` element, with or without a prefix (`gpx:wpt`); its
// latitude and longitude are the tag's `lat` and `lon` attributes, in either order and
// either quote, copied as they stand. Its name and description are the texts of the
// first `name` and `desc` elements (any prefix and attributes) that start after its
// tag and end before the point ends: at its own end tag, at the next point's tag or at
// the end of the text ("<wpt .../>" has neither). CDATA text stands as it is, outside it
// entities and character references are decoded, and markup inside a text stays. Tags,
// texts, comments and CDATA sections outside a point tag give no point. A point without
// both coordinates or with a blank name is skipped and counted. Every text is converted
// to ANSI. The file is read in pieces, so memory grows with the longest text a point
// holds, not with the file.
#pragma once

#include <cstddef>
#include <string>

#include "convert/operation.h"
#include "convert/text_file.h"

namespace vexil {

/// Operation 15: reads the GPX export from `in`, writes the point list to `out`: for
/// each point its name, "LAT LON", the description when not empty, an empty line. When
/// points were skipped, ends with the report line
/// "points without a name or coordinates, skipped: N" on `channel`.
void cvNavitelGpxToTxt(LineReader& in, LineWriter& out, UserChannel& channel);

/// Operation 15 reading `in` in pieces of `piece_size` bytes (at least 1), for tests of
/// marks and texts that straddle pieces; gives the number of points skipped.
std::size_t ScanGpx(LineReader& in, LineWriter& out, std::size_t piece_size);

/// Decodes in `text` (UTF-8) `&amp;` `&lt;` `&gt;` `&quot;` `&apos;` and the character
/// references `&#N;` `&#xH;` of 1 to 0x10FFFF but surrogates, in one pass (`&amp;lt;`
/// gives `&lt;`); a reference to CR or LF gives a blank; anything else stays as written.
void DecodeXmlText(std::string& text);

}  // namespace vexil
