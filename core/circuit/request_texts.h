#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/circuit/standard_series.h"
#include "core/circuit/worst_case.h"
#include "core/number/extended80.h"

// How the texts a person gives for a recommendation (the standard series, the
// power margin, the two voltage ranges and the resistor's tolerance) are read.
// Unlike a field of the window, a text that does not fit is never replaced by a
// default: the reading says what is wrong, and each front end puts that in its
// own words.
namespace vorwiderstand {

enum class RequestTextProblem {
  None,
  NotANumber,         // the text is not a number at all
  TooLarge,           // it reads as infinity, or overflows while it is read
  BelowOne,           // a power margin below 1
  AboveHundred,       // a power margin above kMaxPowerMargin
  Negative,           // a tolerance or one end of a voltage range below 0
  NotBelowHundred,    // a tolerance of 100 percent or more
  UnknownSeries,      // not one of E3 ... E192
  UnknownPreset,      // not the name of an LED preset
  MinAboveMax,        // a range whose lower end exceeds its upper end
  NotWhole,           // a count with a fraction
  OutsideLedCount,    // a count of LEDs to plan outside 1 to kMaxPlannedLeds
  NominalOutside,     // a range that leaves out the value its field holds
  BelowAbsoluteZero,  // a temperature at or below -273.15 degrees Celsius
};

template <typename T>
struct RequestTextReading {
  std::optional<T> value;  // set exactly when `problem` is None
  RequestTextProblem problem = RequestTextProblem::None;
};

// A finite number.
//   "2.5" -> 2.5;  "zwei" -> NotANumber;  "1e6000" (infinity), "1e5000" (overflows) -> TooLarge
RequestTextReading<Extended80> ReadNumberText(std::string_view text);

// E3 ... E192 in any case.
//   "e12" -> E12;  "E7" -> UnknownSeries
RequestTextReading<StandardSeries> ReadSeriesText(std::string_view text);

// The largest power margin: a resistor rated at a hundred times its load is
// already far beyond any sensible reserve, and a factor of 1e4000 would only
// hide a slip of the finger behind "no rating above 10 W".
inline constexpr std::int32_t kMaxPowerMargin = 100;

// A number from 1 to kMaxPowerMargin.
//   "3" -> 3;  "100" -> 100;  "0.5" -> BelowOne;  "100.5", "1e4000" -> AboveHundred;
//   "zwei" -> NotANumber;  "1e6000" -> TooLarge
RequestTextReading<Extended80> ReadMarginText(std::string_view text);

// A percentage t with 0 <= t < 100.
//   "5" -> 5;  "100" -> NotBelowHundred;  "-1" -> Negative;  "5%" -> NotANumber
RequestTextReading<Extended80> ReadToleranceText(std::string_view text);

// How many LEDs to plan: a whole number from 1 to kMaxPlannedLeds.
//   "10" -> 10;  "10.0" -> 10;  "2.5" -> NotWhole;  "0" -> OutsideLedCount
RequestTextReading<std::int32_t> ReadLedCountText(std::string_view text);

// The planner's headroom in volts: a number, not negative.
//   "1.5" -> 1.5;  "-1" -> Negative
RequestTextReading<Extended80> ReadHeadroomText(std::string_view text);

// Which end of a range a problem is about.
enum class RangeEnd { Min, Max };

// Two texts in volts, both numbers, neither negative, min <= max. The checks
// run in this order and the first that fails is the problem: MIN a number,
// MAX a number, MIN not negative, MAX not negative, MIN <= MAX (reported at
// the Min end).
//   ("11", "13") -> [11, 13];  ("13", "11") -> MinAboveMax at Min;
//   ("-1", "x") -> NotANumber at Max;  ("-1", "2") -> Negative at Min
struct RangeReading {
  std::optional<Interval> value;
  RequestTextProblem problem = RequestTextProblem::None;
  RangeEnd end = RangeEnd::Min;
};
RangeReading ReadRangeTexts(std::string_view min, std::string_view max);

// Two texts in degrees Celsius, both numbers above -273.15, min <= max; the
// checks in the order of ReadRangeTexts.
//   ("-40", "85") -> [-40, 85];  ("-300", "20") -> BelowAbsoluteZero at Min
RangeReading ReadTemperatureRangeTexts(std::string_view min, std::string_view max);

}  // namespace vorwiderstand
