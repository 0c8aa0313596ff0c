/*
 * Checks how the texts of a request turn into values or into a named problem. Each reader returns
 * a reading with a problem and a value, and the tests pin the bounds as well as the order of the
 * checks, since a text can break several rules and only one problem is reported. A range also
 * names the end that failed. Expected numbers come from Parsed, so they are compared as stored
 * values and not as text.
 */
#include "core/circuit/request_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/parsed_text.h"

namespace vorwiderstand {
namespace {

using P = RequestTextProblem;

TEST(ReadRangeTexts, FirstFailingCheckWinsAndNamesItsEnd) {
  const struct {
    std::string_view min, max;
    P problem;
    RangeEnd end;
  } cases[] = {
      {"11", "13", P::None, RangeEnd::Min},        {"0", "0", P::None, RangeEnd::Min},
      {"", "2", P::NotANumber, RangeEnd::Min},     {"1", "", P::NotANumber, RangeEnd::Max},
      {"-1", "x", P::NotANumber, RangeEnd::Max},  // both ends read as numbers before signs count
      {"-1", "2", P::Negative, RangeEnd::Min},     {"1", "-2", P::Negative, RangeEnd::Max},
      {"-3", "-2", P::Negative, RangeEnd::Min},    {"13", "11", P::MinAboveMax, RangeEnd::Min},
      {"1e6000", "1", P::TooLarge, RangeEnd::Min},  // reads as infinity
      {"1", "1e5000", P::TooLarge, RangeEnd::Max},  // overflows while scaling
  };
  // The end is compared only for rows with a problem; in the two good rows it is a filler. The
  // value must be present exactly when there is no problem, so a caller may test either.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string{c.min} + ":" + std::string{c.max});
    const RangeReading reading = ReadRangeTexts(c.min, c.max);
    EXPECT_EQ(reading.problem, c.problem);
    EXPECT_EQ(reading.value.has_value(), c.problem == P::None);
    if (c.problem != P::None) {
      EXPECT_EQ(reading.end, c.end);
    }
  }
  // The table checks only that a value exists. Two different ends show here that each text lands
  // in its own field.
  const RangeReading range = ReadRangeTexts("11.5", "12.5");
  ASSERT_TRUE(range.value);
  EXPECT_EQ(range.value->min, Parsed("11.5"));
  EXPECT_EQ(range.value->max, Parsed("12.5"));
}

// A margin runs from 1 to 100 with both ends allowed; a tolerance starts at 0 and must stay below
// 100. 1e4000 is still a finite number, so as a margin it is above a hundred and not too large to
// read.
TEST(ReadRequestTexts, BoundsOfMarginToleranceAndSeries) {
  EXPECT_EQ(ReadMarginText("1").problem, P::None);
  EXPECT_EQ(ReadMarginText("0.999").problem, P::BelowOne);
  EXPECT_EQ(ReadMarginText("100").problem, P::None);
  EXPECT_EQ(ReadMarginText("100.00000001").problem, P::AboveHundred);
  EXPECT_EQ(ReadMarginText("1e4000").problem, P::AboveHundred);
  EXPECT_EQ(ReadMarginText("2,5").problem, P::NotANumber);
  EXPECT_EQ(ReadToleranceText("-0").problem, P::None);  // -0 is not below 0
  EXPECT_EQ(ReadToleranceText("99.999").problem, P::None);
  EXPECT_EQ(ReadToleranceText("100").problem, P::NotBelowHundred);
  EXPECT_EQ(ReadToleranceText("-0.1").problem, P::Negative);
  EXPECT_EQ(ReadSeriesText("e192").value, StandardSeries::E192);
  EXPECT_EQ(ReadSeriesText("E7").problem, P::UnknownSeries);
  EXPECT_EQ(ReadMarginText("2.5").value, Parsed("2.5"));
}

TEST(ReadRequestTexts, LedCountWholeFromOneToTheLimitAndHeadroomNotNegative) {
  EXPECT_EQ(ReadLedCountText("1").value, 1);
  EXPECT_EQ(ReadLedCountText("10.0").value, 10);
  EXPECT_EQ(ReadLedCountText("1e3").value, 1000);
  EXPECT_EQ(ReadLedCountText("1000.5").problem, P::OutsideLedCount);
  EXPECT_EQ(ReadLedCountText("0.999").problem, P::OutsideLedCount);
  EXPECT_EQ(ReadLedCountText("2.5").problem, P::NotWhole);
  EXPECT_EQ(ReadLedCountText("zehn").problem, P::NotANumber);
  EXPECT_EQ(ReadHeadroomText("0").problem, P::None);
  EXPECT_EQ(ReadHeadroomText("-0.1").problem, P::Negative);
  EXPECT_EQ(ReadHeadroomText("1.5").value, Parsed("1.5"));
}

}  // namespace
}  // namespace vorwiderstand
