#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/circuit/diode_model.h"
#include "core/circuit/worst_case.h"

namespace vorwiderstand {

// Typical forward voltages of common 5 mm LEDs at 20 mA, for a person who
// knows the colour of the LED but not its data sheet. The texts are what a
// person would type: the typical value goes into the forward-voltage field as
// if typed, the two ends make the forward-voltage range of the worst case.
// Beside them the shape of the colour's curve (see LedShape) and the largest
// current it takes without end, from its datasheets.
struct LedPreset {
  std::string_view name;                    // ASCII, lower case: "weiss"
  std::string_view typical;                 // volts: "3.2"
  std::string_view min;                     // volts: "2.8"
  std::string_view max;                     // volts: "3.6"
  std::string_view n;                       // emission coefficient: "6.79"
  std::string_view rs;                      // ohms: "5.65"
  std::string_view temperatureCoefficient;  // mV/K at 20 mA: "-3"
  std::string_view maxCurrent;              // mA, absolute maximum DC: "30"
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

// The preset's curve shape, its texts read as ParseNumber reads them (the
// coefficient from mV/K to V/K), XTI 3. Never raises.
LedShape LedPresetShape(const LedPreset& preset);

// The preset's absolute maximum DC current in mA. Never raises.
Extended80 LedPresetMaxCurrent(const LedPreset& preset);

// The shape of an LED known only by its forward voltage at 20 mA, from the
// family that voltage belongs to: below 1.6 V the infrared preset's (GaAs),
// below 2.6 V the red one's (AlGaInP and GaP), up to 4 V the blue one's
// (InGaN); above, that many InGaN dies in series that each takes at most
// 4 V (a 12 V LED is three): InSeries(blue, ceil(V / 4)). Never raises for
// a voltage that fits 32-bit die counts.
LedShape LedShapeOfForwardVoltage(Extended80 volts);

}  // namespace vorwiderstand
