/*
 * Keeps the table of LED colours with their voltages as decimal texts, finds an entry by folding
 * the caller's name and comparing it with the stored spellings, and turns an entry's two end texts
 * into an Interval.
 */
#include "core/circuit/led_preset.h"

#include <string>

#include "core/circuit/folded_name.h"
#include "core/number/parse_number.h"

namespace vorwiderstand {

const std::array<LedPreset, 9> kLedPresets = {{
    {"ir", "1.3", "1.1", "1.6"},
    {"rot", "2.0", "1.8", "2.2"},
    {"orange", "2.0", "1.9", "2.2"},
    {"gelb", "2.1", "1.9", "2.4"},
    {"gelbgruen", "2.2", "1.9", "2.5"},
    {"gruen", "3.2", "2.8", "3.6"},
    {"blau", "3.2", "2.8", "3.6"},
    {"weiss", "3.2", "2.8", "3.6"},
    {"uv", "3.4", "3.1", "3.8"},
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
