/*
 * Checks the LED presets: the table itself, the lookup by name and the conversion of a preset's
 * limits into numbers. A preset keeps its figures as text, so the table is compared as strings,
 * while LedPresetRange is compared with parsed values. The lookup gives an empty optional for an
 * unknown name.
 */
#include "core/circuit/led_preset.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/extended80_images.h"
#include "tests/support/parsed_text.h"

namespace vorwiderstand {
namespace {

// The table of typical values, written out again.
TEST(LedPresets, TheTable) {
  // Each row is name, typical, min and max joined by blanks; the order of the rows is fixed too.
  const char* const rows[] = {
      "ir 1.3 1.1 1.6",   "rot 2.0 1.8 2.2",       "orange 2.0 1.9 2.2",
      "gelb 2.1 1.9 2.4", "gelbgruen 2.2 1.9 2.5", "gruen 3.2 2.8 3.6",
      "blau 3.2 2.8 3.6", "weiss 3.2 2.8 3.6",     "uv 3.4 3.1 3.8",
  };
  ASSERT_EQ(kLedPresets.size(), std::size(rows));
  for (std::size_t i = 0; i < kLedPresets.size(); ++i) {
    const LedPreset& p = kLedPresets[i];
    EXPECT_EQ(std::string{p.name} + " " + std::string{p.typical} + " " + std::string{p.min} + " " +
                  std::string{p.max},
              rows[i]);
  }
}

TEST(LedPresetFromName, AnyCaseAndTheGermanLettersEitherWay) {
  // Only case and the spelling of ü and ß are flexible. A blank at either end, a hyphen or a
  // missing letter gives no preset. "GRÜN" needs case folding beyond ASCII, and a lone 0xFC byte,
  // which is not valid UTF-8, must still count as ü.
  const struct {
    const char* text;
    const char* name;  // "none": not a preset
  } cases[] = {
      {"weiss", "weiss"},
      {"WEISS", "weiss"},
      {"Weiß", "weiss"},
      {"WEI\xE1\xBA\x9E", "weiss"},  // capital sharp s
      {"grün", "gruen"},
      {"GRÜN", "gruen"},
      {"Gruen", "gruen"},
      {"gelbgrün", "gelbgruen"},
      {"GelbGruen", "gelbgruen"},
      {"IR", "ir"},
      {"uv", "uv"},
      {"Rot", "rot"},
      {"orange", "orange"},
      {"blau", "blau"},
      {"gelb", "gelb"},
      {"", "none"},
      {"weis", "none"},
      {"weiss ", "none"},
      {" rot", "none"},
      {"gr\xFCn", "gruen"},  // Latin-1, as a window or the page passes it
      {"red", "none"},
      {"gelb-gruen", "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<LedPreset> preset = LedPresetFromName(c.text);
    EXPECT_EQ(preset ? std::string{preset->name} : "none", c.name);
  }
}

TEST(LedPresetRange, TheEndsAsTheirTextsRead) {
  // Dereferenced without a check, which is valid only while the name is in the table.
  const LedPreset weiss = *LedPresetFromName("weiss");
  const Interval range = LedPresetRange(weiss);
  EXPECT_EQ(range.min, Parsed("2.8"));
  EXPECT_EQ(range.max, Parsed("3.6"));
  // 1.6 is not exact in binary: the nearest Extended80, 3FFF:CCCCCCCCCCCCCCCD.
  EXPECT_EQ(LedPresetRange(*LedPresetFromName("ir")).max, Bits(0x3FFF, 0xCCCCCCCCCCCCCCCD));
}

}  // namespace
}  // namespace vorwiderstand
