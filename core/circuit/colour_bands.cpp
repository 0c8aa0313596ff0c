/*
 * Translates between resistor values, tolerances and the colours of their bands. ColourBands
 * builds the whole sequence from the decimal text of the value in milliohms: the significant
 * digits, then the multiplier, then a tolerance band if there is one. The tolerance functions
 * share one table, so reading a band and choosing one agree.
 */
#include "core/circuit/colour_bands.h"

#include <cstdint>
#include <string>

#include "core/circuit/band_colour_table.h"

namespace vorwiderstand {

namespace {

// A tolerance with a colour, held exactly in thousandths of a percent.
struct ToleranceColour {
  // Whole numbers keep fractions exact: 250 stands for 0.25 %.
  std::uint64_t thousandths;
  BandColour colour;
};

constexpr std::array<ToleranceColour, 7> kToleranceColours = {{
    {1000, BandColour::Brown},
    {2000, BandColour::Red},
    {500, BandColour::Green},
    {250, BandColour::Blue},
    {100, BandColour::Violet},
    {5000, BandColour::Gold},
    {10000, BandColour::Silver},
}};

// Multipliers below x1, from x0.1 down.
constexpr std::array<BandColour, 3> kFractionalMultipliers = {BandColour::Gold, BandColour::Silver,
                                                              BandColour::Pink};
constexpr int kLargestMultiplierExponent = 9;

// Standard values are whole milliohms: the text of the number has three more
// digits than the value in ohms has before its decimal point.
constexpr int kMilliohmDigits = 3;

// `digit` must be 0 to 9; it relies on kBandColours starting with the ten digit colours, from
// black for 0 to white for 9.
BandColour Digit(int digit) {
  return kBandColours[static_cast<std::size_t>(digit)];
}

// NaN is excluded explicitly, because two failed comparisons alone do not prove equality.
bool SameValue(Extended80 a, Extended80 b) {
  return !IsLess(a, b) && !IsLess(b, a) && !a.IsNaN() && !b.IsNaN();
}

}  // namespace

std::string_view BandColourName(BandColour colour) {
  return BandColourRowOf(colour).english;
}

std::optional<BandColour> ToleranceBand(Extended80 percent) {
  for (const ToleranceColour& tolerance : kToleranceColours) {
    // One rounded division: the Extended80 nearest the decimal percentage.
    const Extended80 nearest = Divide(FromUint64(tolerance.thousandths), FromInt32(1000));
    // There is no margin: the percentage must be the Extended80 that this division yields, so a
    // value slightly off gets no colour.
    if (SameValue(percent, nearest)) return tolerance.colour;
  }
  return std::nullopt;
}

std::optional<Extended80> TolerancePercentOfBand(BandColour colour) {
  for (const ToleranceColour& tolerance : kToleranceColours) {
    if (tolerance.colour == colour) {
      return Divide(FromUint64(tolerance.thousandths), FromInt32(1000));
    }
  }
  return std::nullopt;
}

std::optional<BandColour> SeriesToleranceBand(StandardSeries series) {
  switch (series) {
    case StandardSeries::E3:
    case StandardSeries::E6:
      return std::nullopt;
    case StandardSeries::E12:
      return BandColour::Silver;
    case StandardSeries::E24:
      return BandColour::Gold;
    case StandardSeries::E48:
      return BandColour::Red;
    case StandardSeries::E96:
      return BandColour::Brown;
    case StandardSeries::E192:
      return BandColour::Green;
  }
  // Reached only by a value outside the enumerators.
  return std::nullopt;
}

std::vector<BandColour> ColourBands(StandardValue value, StandardSeries series,
                                    std::optional<Extended80> tolerancePercent) {
  if (value.milliohms < kSmallestStandardValue.milliohms ||
      value.milliohms > kLargestStandardValue.milliohms) {
    return {};
  }
  // The first value of the series' decade shows how many significant digits it uses: below 100
  // means two, otherwise three.
  const int digits = StandardSeriesDecade(series)[0] < 100 ? 2 : 3;
  const std::string text = std::to_string(value.milliohms);
  // Every digit after the significant ones must be 0.
  if (text.find_first_not_of('0', static_cast<std::size_t>(digits)) != std::string::npos) {
    return {};
  }
  std::vector<BandColour> bands;
  for (int i = 0; i < digits; ++i) bands.push_back(Digit(text[static_cast<std::size_t>(i)] - '0'));
  // With two digits, 270 ohms is "270000", so 6 - 2 - 3 = 1 and the multiplier is brown. 4.7 ohms
  // is "4700", which gives -1 and thus index 0, gold.
  const int exponent = static_cast<int>(text.size()) - digits - kMilliohmDigits;
  if (exponent < 0) {
    bands.push_back(kFractionalMultipliers[static_cast<std::size_t>(-exponent - 1)]);
  } else if (exponent <= kLargestMultiplierExponent) {
    bands.push_back(Digit(exponent));
  } else {
    return {};
  }
  // A given tolerance without a colour leaves the band out; it does not fall back to that of the
  // series.
  const std::optional<BandColour> tolerance =
      tolerancePercent ? ToleranceBand(*tolerancePercent) : SeriesToleranceBand(series);
  if (tolerance) bands.push_back(*tolerance);
  return bands;
}

}  // namespace vorwiderstand
