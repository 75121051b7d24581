// convert/deg_min_sec.h: decimal degrees as the degree, minute and second text of the
// GEO file: "46 7 24.44". Minutes unpadded, seconds "00.00", no carry into the minutes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vexil {

/// Degrees of `value` in `deg_format` ("00", "000"), one blank, whole minutes, one
/// blank, seconds in "00.00"; a negative value gives each part its own "-". Throws
/// RangeError when the whole degrees lie outside the 32-bit signed range.
std::string FormatDegMinSec(std::string_view deg_format, double value);

/// FormatDegMinSec appended to `text` (left as it was when it throws).
void AppendDegMinSec(std::string& text, std::string_view deg_format, double value);

/// The room PutDegMinSec needs.
inline constexpr std::size_t kDegMinSecRoom = 80;

/// FormatDegMinSec for a `deg_format` of 1 to 16 zeros, written at `to` (kDegMinSecRoom
/// bytes of room); gives the end. Nothing of use is written when it throws.
char* PutDegMinSec(char* to, std::string_view deg_format, double value);

}  // namespace vexil
