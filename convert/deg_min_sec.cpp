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

// `value` truncated toward zero as a 32-bit signed integer. Its whole part lies in the
// range exactly when the value lies strictly between the range's ends widened by one;
// the conversion then truncates by itself.
inline std::int32_t TruncInt32(double value) {
  constexpr double kBelow = static_cast<double>(std::numeric_limits<std::int32_t>::min()) - 1;
  constexpr double kAbove = static_cast<double>(std::numeric_limits<std::int32_t>::max()) + 1;
  if (!(value > kBelow && value < kAbove)) ThrowOutOfIntegerRange(value);
  return static_cast<std::int32_t>(value);
}

// FormatNumber of a whole number with a pattern of zeros alone: nothing to round, so
// the digits are written as they are, padded to the pattern's length. Writes at `to`
// (room for 32 bytes) and gives the end.
char* PutWhole(char* to, std::int32_t value, std::size_t min_digits) {
  std::uint32_t magnitude =
      value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  std::size_t size = 1;
  for (std::uint32_t rest = magnitude; rest >= 10; rest /= 10) ++size;
  if (value < 0) *to++ = '-';
  for (std::size_t k = size; k < min_digits; ++k) *to++ = '0';
  char* const end = to + size;
  for (char* q = end; q != to; magnitude /= 10) *--q = static_cast<char>('0' + magnitude % 10);
  return end;
}

// The minutes in decimal: a "-" when negative, then the digits. They lie within -60 and
// 60 (see SplitDegMinSec); larger ones would go the long way.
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

namespace {

// The pieces of `value`: whole degrees and minutes truncated toward zero, the seconds
// left. The fraction of a degree lies below 1 in size, so the minutes lie within -60
// and 60 and the seconds below 7200 in size.
struct Pieces {
  std::int32_t degrees;
  std::int32_t minutes;
  double seconds;
};

Pieces SplitDegMinSec(double value) {
  const std::int32_t degrees = TruncInt32(value);
  const double fraction = value - degrees;
  const std::int32_t minutes = TruncInt32(fraction * 60);
  return {degrees, minutes, (fraction - minutes / 60.0) * 3600};
}

// " MINUTES SECONDS" after the degrees, the seconds with the pattern "00.00".
char* PutMinSec(char* to, const Pieces& pieces) {
  *to++ = ' ';
  to = PutMinutes(to, pieces.minutes);
  *to++ = ' ';
  if (char* const end = detail::PutNumberInline(to, pieces.seconds, 2, 2)) return end;
  const std::string seconds = FormatNumber(pieces.seconds, "00.00");  // at most "-7200.00"
  std::memcpy(to, seconds.data(), seconds.size());
  return to + seconds.size();
}

}  // namespace

char* PutDegMinSec(char* to, std::string_view deg_format, double value) {
  const Pieces pieces = SplitDegMinSec(value);
  return PutMinSec(PutWhole(to, pieces.degrees, deg_format.size()), pieces);
}

void AppendDegMinSec(std::string& text, std::string_view deg_format, double value) {
  char piece[kDegMinSecRoom];
  if (IsShortZeros(deg_format)) {
    text.append(piece, static_cast<std::size_t>(PutDegMinSec(piece, deg_format, value) - piece));
    return;
  }
  const Pieces pieces = SplitDegMinSec(value);
  AppendNumber(text, pieces.degrees, deg_format);
  text.append(piece, static_cast<std::size_t>(PutMinSec(piece, pieces) - piece));
}

}  // namespace vexil
