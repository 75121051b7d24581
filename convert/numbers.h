// convert/numbers.h: reading and writing numbers with "." as the decimal point,
// whatever the locale. Reading takes exactly: blanks (0x20), an optional sign, digits
// with an optional "." and further digits, an optional exponent, blanks. Writing uses
// a pattern of zeros ("00.000000", "00.00", "00", "000") and rounds half away from
// zero on the value's 18-significant-digit decimal form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vexil {

/// A number pattern such as "00.000000": the characters before its "." give the least
/// number of integer digits, those after it the exact number of decimals.
struct NumberPattern {
  std::size_t min_whole = 0;
  std::size_t decimals = 0;

  /// The pattern written as text.
  static constexpr NumberPattern Of(std::string_view text) {
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) return {text.size(), 0};
    return {point, text.size() - point - 1};
  }
  /// The most bytes a finite number takes in this pattern: a "-", the integer digits
  /// (the 309 of the largest double, or the pattern's when it has more), the "." and
  /// the decimals.
  constexpr std::size_t MaxSize() const {
    constexpr std::size_t kMostWholeDigits = 309;
    return 1 + (min_whole > kMostWholeDigits ? min_whole : kMostWholeDigits) +
           (decimals > 0 ? 1 + decimals : 0);
  }
};

/// Reads `text` as a number; throws ConversionError naming the text when it is no
/// number or lies beyond the range of double. A lone "." reads as 0; values too small
/// for a double read as 0.
inline double ReadNumber(std::string_view text);

/// Scans the plain decimal at the front of [begin, end): an optional "-", then digits
/// with at most one "."; gives where the scan stopped. `value` is set and `plain` true
/// when those are 1 to 19 digits that an exact double holds: ReadNumber reads such a
/// text as the same value.
inline const char* ScanPlainDecimal(const char* begin, const char* end, double& value, bool& plain);

/// `value` written with `pattern`, as a piece of a line (LineWriter::Put): at least the
/// pattern's integer digits, exactly its decimals. A "-" stands in front only when the
/// rounded value is not zero.
struct NumberText {
  double value;
  NumberPattern pattern;

  /// The most bytes WriteAt writes.
  constexpr std::size_t MaxSize() const { return pattern.MaxSize(); }
  /// Writes the number at `to` and gives its end; throws RangeError for infinity and NaN.
  inline char* WriteAt(char* to) const;
};

/// A whole number written with a pattern of `min_digits` zeros, as NumberText writes
/// it (without rounding, which it does not need), as a piece of a line.
struct WholeNumberText {
  std::int64_t value;
  std::size_t min_digits;

  /// The most bytes WriteAt writes: a "-" and 19 digits, or the pattern's.
  constexpr std::size_t MaxSize() const { return 1 + (min_digits > 19 ? min_digits : 19); }
  /// Writes the number at `to` and gives its end.
  inline char* WriteAt(char* to) const;
};

}  // namespace vexil

#include "convert/numbers_inline.h"
