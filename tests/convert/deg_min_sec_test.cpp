// Degrees, minutes and seconds of the GEO file.
#include "convert/deg_min_sec.h"

#include <gtest/gtest.h>

#include <cmath>

#include "textlib/errors.h"

namespace vexil {
namespace {

struct DmsCase { double value; std::string_view format, text; };
constexpr DmsCase kDmsCases[] = {
    {46.123456, "00", "46 7 24.44"},
    {7.654321, "000", "007 39 15.56"},
    {46, "00", "46 0 00.00"},
    {5.5, "00", "05 30 00.00"},
    {151.2, "000", "151 11 60.00"},   // no carry into the minutes
    {0.999999, "00", "00 59 60.00"},
    {59.99999, "00", "59 59 59.96"},
    {-33.5, "00", "-33 -30 00.00"},
    {-70.25, "000", "-070 -15 00.00"},
    {-0.5, "00", "00 -30 00.00"},
    {500.5, "00", "500 30 00.00"},
    {2147483647.5, "00", "2147483647 30 00.00"},
    {-2147483648.25, "000", "-2147483648 -15 00.00"},
    {46.5, "", "46 30 00.00"},          // at least one digit
    {-5.25, "0.0", "-5.0 -15 00.00"},  // a pattern with decimals writes the degrees with them
};
class FormatDegMinSecTest : public testing::TestWithParam<DmsCase> {};
TEST_P(FormatDegMinSecTest, WritesEachPart) {
  EXPECT_EQ(FormatDegMinSec(GetParam().format, GetParam().value), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Table, FormatDegMinSecTest, testing::ValuesIn(kDmsCases));

// The failure names the value, so that the user can find the point.
struct OutOfRangeCase { double value; std::string_view shown; };
const OutOfRangeCase kOutOfRangeCases[] = {
    {1e10, "1e+10"}, {-1e10, "-1e+10"}, {2147483648.0, "2147483648"},
    {-2147483649.0, "-2147483649"}, {1e308, "1e+308"}, {std::nan(""), "nan"},
};
class DegreesOutOfRangeTest : public testing::TestWithParam<OutOfRangeCase> {};
TEST_P(DegreesOutOfRangeTest, ThrowsARangeErrorNamingTheValue) {
  try {
    FormatDegMinSec("00", GetParam().value);
    FAIL() << "no error for " << GetParam().value;
  } catch (const RangeError& e) {
    EXPECT_EQ(std::string(e.what()), "Range check error: whole degrees of " +
                                         std::string(GetParam().shown) + " out of the integer range");
  }
}
INSTANTIATE_TEST_SUITE_P(Table, DegreesOutOfRangeTest, testing::ValuesIn(kOutOfRangeCases));

}  // namespace
}  // namespace vexil
