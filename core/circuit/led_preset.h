#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/circuit/worst_case.h"

namespace vorwiderstand {

// Typical forward voltages of common 5 mm LEDs at 20 mA, for a person who
// knows the colour of the LED but not its data sheet. The texts are what a
// person would type: the typical value goes into the forward-voltage field as
// if typed, the two ends make the forward-voltage range of the worst case.
struct LedPreset {
  std::string_view name;     // ASCII, lower case: "weiss"
  std::string_view typical;  // volts: "3.2"
  std::string_view min;      // volts: "2.8"
  std::string_view max;      // volts: "3.6"
};

//   ir 1.3 (1.1-1.6), rot 2.0 (1.8-2.2), orange 2.0 (1.9-2.2),
//   gelb 2.1 (1.9-2.4), gelbgruen 2.2 (1.9-2.5), gruen 3.2 (2.8-3.6),
//   blau 3.2 (2.8-3.6), weiss 3.2 (2.8-3.6), uv 3.4 (3.1-3.8)
extern const std::array<LedPreset, 9> kLedPresets;

// The preset of that name in any case, with the German letters written
// either way: "grün", "GRÜN", "Gruen" -> gruen; "weiß", "WEISS" -> weiss;
// "gelbgrün" -> gelbgruen. The name is UTF-8 (ß also as the capital ẞ).
// Empty for any other text.
std::optional<LedPreset> LedPresetFromName(std::string_view name);

// The forward-voltage range of the preset: its two ends read as ParseNumber
// reads the same texts, so it equals what "--forward-voltage-range 2.8:3.6"
// gives. Never raises.
Interval LedPresetRange(const LedPreset& preset);

}  // namespace vorwiderstand
