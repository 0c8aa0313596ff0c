#include "core/circuit/group_words.h"

#include <gtest/gtest.h>

#include <string>

namespace vorwiderstand {
namespace {

// The count before the sign, the length inside, the resistor's words as given, and nothing
// after the parenthesis: what follows it is each caller's own.
TEST(GroupWords, CountLengthAndResistorInTheirPlaces) {
  const struct {
    StringGroup strings;
    const char* resistor;
    const char* expected;
  } cases[] = {
      {{2, 3}, "150 Ohm", "2 × (3 LED + 150 Ohm)"},
      {{1, 1}, "keine Angabe", "1 × (1 LED + keine Angabe)"},
      {{10, 25},
       "360 Ohm (E24) orange-blau-braun-gold",
       "10 × (25 LED + 360 Ohm (E24) orange-blau-braun-gold)"},
      {{1000, 1}, "exakt 74000000000.00 Ohm", "1000 × (1 LED + exakt 74000000000.00 Ohm)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GroupWords(c.strings, c.resistor), c.expected) << c.expected;
  }
}

// The times sign is U+00D7 in UTF-8, not the letter x.
TEST(GroupWords, TimesSignInUtf8) {
  EXPECT_EQ(GroupWords({2, 3}, "150 Ohm"), "2 \xC3\x97 (3 LED + 150 Ohm)");
}

}  // namespace
}  // namespace vorwiderstand
