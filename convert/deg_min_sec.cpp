// convert/deg_min_sec.cpp: degrees, minutes and seconds by truncation toward zero.
#include "convert/deg_min_sec.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "convert/numbers.h"
#include "textlib/errors.h"

namespace vexil {
namespace {

// `value` truncated toward zero as a 32-bit signed integer.
std::int32_t TruncInt32(double value) {
  const double whole = std::trunc(value);
  if (!(whole >= std::numeric_limits<std::int32_t>::min() &&
        whole <= std::numeric_limits<std::int32_t>::max()))
    throw RangeError("whole degrees out of the integer range");
  return static_cast<std::int32_t>(whole);
}

}  // namespace

std::string FormatDegMinSec(std::string_view deg_format, double value) {
  const std::int32_t degrees = TruncInt32(value);
  const double fraction = value - degrees;
  const double minutes_value = fraction * 60;
  const std::int32_t minutes = TruncInt32(minutes_value);
  const double seconds = (fraction - minutes / 60.0) * 3600;
  std::string text = FormatNumber(degrees, deg_format);
  text += ' ';
  text += std::to_string(minutes);
  text += ' ';
  text += FormatNumber(seconds, "00.00");
  return text;
}

}  // namespace vexil
