// convert/numbers.h: reading and writing numbers with "." as the decimal point,
// whatever the locale. Reading takes exactly: blanks (0x20), an optional sign, digits
// with an optional "." and further digits, an optional exponent, blanks. Writing uses
// a pattern of zeros ("00.000000", "00.00", "00", "000") and rounds half away from
// zero on the value's 18-significant-digit decimal form.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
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

inline constexpr std::uint64_t kPowersOfTen[] = {
    1,         10,         100,         1000,         10000,         100000,       1000000,
    10000000,  100000000,  1000000000,  10000000000,  100000000000,  1000000000000};

inline constexpr char kDigitPairs[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
    "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

/// Writes the `count` last digits of `value` (zeros in front where it has fewer) before
/// `end`, two at a time from the last one back.
template <class Unsigned>
inline void PutDigitsBack(char* end, Unsigned value, std::size_t count) {
  for (; count >= 2; count -= 2) {
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * (value % 100), 2);
    value /= 100;
  }
  if (count == 1) end[-1] = static_cast<char>('0' + value % 10);
}

/// PutNumber inline, so that a pattern known where it is called folds into the code:
/// the value rounded by its binary value, which gives the digits of rounding its
/// 18-digit decimal form when the scaled value stays below 1e12 (the product's rounding
/// and the decimal form's both lie within 2e-4 of it) and lies at least 1e-3 away from
/// a half.
[[gnu::always_inline]] inline char* PutNumberInline(char* to, double value, std::size_t min_whole,
                                                    std::size_t decimals) {
  if (decimals > 9 || min_whole > 20) return nullptr;
  const double scaled = std::fabs(value) * kExactPowers[decimals];
  if (!(scaled < 1e12)) return nullptr;
  // The floor (scaled is not negative), through the signed conversion: below 1e12 it
  // is exact both ways.
  const auto below = static_cast<std::int64_t>(scaled);
  const double fraction = scaled - static_cast<double>(below);
  if (std::fabs(fraction - 0.5) < 1e-3) return nullptr;
  const auto rounded = static_cast<std::uint64_t>(below + (fraction > 0.5 ? 1 : 0));
  const bool minus = std::signbit(value) && rounded != 0;

  // The whole part and the decimals apart, then written straight into `to`, each run of
  // digits from its last digit back: the sign, the zeros up to `min_whole`, the whole
  // digits, the ".", the decimals (at most nine, so 32-bit arithmetic writes them).
  const std::uint64_t whole = rounded / kPowersOfTen[decimals];
  const auto part = static_cast<std::uint32_t>(rounded % kPowersOfTen[decimals]);
  std::size_t whole_digits = 1;
  while (whole_digits < 13 && whole >= kPowersOfTen[whole_digits]) ++whole_digits;
  char* q = to;
  if (minus) *q++ = '-';
  for (std::size_t k = whole_digits; k < min_whole; ++k) *q++ = '0';
  q += whole_digits;
  if (whole <= 0xFFFFFFFFu) PutDigitsBack(q, static_cast<std::uint32_t>(whole), whole_digits);
  else PutDigitsBack(q, whole, whole_digits);
  if (decimals > 0) {
    *q++ = '.';
    q += decimals;
    PutDigitsBack(q, part, decimals);
  }
  return q;
}

/// FormatNumber by the digits of the 18-digit decimal form alone, for every value: the
/// way it takes for values close to a half of the last decimal. Kept apart so that the
/// tests can hold the quick way against it.
std::string FormatByDecimalForm(double value, std::size_t min_whole, std::size_t decimals);
}  // namespace detail

}  // namespace vexil
