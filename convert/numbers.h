// convert/numbers.h: reading and writing numbers with "." as the decimal point,
// whatever the locale. Reading takes exactly: blanks (0x20), an optional sign, digits
// with an optional "." and further digits, an optional exponent, blanks. Writing uses
// a pattern of zeros ("00.000000", "00.00", "00", "000") and rounds half away from
// zero on the value's 18-significant-digit decimal form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vexil {

namespace detail {

/// The powers of ten that a double holds exactly.
inline constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
/// Below this every integer is an exact double.
inline constexpr std::uint64_t kExactIntegers = std::uint64_t{1} << 53;

/// Scans the plain decimal at the front of [begin, end): an optional "-", then digits
/// with at most one "."; gives where the scan stopped. `value` is set and `plain` true
/// when those are 1 to 19 digits that an exact double holds: divided by an exact power
/// of ten they give the nearest double in one rounding, as the general way reads them.
inline const char* ScanPlainDecimal(const char* begin, const char* end, double& value, bool& plain) {
  const bool negative = begin != end && *begin == '-';
  const char* const first = negative ? begin + 1 : begin;
  const char* point = nullptr;
  std::uint64_t digits = 0;
  const char* q = first;
  // The digits before the ".", then the "." and the digits after it.
  for (unsigned digit; q != end && (digit = static_cast<unsigned char>(*q) - unsigned{'0'}) < 10; ++q)
    digits = digits * 10 + digit;
  if (q != end && *q == '.') {
    point = q++;
    for (unsigned digit; q != end && (digit = static_cast<unsigned char>(*q) - unsigned{'0'}) < 10; ++q)
      digits = digits * 10 + digit;
  }
  const auto count = static_cast<std::size_t>(q - first) - (point != nullptr ? 1 : 0);
  plain = count > 0 && count <= 19 && digits <= kExactIntegers;
  if (plain) {
    const std::size_t decimals = point != nullptr ? static_cast<std::size_t>(q - point - 1) : 0;
    value = static_cast<double>(digits) / kExactPowers[decimals];
    if (negative) value = -value;
  }
  return q;
}

/// True, with `value`, when all of `text` is such a plain decimal.
inline bool ReadPlainDecimal(std::string_view text, double& value) {
  bool plain = false;
  const char* const end = text.data() + text.size();
  return ScanPlainDecimal(text.data(), end, value, plain) == end && plain;
}

/// ReadNumber for every text of the grammar and every other text.
double ReadNumberInGeneral(std::string_view text);

}  // namespace detail

/// Reads `text` as a number; throws ConversionError naming the text when it is no
/// number or lies beyond the range of double. A lone "." reads as 0; values too small
/// for a double read as 0.
inline double ReadNumber(std::string_view text) {
  if (double value; detail::ReadPlainDecimal(text, value)) return value;
  return detail::ReadNumberInGeneral(text);
}

/// Writes `value` with `pattern`: the zeros before its "." are the least number of
/// integer digits, the zeros after it the exact number of decimals. A "-" stands in
/// front only when the rounded value is not zero. Throws RangeError for infinity and NaN.
std::string FormatNumber(double value, std::string_view pattern);

/// FormatNumber appended to `text`.
void AppendNumber(std::string& text, double value, std::string_view pattern);

namespace detail {
/// The room that PutNumber needs at `to`.
inline constexpr std::size_t kNumberRoom = 32;

/// Writes at `to` (kNumberRoom bytes of room) what FormatNumber writes with `min_whole`
/// integer digits and `decimals` decimals, and gives the end, when the value lies
/// clear of a half of its last decimal and below 1e12 once scaled; null otherwise
/// (infinity and NaN included), with nothing of use written.
char* PutNumber(char* to, double value, std::size_t min_whole, std::size_t decimals);

/// FormatNumber by the digits of the 18-digit decimal form alone, for every value: the
/// way it takes for values close to a half of the last decimal. Kept apart so that the
/// tests can hold the quick way against it.
std::string FormatByDecimalForm(double value, std::size_t min_whole, std::size_t decimals);
}  // namespace detail

}  // namespace vexil
