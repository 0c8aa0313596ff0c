/*
 * Checks how the texts of the LED, count and headroom options are read: each reading carries
 * either a value or a problem, and the exact wording of the problem is part of what is tested.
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

TEST(ReadLedOption, PresetNamesElseTheList) {
  // Case and spelling are both folded: "Weiß" finds "weiss" and "GRÜN" finds "gruen", the umlaut
  // in capitals included.
  EXPECT_EQ(ReadLedOption("Weiß").value->name, "weiss");
  EXPECT_EQ(ReadLedOption("GRÜN").value->name, "gruen");
  const OptionReading<LedPreset> bad = ReadLedOption("lila");
  EXPECT_FALSE(bad.value);
  EXPECT_EQ(bad.problem,
            "\"lila\" is not one of ir, rot, orange, gelb, gelbgruen, gruen, blau, weiss, uv");
}

TEST(ReadLedsOption, WholeNumbersFromOneToAThousand) {
  // Notation does not matter, only the value: "1e3" is 1000. 1e40 would not fit the 32-bit count,
  // yet has to be reported as out of range, while 1e6000 is too large to be read at all.
  const struct {
    std::string_view text;
    std::string expected;  // the count, or the problem
  } cases[] = {
      {"1", "1"},
      {"10", "10"},
      {"1000", "1000"},
      {"10.0", "10"},
      {"1e3", "1000"},
      {"0", "0 is not between 1 and 1000"},
      {"1001", "1001 is not between 1 and 1000"},
      {"-5", "-5 is not between 1 and 1000"},
      {"1e40", "1e40 is not between 1 and 1000"},
      {"2.5", "2.5 is not a whole number"},
      {"999.9", "999.9 is not a whole number"},
      {"zehn", "\"zehn\" is not a number"},
      {"", "\"\" is not a number"},
      {"1e6000", "1e6000 is too large"},
  };
  for (const auto& c : cases) {
    const OptionReading<std::int32_t> reading = ReadLedsOption(c.text);
    // One column serves both outcomes, so a text accepted by mistake fails with its count shown
    // against the expected problem.
    EXPECT_EQ(reading.value ? std::to_string(*reading.value) : reading.problem, c.expected)
        << '"' << c.text << '"';
  }
}

TEST(ReadHeadroomOption, VoltsNotNegative) {
  EXPECT_EQ(ReadHeadroomOption("1.5").value, Parsed("1.5"));
  EXPECT_EQ(ReadHeadroomOption("0").value, kExtendedZero);
  EXPECT_EQ(ReadHeadroomOption("-1").problem, "-1 is negative");
  EXPECT_EQ(ReadHeadroomOption("1 V").problem, "\"1 V\" is not a number");
}

}  // namespace
}  // namespace vorwiderstand::cli
