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
  AppendNumber(text, degrees, deg_format);
  char minutes_text[16];
  char* const end = std::to_chars(minutes_text, minutes_text + sizeof minutes_text, minutes).ptr;
  text += ' ';
  text.append(minutes_text, static_cast<std::size_t>(end - minutes_text));
  text += ' ';
  AppendNumber(text, seconds, "00.00");
}

}  // namespace vexil
