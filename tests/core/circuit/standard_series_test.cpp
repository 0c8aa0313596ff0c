/*
 * Checks the E-series tables and the lookups built on them in layers, each against a source
 * independent of the table. First the decade tables are held against a rounded power formula plus
 * a short list of departures, then names, decimal text and binary ohms are checked for single
 * values. The neighbour search comes last and reuses that text conversion to state its results.
 * Standard values are whole milliohms throughout, while the search takes an 80-bit binary number,
 * so several inputs are built one unit in the last place beside a standard value.
 */
#include "core/circuit/standard_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/number/extended80.h"
#include "tests/support/extended80_images.h"
#include "tests/support/parsed_text.h"

namespace vorwiderstand {
namespace {

// One series as the table test expects it. The count is also the n of the formula, and the digits
// set the scale of the table entries: 4.7 is stored as 47 with two digits, 9.20 as 920 with three.
struct SeriesShape {
  StandardSeries series;
  int count;
  int digits;
  // Index -> the standard's value where it departs from the rounded formula.
  std::map<int, int> exceptions;
};

// Exception indices count from zero within the decade. In E3, index 2 gives 10^(2/3) = 4.64,
// rounded to 46, where the standard has 47; in E192, index 185 gives 919 instead of 920.
const SeriesShape kShapes[] = {
    {StandardSeries::E3, 3, 2, {{2, 47}}},
    {StandardSeries::E6, 6, 2, {{3, 33}, {4, 47}}},
    {StandardSeries::E12, 12, 2, {{5, 27}, {6, 33}, {7, 39}, {8, 47}, {11, 82}}},
    {StandardSeries::E24,
     24,
     2,
     {{10, 27}, {11, 30}, {12, 33}, {13, 36}, {14, 39}, {15, 43}, {16, 47}, {22, 82}}},
    {StandardSeries::E48, 48, 3, {}},
    {StandardSeries::E96, 96, 3, {}},
    {StandardSeries::E192, 192, 3, {{185, 920}}},
};

// round(10^(i/n)) to `digits` significant digits. Double precision decides
// every entry: the closest call, E192's 10^(44/192) = 1.694988..., is 0.0012
// of a unit away from a half.
int RoundedFormula(int i, int n, int digits) {
  // The cast keeps i / n from being an integer division, which would give 0 for every i below n.
  // Adding digits - 1 scales before rounding: i = 5, n = 12, digits = 2 gives 10^(5/12 + 1) =
  // 26.1, so 26.
  return static_cast<int>(std::lround(std::pow(10.0, static_cast<double>(i) / n + digits - 1)));
}

TEST(StandardSeries, TablesAreTheRoundedFormulaExceptTheListedValues) {
  for (const SeriesShape& shape : kShapes) {
    SCOPED_TRACE(std::string{StandardSeriesName(shape.series)});
    const auto decade = StandardSeriesDecade(shape.series);
    // Has to stop the test on a mismatch, since the loop below indexes the decade up to the
    // expected count.
    ASSERT_EQ(decade.size(), static_cast<std::size_t>(shape.count));
    for (int i = 0; i < shape.count; ++i) {
      const auto exception = shape.exceptions.find(i);
      const int expected = exception != shape.exceptions.end()
                               ? exception->second
                               : RoundedFormula(i, shape.count, shape.digits);
      EXPECT_EQ(decade[i], expected) << "index " << i;
    }
    // Each listed exception really departs from the formula.
    for (const auto& [index, value] : shape.exceptions) {
      // The loop above takes a listed value without consulting the formula, so a needless entry
      // would pass there unnoticed.
      EXPECT_NE(RoundedFormula(index, shape.count, shape.digits), value) << "index " << index;
    }
  }
}

// Only the letter's case is free. A leading zero, a trailing space, a missing or different letter
// and an unknown number each give no series.
TEST(StandardSeries, NamesInAnyCase) {
  const struct {
    std::string_view name;
    std::optional<StandardSeries> series;
  } cases[] = {
      {"E3", StandardSeries::E3},     {"e6", StandardSeries::E6},   {"E12", StandardSeries::E12},
      {"e24", StandardSeries::E24},   {"E48", StandardSeries::E48}, {"E96", StandardSeries::E96},
      {"e192", StandardSeries::E192}, {"E7", std::nullopt},         {"E012", std::nullopt},
      {"12", std::nullopt},           {"E", std::nullopt},          {"", std::nullopt},
      {"E12 ", std::nullopt},         {"F12", std::nullopt},
  };
  for (const auto& c : cases) {
    // The quotes make the empty name and the trailing space visible in a failure message.
    EXPECT_EQ(StandardSeriesFromName(c.name), c.series) << '"' << c.name << '"';
  }
  EXPECT_EQ(StandardSeriesName(StandardSeries::E192), "E192");
}

// Covers both sides of the decimal point: 102 milliohms keep their inner zero as 0.102, 4700 drop
// the trailing ones as 4.7, and 10'000'000'000 stay plain digits without an exponent.
TEST(StandardValue, TextIsThePlainDecimalInOhms) {
  const struct {
    std::uint64_t milliohms;
    std::string_view text;
  } cases[] = {
      {100, "0.1"},
      {220, "0.22"},
      {102, "0.102"},
      {4700, "4.7"},
      {1020, "1.02"},
      {390'000, "390"},
      {1'000'000, "1000"},
      {9'760'000'000, "9760000"},
      {10'000'000'000, "10000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StandardValueText(StandardValue{c.milliohms}), c.text) << c.milliohms;
  }
}

TEST(StandardValue, OhmsAreTheNearestExtended80) {
  // Hand-rounded to 64 bits: 0.22 = E147AE147AE147AE.147AE... * 2^-66 rounds
  // down, 0.1 = CCCCCCCCCCCCCCCC.CCC... * 2^-67 rounds up.
  EXPECT_EQ(StandardValueOhms(StandardValue{220}), Bits(0x3FFC, 0xE147'AE14'7AE1'47AE));
  EXPECT_EQ(StandardValueOhms(StandardValue{100}), Bits(0x3FFB, 0xCCCC'CCCC'CCCC'CCCD));
  // Whole ohms of this size fit the 64-bit significand exactly, so no rounding is involved here.
  EXPECT_EQ(StandardValueOhms(StandardValue{390'000}), FromInt32(390));
  EXPECT_EQ(StandardValueOhms(kLargestStandardValue), FromInt32(10'000'000));
}

// The neighbouring image one unit in the last place up or down (normal values).
Extended80 NextUp(Extended80 x) {
  // The integer bit is stored explicitly, so a significand of all ones cannot simply be
  // incremented: it would wrap to zero. The next value is the bare integer bit with the exponent
  // one higher. The step grows the magnitude, so it is upward only for positive numbers.
  return x.significand == ~std::uint64_t{0}
             ? Bits(static_cast<std::uint16_t>(x.signExponent + 1), Extended80::kIntegerBit)
             : Bits(x.signExponent, x.significand + 1);
}
Extended80 NextDown(Extended80 x) {
  // At a power of two the next lower value has the exponent one lower and a significand of all
  // ones.
  return x.significand == Extended80::kIntegerBit
             ? Bits(static_cast<std::uint16_t>(x.signExponent - 1), ~std::uint64_t{0})
             : Bits(x.signExponent, x.significand - 1);
}

// Both bounds are inclusive, so an input exactly on a standard value returns it twice. The
// exception cases lie between the formula's value and the standard's: for 4.65 in E3 a table
// holding 46 would answer 4.6 below, not 2.2.
TEST(FindStandardNeighbours, ComparesExactBinaryWithExactDecimalValues) {
  const Extended80 kOneThousand = FromInt32(1000);
  const Extended80 kTenMegohms = FromInt32(10'000'000);
  const struct {
    const char* name;
    StandardSeries series;
    Extended80 ohms;
    const char* below;  // nullptr: none
    const char* above;
  } cases[] = {
      {"between", StandardSeries::E12, FromInt32(370), "330", "390"},
      {"on a value", StandardSeries::E12, FromInt32(390), "390", "390"},
      {"just above a value", StandardSeries::E12, NextUp(FromInt32(390)), "390", "470"},
      {"just below a value", StandardSeries::E12, NextDown(FromInt32(390)), "330", "390"},
      {"999.999... below the decade", StandardSeries::E12, NextDown(kOneThousand), "820", "1000"},
      {"999.999 typed", StandardSeries::E12, Parsed("999.999"), "820", "1000"},
      {"1000 starts the decade", StandardSeries::E12, kOneThousand, "1000", "1000"},
      {"just above 1000", StandardSeries::E12, NextUp(kOneThousand), "1000", "1200"},
      // The nearest binary 0.1 lies above 0.1, so it is not the standard value.
      {"nearest 0.1", StandardSeries::E12, Parsed("0.1"), "0.1", "0.12"},
      {"just below the nearest 0.1", StandardSeries::E12, NextDown(Parsed("0.1")), nullptr, "0.1"},
      {"below the decades", StandardSeries::E12, Parsed("0.05"), nullptr, "0.1"},
      {"a denormal", StandardSeries::E96, Bits(0, 1), nullptr, "0.1"},
      {"10 megohms", StandardSeries::E12, kTenMegohms, "10000000", "10000000"},
      {"just above 10 megohms", StandardSeries::E12, NextUp(kTenMegohms), "10000000", nullptr},
      {"top of the last decade", StandardSeries::E12, Parsed("9.9e6"), "8200000", "10000000"},
      {"far above", StandardSeries::E3, Parsed("1e4000"), "10000000", nullptr},
      {"E3 exception 4.7", StandardSeries::E3, Parsed("4.65"), "2.2", "4.7"},
      {"E6 exception 3.3", StandardSeries::E6, Parsed("3.25"), "2.2", "3.3"},
      {"E24 exception 2.7", StandardSeries::E24, Parsed("2.65"), "2.4", "2.7"},
      {"E24 exception 8.2", StandardSeries::E24, Parsed("8.25"), "8.2", "9.1"},
      {"E24 3.0 on the value", StandardSeries::E24, FromInt32(30), "30", "30"},
      {"E192 exception 9.20", StandardSeries::E192, Parsed("9.195"), "9.09", "9.2"},
      {"E192 first steps", StandardSeries::E192, Parsed("0.1005"), "0.1", "0.101"},
      {"E96 end of a decade", StandardSeries::E96, Parsed("98"), "97.6", "100"},
      {"E48 in the megohms", StandardSeries::E48, Parsed("1.5e6"), "1470000", "1540000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const StandardNeighbours found = FindStandardNeighbours(c.series, c.ohms);
    // An absent neighbour becomes a word, so one comparison covers both presence and value, and a
    // failure prints ohms.
    const auto text = [](const std::optional<StandardValue>& v) {
      return v ? StandardValueText(*v) : std::string{"none"};
    };
    EXPECT_EQ(text(found.below), c.below ? c.below : "none");
    EXPECT_EQ(text(found.above), c.above ? c.above : "none");
  }
}

// The last two images are a NaN and an encoding with a nonzero exponent but a clear integer bit.
// Read as plain arithmetic the latter would be 488, between 470 and 560 in E12, so only a check of
// the encoding leaves it without neighbours. A true denormal, by contrast, counts as a tiny
// resistance in the test above, and a huge finite value still has a lower neighbour where infinity
// has none.
TEST(FindStandardNeighbours, NoNeighboursForValuesThatAreNotAResistance) {
  const Extended80 notResistances[] = {kExtendedZero,
                                       Negate(kExtendedZero),
                                       FromInt32(-390),
                                       kExtendedInfinity,
                                       Bits(0x7FFF, 0xC000'0000'0000'0000),
                                       Bits(0x4008, 0x7A00'0000'0000'0000) /* unnormal */};
  for (const Extended80 x : notResistances) {
    const StandardNeighbours found = FindStandardNeighbours(StandardSeries::E12, x);
    EXPECT_FALSE(found.below) << Describe(x);
    EXPECT_FALSE(found.above) << Describe(x);
  }
}

}  // namespace
}  // namespace vorwiderstand
