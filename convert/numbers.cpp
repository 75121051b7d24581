// convert/numbers.cpp: the number grammar is checked here byte by byte; std::from_chars
// and std::to_chars do the exact binary-decimal conversions underneath.
#include "convert/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

#include "textlib/errors.h"

namespace vexil {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Saturating decimal exponent of the number's first nonzero digit, for telling an
// overflow from an underflow when from_chars finds the value out of range.
long long Magnitude(std::string_view mantissa, std::string_view exponent) {
  constexpr long long kLimit = 1'000'000'000;
  long long exp = 0;
  bool negative = false;
  for (char c : exponent) {
    if (c == '-') negative = true;
    else if (IsDigit(c) && exp < kLimit) exp = exp * 10 + (c - '0');
  }
  if (negative) exp = -exp;
  const std::size_t point = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, point);
  const std::size_t first = whole.find_first_not_of('0');
  if (first != std::string_view::npos) return exp + static_cast<long long>(whole.size() - first);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
  const std::size_t lead = fraction.find_first_not_of('0');
  if (lead == std::string_view::npos) return 0;
  return exp - static_cast<long long>(lead);
}

}  // namespace

namespace detail {

double ReadNumberInGeneral(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  const auto fail = [&]() -> double { throw ConversionError(std::string(text)); };
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t mantissa_begin = i;
  std::size_t digits = 0;
  while (i < n && IsDigit(text[i])) ++i, ++digits;
  bool point = false;
  if (i < n && text[i] == '.') {
    point = true;
    ++i;
    while (i < n && IsDigit(text[i])) ++i, ++digits;
  }
  const std::size_t mantissa_end = i;
  if (digits == 0 && !point) return fail();
  std::size_t exponent_begin = i, exponent_end = i;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    exponent_begin = i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t exponent_digits = i;
    while (i < n && IsDigit(text[i])) ++i;
    if (i == exponent_digits) return fail();
    exponent_end = i;
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return fail();

  const std::string_view mantissa = text.substr(mantissa_begin, mantissa_end - mantissa_begin);
  if (digits == 0) return negative ? -0.0 : 0.0;  // a lone "." (exponent or not) is zero

  // Without an exponent, a mantissa of plain digits reads as the quick way reads it.
  double value = 0;
  if (exponent_end == mantissa_end && ReadPlainDecimal(mantissa, value))
    return negative ? -value : value;

  // from_chars takes no "+", and its own reading of a sign is not needed: the
  // magnitude is read from the mantissa on and the sign applied afterwards.
  const char* begin = text.data() + mantissa_begin;
  const char* end = text.data() + (exponent_end > mantissa_end ? exponent_end : mantissa_end);
  const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    const std::string_view exponent = text.substr(exponent_begin, exponent_end - exponent_begin);
    if (Magnitude(mantissa, exponent) > 0) return fail();
    value = 0;
  } else if (ec != std::errc() || ptr != end) {
    return fail();
  }
  return negative ? -value : value;
}

char* PutNumberByDecimalForm(char* to, double value, NumberPattern pattern) {
  const std::string text = FormatByDecimalForm(value, pattern);
  std::memcpy(to, text.data(), text.size());
  return to + text.size();
}

std::string FormatByDecimalForm(double value, NumberPattern pattern) {
  const std::size_t min_whole = pattern.min_whole, decimals = pattern.decimals;
  if (!std::isfinite(value)) throw RangeError("floating point value out of range");
  // 18 significant digits: d.ddddddddddddddddde+XXX.
  char buffer[40];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 17);
  const std::string_view form(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = form.find('e');
  std::string digits;
  digits += form[0];
  digits.append(form.substr(2, e - 2));
  int exponent = 0;
  std::from_chars(form.data() + e + (form[e + 1] == '+' ? 2 : 1), form.data() + form.size(), exponent);

  // Place the decimal point: `whole` digits before it, padding with zeros both ways so
  // that the digit that decides the rounding exists.
  long long whole = static_cast<long long>(exponent) + 1;
  if (whole < 1) {
    digits.insert(0, static_cast<std::size_t>(1 - whole), '0');
    whole = 1;
  }
  const std::size_t keep = static_cast<std::size_t>(whole) + decimals;
  if (digits.size() < keep + 1) digits.resize(keep + 1, '0');
  const bool round_up = digits[keep] >= '5';
  digits.resize(keep);
  if (round_up) {
    std::size_t k = keep;
    while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
    if (k == 0) {
      digits.insert(digits.begin(), '1');
      ++whole;
    } else {
      ++digits[k - 1];
    }
  }

  std::size_t skip = 0;  // leading zeros beyond the pattern's integer digits
  while (static_cast<std::size_t>(whole) - skip > std::max<std::size_t>(min_whole, 1) &&
         digits[skip] == '0')
    ++skip;
  std::string text;
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  if (std::signbit(value) && !zero) text += '-';
  const std::size_t whole_digits = static_cast<std::size_t>(whole) - skip;
  if (whole_digits < min_whole) text.append(min_whole - whole_digits, '0');
  text.append(digits, skip, whole_digits);
  if (decimals > 0) {
    text += '.';
    text.append(digits, static_cast<std::size_t>(whole), decimals);
  }
  return text;
}

}  // namespace detail
}  // namespace vexil
