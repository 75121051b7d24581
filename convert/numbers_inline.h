// convert/numbers_inline.h: the inline parts of numbers.h, kept inline so that a
// pattern known where a number is written folds into the code: the plain-decimal scan,
// the quick pattern writer, the one digit writer and their tables of powers and digits.
// Included at the end of numbers.h only, after the declarations it defines.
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

/// True, with `value`, when all of `text` is a plain decimal of ScanPlainDecimal.
inline bool ReadPlainDecimal(std::string_view text, double& value) {
  bool plain = false;
  const char* const end = text.data() + text.size();
  return ScanPlainDecimal(text.data(), end, value, plain) == end && plain;
}

/// ReadNumber for every text of the grammar and every other text.
double ReadNumberInGeneral(std::string_view text);

/// The powers of ten that 64 bits hold.
inline constexpr std::uint64_t kPowersOfTen[] = {
    1u, 10u, 100u, 1'000u, 10'000u, 100'000u, 1'000'000u, 10'000'000u, 100'000'000u,
    1'000'000'000u, 10'000'000'000u, 100'000'000'000u, 1'000'000'000'000u,
    10'000'000'000'000u, 100'000'000'000'000u, 1'000'000'000'000'000u,
    10'000'000'000'000'000u, 100'000'000'000'000'000u, 1'000'000'000'000'000'000u,
    10'000'000'000'000'000'000u};

inline constexpr char kDigitPairs[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
    "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

/// The digit writer: the `count` last digits of `value` (zeros in front where it has
/// fewer) before `end`, two at a time from the last one back.
template <class Unsigned>
inline void PutDigitsBack(char* end, Unsigned value, std::size_t count) {
  for (; count >= 2; count -= 2) {
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * (value % 100), 2);
    value /= 100;
  }
  if (count == 1) end[-1] = static_cast<char>('0' + value % 10);
}

/// A whole number at `to`: a "-" when `minus`, zeros up to `min_digits` digits, the
/// digits of `magnitude`, which has at most `kMostDigits`; gives the end.
template <std::size_t kMostDigits = 20>
inline char* PutWhole(char* to, std::uint64_t magnitude, bool minus, std::size_t min_digits) {
  static_assert(kMostDigits <= 20);
  std::size_t digits = 1;
  while (digits < kMostDigits && magnitude >= kPowersOfTen[digits]) ++digits;
  if (minus) *to++ = '-';
  for (std::size_t k = digits; k < min_digits; ++k) *to++ = '0';
  to += digits;
  if (magnitude <= 0xFFFFFFFFu) PutDigitsBack(to, static_cast<std::uint32_t>(magnitude), digits);
  else PutDigitsBack(to, magnitude, digits);
  return to;
}

/// The quick way of NumberText: the value rounded by its binary value, which gives the
/// digits of rounding its 18-digit decimal form when the scaled value stays below 1e12
/// (the product's rounding and the decimal form's both lie within 2e-4 of it) and lies
/// at least 1e-3 away from a half. Writes at `to` and gives the end; null, with nothing
/// of use written, for every other value (infinity and NaN included).
inline char* PutNumberQuick(char* to, double value, NumberPattern pattern) {
  const std::size_t decimals = pattern.decimals, min_whole = pattern.min_whole;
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

  // The whole part and the decimals apart, then written straight into `to`: the whole
  // part with its sign, the ".", the decimals (at most nine, so 32-bit arithmetic
  // writes them).
  const std::uint64_t whole = rounded / kPowersOfTen[decimals];
  const auto part = static_cast<std::uint32_t>(rounded % kPowersOfTen[decimals]);
  char* q = PutWhole<13>(to, whole, minus, min_whole);
  if (decimals > 0) {
    *q++ = '.';
    q += decimals;
    PutDigitsBack(q, part, decimals);
  }
  return q;
}

/// The long way of NumberText, for the values the quick way leaves: FormatByDecimalForm
/// written at `to`. Throws RangeError for infinity and NaN.
char* PutNumberByDecimalForm(char* to, double value, NumberPattern pattern);

/// NumberText's text by the digits of the 18-digit decimal form alone, for every value.
/// Kept apart so that the tests can hold the quick way against it.
std::string FormatByDecimalForm(double value, NumberPattern pattern);

}  // namespace detail

inline const char* ScanPlainDecimal(const char* begin, const char* end, double& value, bool& plain) {
  const bool negative = begin != end && *begin == '-';
  const char* const first = negative ? begin + 1 : begin;
  const char* point = nullptr;
  std::uint64_t digits = 0;
  const char* q = first;
  // The digits before the ".", then the "." and the digits after it. Divided by an
  // exact power of ten they give the nearest double in one rounding, as the general
  // way reads them.
  for (unsigned digit; q != end && (digit = static_cast<unsigned char>(*q) - unsigned{'0'}) < 10; ++q)
    digits = digits * 10 + digit;
  if (q != end && *q == '.') {
    point = q++;
    for (unsigned digit; q != end && (digit = static_cast<unsigned char>(*q) - unsigned{'0'}) < 10; ++q)
      digits = digits * 10 + digit;
  }
  const auto count = static_cast<std::size_t>(q - first) - (point != nullptr ? 1 : 0);
  plain = count > 0 && count <= 19 && digits <= detail::kExactIntegers;
  if (plain) {
    const std::size_t decimals = point != nullptr ? static_cast<std::size_t>(q - point - 1) : 0;
    value = static_cast<double>(digits) / detail::kExactPowers[decimals];
    if (negative) value = -value;
  }
  return q;
}

inline double ReadNumber(std::string_view text) {
  if (double value; detail::ReadPlainDecimal(text, value)) return value;
  return detail::ReadNumberInGeneral(text);
}

inline char* WholeNumberText::WriteAt(char* to) const {
  const bool minus = value < 0;
  const auto bits = static_cast<std::uint64_t>(value);
  return detail::PutWhole(to, minus ? 0 - bits : bits, minus, min_digits);
}

inline char* NumberText::WriteAt(char* to) const {
  if (char* const end = detail::PutNumberQuick(to, value, pattern)) return end;
  return detail::PutNumberByDecimalForm(to, value, pattern);
}

}  // namespace vexil
