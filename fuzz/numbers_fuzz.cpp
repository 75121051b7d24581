// The number reader and writers: any text either reads as the number the C library
// reads or is refused with a conversion error that names it; written numbers keep
// their pattern and read back within their rounding; degrees beyond the 32-bit range
// are the only range error.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "convert/deg_min_sec.h"
#include "convert/numbers.h"
#include "convert/text_file.h"
#include "fuzz_checks.h"
#include "textlib/errors.h"

namespace {

using vexil::fuzz::Fail;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The grammar: blanks, a sign, digits with an optional "." and digits (at least a digit
// or the "."), an exponent with at least one digit, blanks; nothing else.
bool InGrammar(std::string_view t, std::string& number) {
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  const std::size_t begin = i;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  const std::size_t mantissa = i;
  while (i < t.size() && IsDigit(t[i])) ++i;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) ++i;
  }
  if (i == mantissa) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t digits = i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    if (i == digits) return false;
  }
  const std::size_t end = i;
  while (i < t.size() && t[i] == ' ') ++i;
  if (i != t.size()) return false;
  number.assign(t.substr(begin, end - begin));
  return true;
}

// A written number: "-" only before a value that is not zero, at least `whole` integer
// digits, exactly `decimals` decimals after a ".".
void CheckShape(const std::string& text, std::size_t whole, std::size_t decimals) {
  std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
  const std::size_t digits = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i - digits < whole) Fail("too few integer digits", text);
  if (decimals > 0) {
    if (i >= text.size() || text[i] != '.') Fail("no decimal point", text);
    const std::size_t point = ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i - point != decimals) Fail("wrong number of decimals", text);
  }
  if (i != text.size()) Fail("stray characters in a written number", text);
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) Fail("minus zero", text);
}

// `parts` written by LineWriter::Put, whose room the fuzz build checks.
template <class... Parts>
std::string Put(const Parts&... parts) {
  std::string text;
  vexil::LineWriter out(&text);
  out.Put(parts...);
  return text;
}

void CheckWritten(double value, std::string_view pattern, std::size_t whole, std::size_t decimals) {
  const std::string text = Put(vexil::NumberText{value, vexil::NumberPattern::Of(pattern)});
  CheckShape(text, whole, decimals);
  if (text.size() > 400) Fail("a written number too long", text);
  // Most values are written from the binary value; the digits of the decimal form must
  // give the same text for every value.
  if (text != vexil::detail::FormatByDecimalForm(value, {whole, decimals}))
    Fail("the quick way and the decimal form write different texts", text);
  const double back = vexil::ReadNumber(text);
  const double half_step = 0.5 * std::pow(10.0, -static_cast<double>(decimals));
  // 18 significant digits are kept, then the pattern's decimals rounded.
  if (std::fabs(back - value) > half_step * (1 + 1e-9) + std::fabs(value) * 1e-15)
    Fail("a written number does not read back within its rounding", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string number;
  const bool valid = InGrammar(text, number);
  double value = 0;
  try {
    value = vexil::ReadNumber(text);
  } catch (const vexil::ConversionError& e) {
    if (e.text() != text) Fail("the conversion error does not name the text");
    if (!valid) return 0;
    // In the grammar, then only beyond the range of double.
    errno = 0;
    const double c_value = std::strtod(number.c_str(), nullptr);
    if (errno != ERANGE || std::isfinite(c_value)) Fail("a number in the grammar was refused", text);
    return 0;
  }
  if (!valid) Fail("a text outside the grammar was read", text);
  if (!std::isfinite(value)) Fail("a read number is not finite", text);
  // The C library reads the same digits the same way; a lone "." is zero.
  if (number.find_first_of("0123456789") != std::string::npos) {
    const double c_value = std::strtod(number.c_str(), nullptr);
    if (c_value != value && !(c_value == 0 && value == 0)) Fail("the number differs from strtod", text);
  } else if (value != 0) {
    Fail("a number without digits is not zero", text);
  }

  CheckWritten(value, "00.000000", 2, 6);
  CheckWritten(value, "00.00", 2, 2);
  CheckWritten(value, "000", 3, 0);
  const bool in_range = std::trunc(value) >= -2147483648.0 && std::trunc(value) <= 2147483647.0;
  try {
    const std::string dms = vexil::FormatDegMinSec("00", value);
    if (!in_range) Fail("degrees beyond the 32-bit range were written", dms);
    if (Put(vexil::DegMinSecText{vexil::NumberPattern::Of("00"), value}) != dms)
      Fail("degrees put into a line differ from FormatDegMinSec", dms);
    // Whole numbers: the whole writer and the number writer give the same digits.
    const auto whole = static_cast<std::int64_t>(std::trunc(value));
    if (Put(vexil::WholeNumberText{whole, 3}) !=
        Put(vexil::NumberText{static_cast<double>(whole), vexil::NumberPattern::Of("000")}))
      Fail("a whole number put into a line differs from the number piece", dms);
  } catch (const vexil::RangeError&) {
    if (in_range) Fail("degrees within the 32-bit range were refused", text);
  }
  return 0;
}
