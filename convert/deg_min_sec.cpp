// convert/deg_min_sec.cpp: degrees, minutes and seconds by truncation toward zero.
#include "convert/deg_min_sec.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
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

[[noreturn, gnu::noinline]] void ThrowOutOfIntegerRange(double value) {
  throw RangeError("whole degrees of " + ShortestText(value) + " out of the integer range");
}

// `value` truncated toward zero as a 32-bit signed integer.
inline std::int32_t TruncInt32(double value) {
  const double whole = std::trunc(value);
  if (!(whole >= std::numeric_limits<std::int32_t>::min() &&
        whole <= std::numeric_limits<std::int32_t>::max()))
    ThrowOutOfIntegerRange(value);
  return static_cast<std::int32_t>(whole);
}

// FormatNumber of a whole number with a pattern of zeros alone: nothing to round, so
// the digits are written as they are, padded to the pattern's length. Writes at `to`
// (room for 32 bytes) and gives the end.
char* PutWhole(char* to, std::int32_t value, std::size_t min_digits) {
  char digits[16];
  const std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
  char* const end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  const auto size = static_cast<std::size_t>(end - digits);
  if (value < 0) *to++ = '-';
  for (std::size_t k = size; k < min_digits; ++k) *to++ = '0';
  std::memcpy(to, digits, size);
  return to + size;
}

// The minutes in decimal: a "-" when negative, then the digits. The fraction of a
// degree is below 1 in size, so they lie within -59 and 59; larger ones go the long way.
char* PutMinutes(char* to, std::int32_t minutes) {
  if (minutes < 0) *to++ = '-';
  const std::uint32_t size =
      minutes < 0 ? 0u - static_cast<std::uint32_t>(minutes) : static_cast<std::uint32_t>(minutes);
  if (size >= 100) return std::to_chars(to, to + 16, size).ptr;
  if (size >= 10) *to++ = static_cast<char>('0' + size / 10);
  *to++ = static_cast<char>('0' + size % 10);
  return to;
}

// True for a pattern of 1 to 16 zeros.
bool IsShortZeros(std::string_view pattern) {
  if (pattern.empty() || pattern.size() > 16) return false;
  for (const char c : pattern)
    if (c != '0') return false;
  return true;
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
  // The degrees, the minutes and the blanks after them in one piece.
  char piece[96];
  char* to = piece;
  if (IsShortZeros(deg_format)) {
    to = PutWhole(to, degrees, deg_format.size());
  } else {
    AppendNumber(text, degrees, deg_format);
  }
  *to++ = ' ';
  to = PutMinutes(to, minutes);
  *to++ = ' ';
  // The seconds with the pattern "00.00", in the same piece when the quick way writes them.
  if (const char* const end = detail::PutNumber(to, seconds, 2, 2)) {
    text.append(piece, static_cast<std::size_t>(end - piece));
    return;
  }
  text.append(piece, static_cast<std::size_t>(to - piece));
  AppendNumber(text, seconds, "00.00");
}

}  // namespace vexil
