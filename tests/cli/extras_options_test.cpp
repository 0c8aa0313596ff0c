/*
 * Covers the readers of the series, margin, tolerance and voltage range options. Each returns a
 * value or a German problem text that quotes the input. The tables walk along the limits and the
 * unreadable texts, and separate checks compare the numbers that were read, because the tables
 * only record acceptance.
 */
#include "cli/extras_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/number/extended80.h"
#include "tests/support/parsed_text.h"

namespace vorwiderstand::cli {
namespace {

// A reading as one line: the value, or "problem: ...".
std::string Describe(const OptionReading<Extended80>& reading) {
  // The number itself is not put into the result, only that there is one; an accepted reading must
  // also leave its problem empty.
  if (!reading.value) return "problem: " + reading.problem;
  EXPECT_EQ(reading.problem, "");
  return "value";
}

// A refused name is quoted as typed, followed by the full list in ascending order.
TEST(ReadSeriesOption, NamesInAnyCaseElseTheList) {
  EXPECT_EQ(ReadSeriesOption("e96").value, StandardSeries::E96);
  EXPECT_EQ(ReadSeriesOption("E3").value, StandardSeries::E3);
  const OptionReading<StandardSeries> bad = ReadSeriesOption("E7");
  EXPECT_FALSE(bad.value);
  EXPECT_EQ(bad.problem, "\"E7\" ist keine der Reihen E3, E6, E12, E24, E48, E96, E192");
}

// The margin's limit of 1 is itself allowed, whereas the tolerance runs from 0 up to but not
// including 100: 99.999 passes, 100 does not. "-0" counts as zero, not as negative. A line feed in
// the input is quoted as \x0A, which keeps the message on one line.
TEST(ReadNumberOptions, AcceptTheRangeAndNameWhatIsWrong) {
  const struct {
    OptionReading<Extended80> (*read)(std::string_view);
    std::string_view text;
    std::string expected;  // "value" when accepted
  } cases[] = {
      {&ReadMarginOption, "1", "value"},
      {&ReadMarginOption, "2.5", "value"},
      {&ReadMarginOption, "0.999", "problem: 0.999 ist kleiner als 1"},
      {&ReadMarginOption, "-3", "problem: -3 ist kleiner als 1"},
      {&ReadMarginOption, "zwei", "problem: \"zwei\" ist keine Zahl"},
      {&ReadMarginOption, "", "problem: \"\" ist keine Zahl"},
      {&ReadMarginOption, "2,5", "problem: \"2,5\" ist keine Zahl"},
      {&ReadMarginOption, "1e6000", "problem: 1e6000 ist zu groß"},  // reads as infinity
      {&ReadMarginOption, "1e5000", "problem: 1e5000 ist zu groß"},  // overflows while scaling
      {&ReadToleranceOption, "0", "value"},
      {&ReadToleranceOption, "-0", "value"},
      {&ReadToleranceOption, "99.999", "value"},
      {&ReadToleranceOption, "100", "problem: 100 ist nicht kleiner als 100"},
      {&ReadToleranceOption, "-0.1", "problem: -0.1 ist negativ"},
      {&ReadToleranceOption, "5%", "problem: \"5%\" ist keine Zahl"},
      {&ReadToleranceOption, "5\n", "problem: \"5\\x0A\" ist keine Zahl"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Describe(c.read(c.text)), c.expected) << '"' << c.text << '"';
  }
  EXPECT_EQ(ReadMarginOption("2.5").value, Parsed("2.5"));
  EXPECT_EQ(ReadToleranceOption("5").value, Parsed("5"));
}

// The text is cut at the first colon and each side is read on its own, so "1:2:3" blames MAX
// "2:3". Equal ends make a valid range, even 0:0; only MIN above MAX is refused, as with 3.31 and
// 3.3.
TEST(ReadVoltageRangeOption, MinColonMaxNeitherNegativeInOrder) {
  const struct {
    std::string_view text;
    std::string problem;  // empty when accepted
  } cases[] = {
      {"11:13", ""},
      {"0:0", ""},
      {"3.3:3.3", ""},
      {"12", "\"12\" hat nicht die Form MIN:MAX"},
      {"", "\"\" hat nicht die Form MIN:MAX"},
      {":2", "MIN \"\" ist keine Zahl"},
      {"1:", "MAX \"\" ist keine Zahl"},
      {"1:2:3", "MAX \"2:3\" ist keine Zahl"},
      {"1;2", "\"1;2\" hat nicht die Form MIN:MAX"},
      {"-1:2", "MIN -1 ist negativ"},
      {"1:-2", "MAX -2 ist negativ"},
      {"13:11", "MIN 13 ist größer als MAX 11"},
      {"3.31:3.3", "MIN 3.31 ist größer als MAX 3.3"},
      {"1:1e6000", "MAX 1e6000 ist zu groß"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string{c.text});
    const OptionReading<Interval> reading = ReadVoltageRangeOption(c.text);
    EXPECT_EQ(reading.problem, c.problem);
    // A value must be there exactly when no problem is expected, so a reading can't carry both or
    // neither.
    EXPECT_EQ(reading.value.has_value(), c.problem.empty());
  }
  const OptionReading<Interval> range = ReadVoltageRangeOption("11.5:12.5");
  // Stops the test here if the range was refused, since the next lines dereference it.
  ASSERT_TRUE(range.value);
  EXPECT_EQ(range.value->min, Parsed("11.5"));
  EXPECT_EQ(range.value->max, Parsed("12.5"));
}

}  // namespace
}  // namespace vorwiderstand::cli
