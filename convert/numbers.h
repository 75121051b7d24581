// convert/numbers.h: reading and writing numbers with "." as the decimal point,
// whatever the locale. Reading takes exactly: blanks (0x20), an optional sign, digits
// with an optional "." and further digits, an optional exponent, blanks. Writing uses
// a pattern of zeros ("00.000000", "00.00", "00", "000") and rounds half away from
// zero on the value's 18-significant-digit decimal form.
#pragma once

#include <string>
#include <string_view>

namespace vexil {

/// Reads `text` as a number; throws ConversionError naming the text when it is no
/// number or lies beyond the range of double. A lone "." reads as 0; values too small
/// for a double read as 0.
double ReadNumber(std::string_view text);

/// Writes `value` with `pattern`: the zeros before its "." are the least number of
/// integer digits, the zeros after it the exact number of decimals. A "-" stands in
/// front only when the rounded value is not zero. Throws RangeError for infinity and NaN.
std::string FormatNumber(double value, std::string_view pattern);

/// FormatNumber appended to `text`.
void AppendNumber(std::string& text, double value, std::string_view pattern);

namespace detail {
/// FormatNumber by the digits of the 18-digit decimal form alone, for every value: the
/// way it takes for values close to a half of the last decimal. Kept apart so that the
/// tests can hold the quick way against it.
std::string FormatByDecimalForm(double value, std::size_t min_whole, std::size_t decimals);
}  // namespace detail

}  // namespace vexil
