// Reading numbers by the exact grammar, and writing them with a pattern.
#include "convert/numbers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "textlib/errors.h"

namespace vexil {
namespace {

struct ReadCase { std::string_view text; double value; };
const ReadCase kReadCases[] = {
    {"46.1", 46.1},
    {" 7.6", 7.6},        // the longitude text after two blanks keeps one of them
    {"+46.1", 46.1},
    {"-33.9", -33.9},
    {".", 0},
    {"-.", 0},
    {".5", 0.5},
    {"5.", 5},
    {"007", 7},
    {"  12  ", 12},
    {"1e3", 1000},
    {"1E+3", 1000},
    {"2.5e-2", 0.025},
    {"-1.5E2 ", -150},
    {"1.e5", 100000},
    {".5e1", 5},
    {".e5", 0},
    {"1.7976931348623157e308", std::numeric_limits<double>::max()},
    {"1e-400", 0},        // below the smallest double: zero, not an error
    {"0e999999999999999999999", 0},
    {"1e00000000000000000000000001", 10},
    {"0.0000000000000000000000000000000000000000000000000000000000000000000000000001e77", 10},
    {"12345678901234567890123456789", 12345678901234567890123456789.0},
};
class ReadNumberTest : public testing::TestWithParam<ReadCase> {};
TEST_P(ReadNumberTest, ReadsTheGrammar) {
  EXPECT_EQ(ReadNumber(GetParam().text), GetParam().value);
}
INSTANTIATE_TEST_SUITE_P(Table, ReadNumberTest, testing::ValuesIn(kReadCases));

// Short plain numbers are read by one exact division, longer ones and those with an
// exponent by the library: either way the value is the nearest double.
TEST(ReadNumber, ReadsEveryDigitStringToTheNearestDouble) {
  std::mt19937_64 random(42);
  for (int i = 0; i < 50000; ++i) {
    const std::size_t length = 1 + random() % 24;
    std::string text;
    for (std::size_t k = 0; k < length; ++k) text += static_cast<char>('0' + random() % 10);
    const std::size_t point = random() % (length + 1);
    if (point < length || random() % 2) text.insert(point, ".");
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    if (text == ".") expected = 0;
    ASSERT_EQ(ReadNumber(text), expected) << text;
    ASSERT_EQ(ReadNumber("-" + text), -expected) << text;
  }
}

TEST(ReadNumber, KeepsTheSignOfZero) {
  EXPECT_TRUE(std::signbit(ReadNumber("-0")));
  EXPECT_FALSE(std::signbit(ReadNumber("+0")));
}

constexpr std::string_view kNoNumbers[] = {
    "", " ", "46,1", "7.6 500", "7,6", "1\t2", "\t1", "1\t", "1,000", "1 000", "1e", "1e+",
    "+", "-", "e5", "E", "1e400", "-1e400", "1e99999999999999999999", "inf", "nan", "0x10",
    "1.2.3", "--1", "+-1", "1e2.5", "N46", "46N", "\xA0" "1", std::string_view("1\0", 2),
};
class NoNumberTest : public testing::TestWithParam<std::string_view> {};
TEST_P(NoNumberTest, ThrowsAConversionErrorNamingTheText) {
  const std::string text(GetParam());
  try {
    ReadNumber(text);
    FAIL() << "no error for '" << text << "'";
  } catch (const ConversionError& e) {
    EXPECT_EQ(e.text(), text);
    std::string shown = text;  // a NUL shows as "\0", since what() is a C string
    for (std::size_t at; (at = shown.find('\0')) != std::string::npos;) shown.replace(at, 1, "\\0");
    const std::string expected = "Conversion error: '" + shown + "' is not a valid floating point value";
    EXPECT_STREQ(e.what(), expected.c_str());
  }
}
INSTANTIATE_TEST_SUITE_P(Table, NoNumberTest, testing::ValuesIn(kNoNumbers));

// `value` as NumberText writes it with `pattern`.
std::string Written(double value, std::string_view pattern) {
  const NumberText number{value, NumberPattern::Of(pattern)};
  std::string text(number.MaxSize(), '\0');
  text.resize(static_cast<std::size_t>(number.WriteAt(text.data()) - text.data()));
  return text;
}

struct FormatCase { double value; std::string_view pattern, text; };
const FormatCase kFormatCases[] = {
    {46.123455555555556, "00.000000", "46.123456"},
    {7.6543222222222, "00.000000", "07.654322"},
    {-33.9, "00.000000", "-33.900000"},
    {123.4567894, "00.000000", "123.456789"},
    {5, "00", "05"},
    {151, "000", "151"},
    {-70, "000", "-070"},
    {1234, "00", "1234"},
    {0, "00", "00"},
    {0.5, "00", "01"},             // halves go away from zero
    {2.5, "00", "03"},
    {-2.5, "00", "-03"},
    {-0.4, "00", "00"},            // no "-" when it rounds to zero
    {-0.0, "00.00", "00.00"},
    {-0.004, "00.00", "00.00"},
    {-0.005, "00.00", "-00.01"},
    {0.005, "00.00", "00.01"},
    {59.995, "00.00", "59.99"},    // the double lies below the half
    {59.996, "00.00", "60.00"},
    {99.999, "00.00", "100.00"},
    {9.9999999, "00.000000", "10.000000"},
    {1e-7, "00.000000", "00.000000"},
    {-6e-7, "00.000000", "-00.000001"},
    // Just below the largest scaled value written the quick way, rounding up to a
    // thirteenth whole digit.
    {-999999999999.997, "00", "-1000000000000"},
    {999999.9999997, "00.000000", "1000000.000000"},
    {1e20, "00", "100000000000000000000"},
    {123456789012345678901.0, "00", "123456789012345684000"},  // 18 significant digits
};
class NumberTextTest : public testing::TestWithParam<FormatCase> {};
TEST_P(NumberTextTest, WritesThePattern) {
  EXPECT_EQ(Written(GetParam().value, GetParam().pattern), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Table, NumberTextTest, testing::ValuesIn(kFormatCases));

TEST(NumberText, WritesEveryDigitOfTheLargestDouble) {
  const std::string text = Written(std::numeric_limits<double>::max(), "00.000000");
  EXPECT_EQ(text.size(), 309u + 7u);
  EXPECT_EQ(text.substr(0, 18), "179769313486231571");
  EXPECT_EQ(text.substr(18), std::string(291, '0') + ".000000");
}

// Most values are written by rounding the binary value; the ones close to a half of the
// last decimal, and the large ones, by the digits of the decimal form. Both ways must
// give the same text on every side of each limit.
TEST(NumberText, TheQuickWayWritesWhatTheDecimalFormGives) {
  struct Pattern { std::string_view text; std::size_t min_whole, decimals; };
  const Pattern kPatterns[] = {{"00.000000", 2, 6}, {"00.00", 2, 2}, {"00", 2, 0}, {"000", 3, 0},
                               {"0.0", 1, 1}, {"0.000", 1, 3}, {"0000.000000000", 4, 9}};
  std::mt19937_64 random(20261215);
  std::uniform_real_distribution<double> spread(-1.0, 1.0);
  std::vector<double> values;
  for (double scale : {1e-9, 1e-3, 1.0, 60.0, 180.0, 3600.0, 1e5, 1e6, 1e9, 1e10, 1e12, 1e15})
    for (int i = 0; i < 2000; ++i) values.push_back(spread(random) * scale);
  for (const Pattern& p : kPatterns) {
    const double unit = std::pow(10.0, -static_cast<double>(p.decimals));
    // Halves of the last decimal and their neighbours, where the two ways part first.
    for (int i = 0; i < 4000; ++i) {
      const double half = (std::floor(spread(random) * 1e5) + 0.5) * unit;
      for (double v : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300),
                       half + unit * 1e-3, half - unit * 1e-3, half + unit * 2e-3})
        values.push_back(v);
    }
  }
  for (const Pattern& p : kPatterns)
    for (double v : values)
      ASSERT_EQ(Written(v, p.text), detail::FormatByDecimalForm(v, {p.min_whole, p.decimals}))
          << std::hexfloat << v << " " << p.text;
}

TEST(NumberText, RefusesInfinityAndNaN) {
  const auto refused =
      testing::ThrowsMessage<RangeError>(testing::StrEq("Range check error: floating point value out of range"));
  EXPECT_THAT([] { Written(std::numeric_limits<double>::infinity(), "00"); }, refused);
  EXPECT_THAT([] { Written(std::nan(""), "00.00"); }, refused);
}

}  // namespace
}  // namespace vexil
