#include "core/circuit/range_words.h"

#include <gtest/gtest.h>

namespace vorwiderstand {
namespace {

// Both ends as given, the unit once after the upper one; equal ends are still a range.
TEST(RangeWords, EndsAsGivenUnitOnceAtTheEnd) {
  const struct {
    const char* low;
    const char* high;
    const char* unit;
    const char* expected;
  } cases[] = {
      {"10.16", "26.67", "mA", "10.16 bis 26.67 mA"},
      {"2.9", "3.3", "V", "2.9 bis 3.3 V"},
      {"-20", "60", "°C", "-20 bis 60 °C"},
      {"25", "25", "°C", "25 bis 25 °C"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RangeWords(c.low, c.high, c.unit), c.expected) << c.expected;
  }
}

}  // namespace
}  // namespace vorwiderstand
