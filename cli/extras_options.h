#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cli/option_text.h"
#include "core/circuit/recommendation.h"
#include "core/circuit/standard_series.h"
#include "core/circuit/worst_case.h"
#include "core/number/extended80.h"

namespace CLI {
class App;
}

namespace vorwiderstand::cli {

// The options beyond the five fields. Unlike a field, a text that does not
// fit is a usage error, never a silent default.
inline constexpr std::string_view kSeriesOption = "--e-series";
inline constexpr std::string_view kMarginOption = "--power-margin";
inline constexpr std::string_view kSupplyRangeOption = "--supply-range";
inline constexpr std::string_view kForwardVoltageRangeOption = "--forward-voltage-range";
inline constexpr std::string_view kToleranceOption = "--resistor-tolerance";
inline constexpr std::array<std::string_view, 5> kExtrasOptionNames = {
    kSeriesOption, kMarginOption, kSupplyRangeOption, kForwardVoltageRangeOption, kToleranceOption};

// E3 ... E192 in any case.
//   "e12" -> E12;  "E7" -> "\"E7\" ist keine der Reihen E3, E6, E12, E24, E48, E96, E192"
OptionReading<StandardSeries> ReadSeriesOption(std::string_view text);

// A number of at least 1.
//   "3" -> 3;  "0.5" -> "0.5 ist kleiner als 1";  "zwei" -> "\"zwei\" ist keine Zahl"
OptionReading<Extended80> ReadMarginOption(std::string_view text);

// MIN:MAX in volts, both numbers, neither negative, MIN <= MAX.
//   "11:13" -> [11, 13];  "13:11" -> "MIN 13 ist größer als MAX 11";
//   "12" -> "\"12\" hat nicht die Form MIN:MAX";  "-1:2" -> "MIN -1 ist negativ"
OptionReading<Interval> ReadVoltageRangeOption(std::string_view text);

// A percentage t with 0 <= t < 100.
//   "5" -> 5;  "100" -> "100 ist nicht kleiner als 100";  "-1" -> "-1 ist negativ"
OptionReading<Extended80> ReadToleranceOption(std::string_view text);

// The texts given for the options, as typed.
struct ExtrasTexts {
  std::optional<std::string> series;
  std::optional<std::string> margin;
  std::optional<std::string> supplyRange;
  std::optional<std::string> forwardVoltageRange;
  std::optional<std::string> tolerance;
};

// Adds the five options to `app`; parsing then stores each text given into
// `texts` and turns a text that does not fit into a usage error
// "--option: problem". `texts` must outlive the parse.
void AddExtrasOptions(CLI::App& app, ExtrasTexts& texts);

}  // namespace vorwiderstand::cli
