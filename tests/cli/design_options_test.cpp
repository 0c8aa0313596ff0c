/*
 * Pins down how typed design options become either a value or a German problem text. Refused
 * inputs are compared with the exact wording, so a reworded message fails here just as a moved
 * limit does.
 */
#include "cli/design_options.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/parsed_text.h"

namespace vorwiderstand::cli {
namespace {

// Upper case, ß and umlauts are folded before the lookup: "GRÜN" finds the preset named "gruen".
TEST(ReadLedOption, PresetNamesElseTheList) {
  EXPECT_EQ(ReadLedOption("Weiß").value->name, "weiss");
  EXPECT_EQ(ReadLedOption("GRÜN").value->name, "gruen");
  const OptionReading<LedPreset> bad = ReadLedOption("lila");
  EXPECT_FALSE(bad.value);
  EXPECT_EQ(
      bad.problem,
      "\"lila\" ist keine der Farben ir, rot, orange, gelb, gelbgruen, gruen, blau, weiss, uv");
}

// The value counts, not the spelling, so "10.0" and "1e3" pass as 10 and 1000. 1e40 must be
// refused by the range before it could reach the 32-bit result, while 1e6000 already fails as a
// number.
TEST(ReadLedsOption, WholeNumbersFromOneToAThousand) {
  const struct {
    std::string_view text;
    std::string expected;  // the count, or the problem
  } cases[] = {
      {"1", "1"},
      {"10", "10"},
      {"1000", "1000"},
      {"10.0", "10"},
      {"1e3", "1000"},
      {"0", "0 liegt nicht zwischen 1 und 1000"},
      {"1001", "1001 liegt nicht zwischen 1 und 1000"},
      {"-5", "-5 liegt nicht zwischen 1 und 1000"},
      {"1e40", "1e40 liegt nicht zwischen 1 und 1000"},
      {"2.5", "2.5 ist keine ganze Zahl"},
      {"999.9", "999.9 ist keine ganze Zahl"},
      {"zehn", "\"zehn\" ist keine Zahl"},
      {"", "\"\" ist keine Zahl"},
      {"1e6000", "1e6000 ist zu groß"},
  };
  for (const auto& c : cases) {
    const OptionReading<std::int32_t> reading = ReadLedsOption(c.text);
    EXPECT_EQ(reading.value ? std::to_string(*reading.value) : reading.problem, c.expected)
        << '"' << c.text << '"';
  }
}

// Zero is the lowest headroom accepted, and a unit after the number makes the whole text
// unreadable.
TEST(ReadHeadroomOption, VoltsNotNegative) {
  EXPECT_EQ(ReadHeadroomOption("1.5").value, Parsed("1.5"));
  EXPECT_EQ(ReadHeadroomOption("0").value, kExtendedZero);
  EXPECT_EQ(ReadHeadroomOption("-1").problem, "-1 ist negativ");
  EXPECT_EQ(ReadHeadroomOption("1 V").problem, "\"1 V\" ist keine Zahl");
}

}  // namespace
}  // namespace vorwiderstand::cli
