// convert/deg_min_sec.cpp: degrees, minutes and seconds by truncation toward zero.
#include "convert/deg_min_sec.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "textlib/errors.h"

namespace vexil {
namespace {

// The shortest text that reads back as `value`, to name it in a failure.
std::string ShortestText(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

[[noreturn]] void ThrowOutOfIntegerRange(double value) {
  throw RangeError("whole degrees of " + ShortestText(value) + " out of the integer range");
}

// `value` truncated toward zero as a 32-bit signed integer. Its whole part lies in the
// range exactly when the value lies strictly between the range's ends widened by one;
// the conversion then truncates by itself.
inline std::int32_t TruncInt32(double value) {
  constexpr double kBelow = static_cast<double>(std::numeric_limits<std::int32_t>::min()) - 1;
  constexpr double kAbove = static_cast<double>(std::numeric_limits<std::int32_t>::max()) + 1;
  if (!(value > kBelow && value < kAbove)) ThrowOutOfIntegerRange(value);
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::string FormatDegMinSec(std::string_view deg_format, double value) {
  const DegMinSecText text{NumberPattern::Of(deg_format), value};
  std::string piece(text.MaxSize(), '\0');
  piece.resize(static_cast<std::size_t>(text.WriteAt(piece.data()) - piece.data()));
  return piece;
}

char* DegMinSecText::WriteAt(char* to) const {
  // Whole degrees and minutes truncated toward zero, the seconds left. The fraction of
  // a degree lies below 1 in size, so the minutes lie within -60 and 60 and the seconds
  // below 7200 in size. Each is written as a number with its own pattern.
  const std::int32_t whole_degrees = TruncInt32(value);
  const double fraction = value - whole_degrees;
  const std::int32_t minutes = TruncInt32(fraction * 60);
  const double seconds = (fraction - minutes / 60.0) * 3600;
  to = degrees.decimals == 0 ? WholeNumberText{whole_degrees, degrees.min_whole}.WriteAt(to)
                             : NumberText{static_cast<double>(whole_degrees), degrees}.WriteAt(to);
  *to++ = ' ';
  to = WholeNumberText{minutes, 1}.WriteAt(to);
  *to++ = ' ';
  return NumberText{seconds, kSeconds}.WriteAt(to);
}

}  // namespace vexil
