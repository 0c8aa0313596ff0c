#pragma once

#include <string>
#include <string_view>

// The units and the sign written after and between figures, the same wherever a figure is
// shown: the command line's report, the page's planner, the drawings and their descriptions.
namespace vorwiderstand {

inline constexpr std::string_view kOhmUnit = "Ohm";
inline constexpr std::string_view kMilliampereUnit = "mA";
inline constexpr std::string_view kWattUnit = "W";
inline constexpr std::string_view kVoltUnit = "V";
inline constexpr std::string_view kPercentUnit = "%";
inline constexpr std::string_view kCelsiusUnit = "°C";
// Between a count and what it counts: "2 × (3 LED + 150 Ohm)".
inline constexpr std::string_view kTimesSign = "\xC3\x97";

// A figure and its unit, one blank between.
//   ("0.140", kWattUnit) -> "0.140 W"
inline std::string WithUnit(std::string_view figure, std::string_view unit) {
  return std::string{figure} + ' ' + std::string{unit};
}

}  // namespace vorwiderstand
