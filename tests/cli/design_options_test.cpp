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
  EXPECT_EQ(ReadLedOption("Weiß").value->name, "weiss");
  EXPECT_EQ(ReadLedOption("GRÜN").value->name, "gruen");
  const OptionReading<LedPreset> bad = ReadLedOption("lila");
  EXPECT_FALSE(bad.value);
  EXPECT_EQ(bad.problem,
            "\"lila\" is not one of ir, rot, orange, gelb, gelbgruen, gruen, blau, weiss, uv");
}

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

TEST(WithDesign, ARequestWithThePresetsRange) {
  DesignTexts none;
  EXPECT_FALSE(WithDesign(std::nullopt, none));

  DesignTexts weiss;
  weiss.led = "weiss";
  const std::optional<RecommendationRequest> request = WithDesign(std::nullopt, weiss);
  ASSERT_TRUE(request && request->forwardVoltage);
  EXPECT_EQ(request->forwardVoltage->min, Parsed("2.8"));
  EXPECT_EQ(request->forwardVoltage->max, Parsed("3.6"));
  EXPECT_FALSE(request->series);

  // A range given by the person wins over the preset's.
  RecommendationRequest own;
  own.forwardVoltage = Interval{Parsed("3"), Parsed("3.1")};
  EXPECT_EQ(WithDesign(own, weiss)->forwardVoltage->max, Parsed("3.1"));

  DesignTexts leds;
  leds.leds = "10";
  const std::optional<RecommendationRequest> plain = WithDesign(std::nullopt, leds);
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->WorstCaseAsked());
}

TEST(ArrangementFrom, CountHeadroomAndTheResistorsRequest) {
  RecommendationRequest request;
  request.series = StandardSeries::E96;
  DesignTexts texts;
  EXPECT_FALSE(ArrangementFrom(texts, request));
  texts.leds = "12";
  const std::optional<ArrangementRequest> defaults = ArrangementFrom(texts, request);
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->leds, 12);
  EXPECT_EQ(defaults->headroom, kExtendedOne);
  EXPECT_EQ(defaults->resistors.series, StandardSeries::E96);
  texts.headroom = "2.5";
  EXPECT_EQ(ArrangementFrom(texts, request)->headroom, Parsed("2.5"));
}

}  // namespace
}  // namespace vorwiderstand::cli
