// convert/gpx.h: Navitel Navigator GPX export (UTF-8), scanned for its waypoints by
// fixed marks, not parsed as XML. The file is one text (up to a byte 0x1A) in which
// each line end (CR LF, CR or LF) counts as one blank: every `lat="` starts a point
// whose latitude runs to the next quote, then `lon="` to the next quote, the name
// between "<name>" and "</name>", and the description between "<desc>" and "</desc>"
// when it comes before the next point. A `lat="` or `lon="` right after a letter,
// digit, "_", "-", "." or ":" ends a longer attribute name (`minlat="`) and is no
// mark. Names and descriptions get the five entities and the character references
// decoded, then every text is converted to ANSI. The scan reads the file in pieces, so
// memory grows with the longest text taken, not with the file.
#pragma once

#include <cstddef>
#include <string>

#include "convert/text_file.h"

namespace vexil {

/// Operation 15: reads the GPX export from `in`, writes the point list to `out`: for
/// each point its name, "LAT LON", the description when not empty, an empty line.
void cvNavitelGpxToTxt(LineReader& in, LineWriter& out);

/// Operation 15 reading `in` in pieces of `piece_size` bytes (at least 1), for tests of
/// marks and texts that straddle pieces.
void ScanGpx(LineReader& in, LineWriter& out, std::size_t piece_size);

/// Decodes in `text` (UTF-8) `&amp;` `&lt;` `&gt;` `&quot;` `&apos;` and the character
/// references `&#N;` `&#xH;` of 1 to 0x10FFFF but surrogates, in one pass (`&amp;lt;`
/// gives `&lt;`); a reference to CR or LF gives a blank; anything else stays as written.
void DecodeXmlText(std::string& text);

}  // namespace vexil
