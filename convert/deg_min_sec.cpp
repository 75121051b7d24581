// convert/deg_min_sec.cpp: degrees, minutes and seconds by truncation toward zero.
#include "convert/deg_min_sec.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "convert/numbers.h"
#include "textlib/errors.h"

namespace vexil {
namespace {

// The shortest text that reads back as `value`, to name it in a failure.
std::string ShortestText(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// `value` truncated toward zero as a 32-bit signed integer.
std::int32_t TruncInt32(double value) {
  const double whole = std::trunc(value);
  if (!(whole >= std::numeric_limits<std::int32_t>::min() &&
        whole <= std::numeric_limits<std::int32_t>::max()))
    throw RangeError("whole degrees of " + ShortestText(value) + " out of the integer range");
  return static_cast<std::int32_t>(whole);
}

// FormatNumber of a whole number with a pattern of zeros alone: nothing to round, so
// the digits are written as they are, padded to the pattern's length.
void AppendWhole(std::string& text, std::int32_t value, std::size_t min_digits) {
  char digits[16];
  const std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
  char* const end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  const auto size = static_cast<std::size_t>(end - digits);
  if (value < 0) text += '-';
  if (size < min_digits) text.append(min_digits - size, '0');
  text.append(digits, size);
}

}  // namespace

std::string FormatDegMinSec(std::string_view deg_format, double value) {
  std::string text;
  AppendDegMinSec(text, deg_format, value);
  return text;
}

void AppendDegMinSec(std::string& text, std::string_view deg_format, double value) {
  const std::int32_t degrees = TruncInt32(value);
  const double fraction = value - degrees;
  const double minutes_value = fraction * 60;
  const std::int32_t minutes = TruncInt32(minutes_value);
  const double seconds = (fraction - minutes / 60.0) * 3600;
  if (deg_format.find_first_not_of('0') == std::string_view::npos)
    AppendWhole(text, degrees, deg_format.size());
  else
    AppendNumber(text, degrees, deg_format);
  char minutes_text[16];
  char* const end = std::to_chars(minutes_text, minutes_text + sizeof minutes_text, minutes).ptr;
  text += ' ';
  text.append(minutes_text, static_cast<std::size_t>(end - minutes_text));
  text += ' ';
  AppendNumber(text, seconds, "00.00");
}

}  // namespace vexil
