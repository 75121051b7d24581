// convert/htm_apps.h: the end of the HTM page. An optional block of links to four web
// applications (track viewer, track converter, coordinate converter, traffic-fines
// check), each a line of its own after the heading "Приложения:"; the fines link
// carries the three vehicle fields percent-encoded as UTF-8 and joined by "+". Then
// "</body>" and "</html>", always.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "convert/htm_line.h"
#include "convert/htm_options.h"

namespace vexil {

/// "%" and two lower-case hexadecimal digits, for every byte value ("%0a", "%ff").
extern const std::array<std::string_view, 256> PercentHex;

/// `wide` percent-encoded as UTF-8 for an address: letters, digits and "-_.!*~\()" as
/// they are, the blank as "+", every other unit by its UTF-8 bytes (no four-byte form).
std::string UrlEncodeUtf8(std::u16string_view wide);

/// Writes the fines link line through `line`, which must be empty: host,
/// "/check/fines/#", the three fields (ANSI) encoded and joined by "+", target and caption.
void WriteFinesLink(const HtmOptions& options, HtmLine& line);

/// Writes the applications block for the ticked boxes (nothing when none is), then the
/// two closing lines of the page, through `line`, which must be empty.
void WriteApplicationsAndEnd(const HtmOptions& options, HtmLine& line);

}  // namespace vexil
