// convert/deg_min_sec.h: decimal degrees as the degree, minute and second text of the
// GEO file: "46 7 24.44". Minutes unpadded, seconds "00.00", no carry into the minutes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "convert/numbers.h"

namespace vexil {

/// Degrees of `value` in `deg_format` ("00", "000"), one blank, whole minutes, one
/// blank, seconds in "00.00"; a negative value gives each part its own "-". Throws
/// RangeError when the whole degrees lie outside the 32-bit signed range.
std::string FormatDegMinSec(std::string_view deg_format, double value);

/// FormatDegMinSec of `value` with the degree pattern `degrees`, as a piece of a line
/// (LineWriter::Put).
struct DegMinSecText {
  NumberPattern degrees;
  double value;

  /// The most bytes WriteAt writes: the three numbers and the two blanks between them.
  constexpr std::size_t MaxSize() const {
    return degrees.MaxSize() + 1 + WholeNumberText{0, 1}.MaxSize() + 1 + kSeconds.MaxSize();
  }
  /// Writes the text at `to` and gives its end; throws as FormatDegMinSec.
  char* WriteAt(char* to) const;

  static constexpr NumberPattern kSeconds = NumberPattern::Of("00.00");
};

}  // namespace vexil
