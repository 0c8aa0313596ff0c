#include "core/circuit/led_preset.h"

#include <string>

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

namespace {

// The German letters in UTF-8, both cases, and how the preset names spell them.
struct Spelling {
  std::string_view utf8;
  std::string_view ascii;
};

constexpr std::array<Spelling, 4> kSpellings = {{
    {"\xC3\xBC", "ue"},      // ü
    {"\xC3\x9C", "ue"},      // Ü
    {"\xC3\x9F", "ss"},      // ß
    {"\xE1\xBA\x9E", "ss"},  // ẞ
}};

// Lower-case ASCII with the German letters spelt out; other bytes stay.
std::string Folded(std::string_view name) {
  std::string folded;
  while (!name.empty()) {
    bool spelt = false;
    for (const Spelling& spelling : kSpellings) {
      if (name.starts_with(spelling.utf8)) {
        folded += spelling.ascii;
        name.remove_prefix(spelling.utf8.size());
        spelt = true;
        break;
      }
    }
    if (spelt) continue;
    const char c = name.front();
    folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    name.remove_prefix(1);
  }
  return folded;
}

}  // namespace

std::optional<LedPreset> LedPresetFromName(std::string_view name) {
  const std::string folded = Folded(name);
  for (const LedPreset& preset : kLedPresets) {
    if (folded == preset.name) return preset;
  }
  return std::nullopt;
}

Interval LedPresetRange(const LedPreset& preset) {
  // Short decimal texts: neither reading can overflow.
  return Interval{ParseNumber(preset.min).value, ParseNumber(preset.max).value};
}

}  // namespace vorwiderstand
