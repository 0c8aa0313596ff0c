#include "core/circuit/led_preset.h"

#include <string>

#include "core/circuit/folded_name.h"
#include "core/number/parse_number.h"
#include "core/number/trunc_to_integer.h"

namespace vorwiderstand {

// The shapes come from SPICE models that manufacturers and model libraries
// publish for 5 mm lamps, the coefficients and maximum currents from
// datasheets; the tests name each source. Colours without a model of their
// own take the shape of their material's neighbour: orange and yellow
// (AlGaInP) the red one's, InGaN green and UV the blue one's.
const std::array<LedPreset, 9> kLedPresets = {{
    {"ir", "1.3", "1.1", "1.6", "1.262", "0.778", "-1.3", "100"},
    {"rot", "2.0", "1.8", "2.2", "3.0", "9.0", "-1.9", "30"},
    {"orange", "2.0", "1.9", "2.2", "3.0", "9.0", "-1.9", "50"},
    {"gelb", "2.1", "1.9", "2.4", "3.0", "9.0", "-2", "30"},
    {"gelbgruen", "2.2", "1.9", "2.5", "2.0", "1.5", "-2", "30"},
    {"gruen", "3.2", "2.8", "3.6", "5", "14", "-3", "25"},
    {"blau", "3.2", "2.8", "3.6", "5", "14", "-3", "25"},
    {"weiss", "3.2", "2.8", "3.6", "6.79", "5.65", "-3", "30"},
    {"uv", "3.4", "3.1", "3.8", "5", "14", "-3", "25"},
}};

std::optional<LedPreset> LedPresetFromName(std::string_view name) {
  const std::string folded = FoldedName(name);
  for (const LedPreset& preset : kLedPresets) {
    // Only the caller's text is folded, so a table name has to be in folded form already or it can
    // never match.
    if (folded == preset.name) return preset;
  }
  return std::nullopt;
}

Interval LedPresetRange(const LedPreset& preset) {
  // Short decimal texts: neither reading can overflow.
  return Interval{ParseNumber(preset.min).value, ParseNumber(preset.max).value};
}

}  // namespace vorwiderstand

namespace vorwiderstand {

namespace {

// Short decimal texts: no reading can overflow.
Extended80 Read(std::string_view text) {
  return ParseNumber(text).value;
}

const LedPreset& PresetNamed(std::string_view name) {
  for (const LedPreset& preset : kLedPresets) {
    if (preset.name == name) return preset;
  }
  return kLedPresets.front();  // not reached: the names below are in the table
}

}  // namespace

LedShape LedPresetShape(const LedPreset& preset) {
  return LedShape{Read(preset.n), Read(preset.rs),
                  Divide(Read(preset.temperatureCoefficient), FromInt32(1000)), FromInt32(3)};
}

Extended80 LedPresetMaxCurrent(const LedPreset& preset) {
  return Read(preset.maxCurrent);
}

LedShape LedShapeOfForwardVoltage(Extended80 volts) {
  if (IsLess(volts, Read("1.6"))) return LedPresetShape(PresetNamed("ir"));
  if (IsLess(volts, Read("2.6"))) return LedPresetShape(PresetNamed("rot"));
  const LedShape blue = LedPresetShape(PresetNamed("blau"));
  const Extended80 perDie = FromInt32(4);
  if (!IsLess(perDie, volts)) return blue;
  const Extended80 quotient = Divide(volts, perDie);
  std::int32_t dies = TruncToInteger(quotient);
  if (IsLess(FromInt32(dies), quotient)) ++dies;
  return InSeries(blue, FromInt32(dies));
}

}  // namespace vorwiderstand
