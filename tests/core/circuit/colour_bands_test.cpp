/*
 * Checks the resistor colour code in both directions: values and tolerances are turned into bands,
 * and bands are read back. Names flattens a band list into one string, so the table of worked
 * values can compare whole results as text. DecodedMilliohms is a small decoder kept here in the
 * test; the sweep over the series sends the result of ColourBands through it and expects the
 * starting value again. That decoder uses the BandColour enum values as digits, so the tests
 * depend on the order of that enum.
 */
#include "core/circuit/colour_bands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/parsed_text.h"

namespace vorwiderstand {
namespace {

// The blank is added only once there is text, so none leads or trails. An empty list becomes
// "none", which the worked values use where a value has no bands.
std::string Names(const std::vector<BandColour>& bands) {
  std::string text;
  for (const BandColour band : bands) {
    if (!text.empty()) text += ' ';
    text += BandColourName(band);
  }
  return text.empty() ? "none" : text;
}

TEST(BandColourName, EnglishLowerCase) {
  const char* const names[] = {"black",  "brown", "red",   "orange", "yellow", "green", "blue",
                               "violet", "grey",  "white", "gold",   "silver", "pink"};
  // Names are matched by position, so this has to stop the test before the loop could read past
  // the shorter array.
  ASSERT_EQ(kBandColours.size(), std::size(names));
  for (std::size_t i = 0; i < kBandColours.size(); ++i) {
    EXPECT_EQ(BandColourName(kBandColours[i]), names[i]);
  }
}

TEST(ToleranceBand, OnlyTheSevenColouredTolerances) {
  // "0.10" and "10.0" show that the value counts and not its spelling; 5.0000000001 shows that a
  // tolerance close to a coloured one is not rounded to it.
  const struct {
    const char* percent;
    const char* colour;
  } cases[] = {
      {"1", "brown"},     {"2", "red"},
      {"0.5", "green"},   {"0.25", "blue"},
      {"0.1", "violet"},  {"0.10", "violet"},
      {"5", "gold"},      {"10", "silver"},
      {"10.0", "silver"}, {"20", "none"},
      {"3", "none"},      {"0", "none"},
      {"0.05", "none"},   {"5.0000000001", "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percent);
    const std::optional<BandColour> band = ToleranceBand(Parsed(c.percent));
    EXPECT_EQ(band ? std::string{BandColourName(*band)} : "none", c.colour);
  }
}

// The tolerance band read back: the seven coloured tolerances, nothing for
// the colours charts disagree on.
TEST(TolerancePercentOfBand, InverseOfToleranceBand) {
  const struct {
    BandColour colour;
    const char* percent;  // nullptr: none
  } cases[] = {
      {BandColour::Brown, "1"},      {BandColour::Red, "2"},       {BandColour::Green, "0.5"},
      {BandColour::Blue, "0.25"},    {BandColour::Violet, "0.1"},  {BandColour::Gold, "5"},
      {BandColour::Silver, "10"},    {BandColour::Black, nullptr}, {BandColour::Orange, nullptr},
      {BandColour::Yellow, nullptr}, {BandColour::Grey, nullptr},  {BandColour::White, nullptr},
      {BandColour::Pink, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(BandColourName(c.colour));
    const std::optional<Extended80> percent = TolerancePercentOfBand(c.colour);
    // A nullptr in the table becomes nullopt, so one comparison covers both the value and its
    // absence. 0.1 has no exact binary form, so the percent returned must be the same rounding
    // that Parsed gives.
    EXPECT_EQ(percent, c.percent ? std::optional<Extended80>{Parsed(c.percent)} : std::nullopt);
    if (percent) {
      EXPECT_EQ(ToleranceBand(*percent), c.colour);
    }
  }
}

// Worked by hand from the colour code: digits, then the power of ten that
// brings them to the value, then the tolerance.
TEST(ColourBands, WorkedValues) {
  // 470'000 milliohms are 470 ohms: 47 times 10, hence yellow, violet, brown. A given tolerance
  // replaces that of the series, and one without a colour, such as 3 or 20, leaves the band out
  // instead of falling back to the series: E24 alone ends in gold, E24 with "3" ends at the
  // multiplier. The series also sets the digit count: 100 milliohms are 10 times 0.01 (silver) in
  // E24 but 100 times 0.001 (pink) in E192.
  const struct {
    std::uint64_t milliohms;
    StandardSeries series;
    const char* tolerance;  // nullptr: none given
    const char* bands;
  } cases[] = {
      {470'000, StandardSeries::E12, nullptr, "yellow violet brown silver"},
      {470'000, StandardSeries::E12, "5", "yellow violet brown gold"},
      {470'000, StandardSeries::E24, "20", "yellow violet brown"},
      {470'000, StandardSeries::E24, "3", "yellow violet brown"},
      {4'700, StandardSeries::E6, nullptr, "yellow violet gold"},
      {22'000'000, StandardSeries::E3, nullptr, "red red orange"},
      {100, StandardSeries::E24, nullptr, "brown black silver gold"},
      {100, StandardSeries::E192, nullptr, "brown black black pink green"},
      {4'990, StandardSeries::E96, nullptr, "yellow white white silver brown"},
      {49'900, StandardSeries::E96, "0.1", "yellow white white gold violet"},
      {1'000'000, StandardSeries::E48, nullptr, "brown black black brown red"},
      {1'000'000, StandardSeries::E48, "0.25", "brown black black brown blue"},
      {9'200, StandardSeries::E192, nullptr, "white red black silver green"},
      {390'000, StandardSeries::E24, "2", "orange white brown red"},
      {8'200'000'000, StandardSeries::E24, nullptr, "grey red green gold"},
      {10'000'000'000, StandardSeries::E24, nullptr, "brown black blue gold"},
      {10'000'000'000, StandardSeries::E96, nullptr, "brown black black green brown"},
      {10'000'000'000, StandardSeries::E24, "3", "brown black blue"},
      // Not writable with the series' digits, or outside the decades.
      {4'990, StandardSeries::E24, nullptr, "none"},
      {47, StandardSeries::E24, nullptr, "none"},
      {11'000'000'000, StandardSeries::E24, nullptr, "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.milliohms) + " " + std::string{StandardSeriesName(c.series)});
    const std::optional<Extended80> tolerance =
        c.tolerance ? std::optional<Extended80>{Parsed(c.tolerance)} : std::nullopt;
    EXPECT_EQ(Names(ColourBands(StandardValue{c.milliohms}, c.series, tolerance)), c.bands);
  }
}

// A reader of the bands: digits times the multiplier, in milliohms.
std::uint64_t DecodedMilliohms(const std::vector<BandColour>& bands, int digits) {
  std::uint64_t value = 0;
  // Needs the enum values of the digit colours to be the digits themselves, Black 0 to White 9.
  for (int i = 0; i < digits; ++i) value = value * 10 + static_cast<int>(bands[i]);
  // The multiplier follows the digits, so the list must hold at least digits + 1 bands; nothing
  // here checks that.
  const BandColour multiplier = bands[static_cast<std::size_t>(digits)];
  // One ohm is 10^3 milliohms. Pink, the smallest multiplier, brings the exponent down to 0 and
  // never below it, so the decoding stays in whole numbers. Yellow, white, white, silver gives 499
  // * 10^(3 - 2) = 4990.
  int exponent = 3;  // milliohms
  switch (multiplier) {
    case BandColour::Gold:
      exponent -= 1;
      break;
    case BandColour::Silver:
      exponent -= 2;
      break;
    case BandColour::Pink:
      exponent -= 3;
      break;
    default:
      exponent += static_cast<int>(multiplier);
  }
  for (int i = 0; i < exponent; ++i) value *= 10;
  return value;
}

// Every value of every series in every decade, read back from its bands.
TEST(ColourBands, EveryStandardValueReadsBack) {
  for (const StandardSeries series : kStandardSeries) {
    SCOPED_TRACE(std::string{StandardSeriesName(series)});
    const auto decade = StandardSeriesDecade(series);
    // The first entry of the decade tells how many digits the series has: 10 means two digit
    // bands, 100 means three.
    const int digits = decade[0] < 100 ? 2 : 3;
    const std::optional<BandColour> tolerance = SeriesToleranceBand(series);
    // The largest value is put in separately because the loop's last decade starts at
    // 1'000'000'000 milliohms and stops short of the next one.
    std::vector<std::uint64_t> values{kLargestStandardValue.milliohms};
    for (std::uint64_t scale = 1; scale <= 10'000'000; scale *= 10) {
      // The factor 10 brings two-digit entries level with three-digit ones: at scale 1 both 47 and
      // 470 stand for 470 milliohms. The product is 64 bits wide because scale is, which the top
      // decade needs.
      for (const std::uint16_t entry : decade)
        values.push_back(entry * scale * (digits == 2 ? 10 : 1));
    }
    for (const std::uint64_t milliohms : values) {
      const std::vector<BandColour> bands = ColourBands(StandardValue{milliohms}, series, {});
      // Has to end the test on a mismatch, since DecodedMilliohms and bands[0] index the list
      // unchecked. The count is the digits, one multiplier and the tolerance band if the series
      // has one.
      ASSERT_EQ(bands.size(), static_cast<std::size_t>(digits + 1 + (tolerance ? 1 : 0)))
          << milliohms;
      EXPECT_EQ(DecodedMilliohms(bands, digits), milliohms);
      EXPECT_NE(bands[0], BandColour::Black) << milliohms;  // no leading zero
      if (tolerance) {
        EXPECT_EQ(bands.back(), *tolerance) << milliohms;
      }
    }
  }
}

// E3 and E6 have no tolerance band, which is why their worked values above end at the multiplier.
TEST(SeriesToleranceBand, TheSeriesTolerances) {
  const struct {
    StandardSeries series;
    const char* colour;
  } cases[] = {
      {StandardSeries::E3, "none"},    {StandardSeries::E6, "none"},
      {StandardSeries::E12, "silver"}, {StandardSeries::E24, "gold"},
      {StandardSeries::E48, "red"},    {StandardSeries::E96, "brown"},
      {StandardSeries::E192, "green"},
  };
  for (const auto& c : cases) {
    const std::optional<BandColour> band = SeriesToleranceBand(c.series);
    EXPECT_EQ(band ? std::string{BandColourName(*band)} : "none", c.colour)
        << StandardSeriesName(c.series);
  }
}

}  // namespace
}  // namespace vorwiderstand
