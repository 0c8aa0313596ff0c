#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/circuit/standard_series.h"
#include "core/number/extended80.h"

namespace vorwiderstand {

// The colours of the rings printed on a through-hole resistor (IEC 60062).
// As a digit black is 0 ... white 9; as a multiplier black is x1 ... white
// x10^9, gold x0.1, silver x0.01, pink x0.001.
enum class BandColour {
  Black,
  Brown,
  Red,
  Orange,
  Yellow,
  Green,
  Blue,
  Violet,
  Grey,
  White,
  Gold,
  Silver,
  Pink
};

inline constexpr std::array<BandColour, 13> kBandColours = {
    BandColour::Black,  BandColour::Brown, BandColour::Red,  BandColour::Orange,
    BandColour::Yellow, BandColour::Green, BandColour::Blue, BandColour::Violet,
    BandColour::Grey,   BandColour::White, BandColour::Gold, BandColour::Silver,
    BandColour::Pink};

// The English name in lower case, as machine output carries it:
//   Black -> "black", Grey -> "grey", Violet -> "violet", Pink -> "pink"
std::string_view BandColourName(BandColour colour);

// The tolerance band of a tolerance in percent: brown 1, red 2, green 0.5,
// blue 0.25, violet 0.1, gold 5, silver 10. A percentage matches when it is
// the Extended80 nearest that decimal, the value the text "0.1" reads as.
// Empty for every other percentage, 20 included: a 20 % resistor carries no
// tolerance band at all. Never raises.
//   5 -> Gold;  0.1 (nearest) -> Violet;  20 -> empty;  3 -> empty
std::optional<BandColour> ToleranceBand(Extended80 percent);

// The tolerance in percent a band in the tolerance place stands for, the
// inverse of ToleranceBand: the Extended80 nearest the decimal percentage.
// Empty for the colours without an agreed tolerance (black, orange, yellow,
// grey, white, pink): charts disagree on some of them, so none is assumed.
//   Gold -> 5;  Violet -> 0.1 (nearest);  Grey -> empty
std::optional<Extended80> TolerancePercentOfBand(BandColour colour);

// The tolerance band a series is made with: E12 silver (10 %), E24 gold
// (5 %), E48 red (2 %), E96 brown (1 %), E192 green (0.5 %); E3 and E6 (20 %
// and more) have none.
std::optional<BandColour> SeriesToleranceBand(StandardSeries series);

// The bands of a standard value of `series`, read from left to right: the
// significant digits (two for E3 to E24, three for E48 to E192), the
// multiplier, then the tolerance band. The tolerance band is that of
// `tolerancePercent` when one is given (ToleranceBand; a percentage without a
// colour leaves the band out) and the series' own otherwise.
//   470 ohms, E12                 -> yellow violet brown silver
//   470 ohms, E12, 5 %            -> yellow violet brown gold
//   4.7 ohms, E6                  -> yellow violet gold
//   0.1 ohm, E24                  -> brown black silver gold
//   0.1 ohm, E192                 -> brown black black pink green
//   10 megohms, E96               -> brown black black green brown
//   10 megohms, E24, 3 %          -> brown black blue
// Empty when the value cannot be written with the series' digits (more
// significant digits than it has bands for, or outside 0.1 ohm to 10
// megohms). Never raises.
std::vector<BandColour> ColourBands(StandardValue value, StandardSeries series,
                                    std::optional<Extended80> tolerancePercent);

}  // namespace vorwiderstand
