/*
 * Checks the JSON text built from a resistor recommendation and an arrangement plan. Each test
 * puts circuit inputs through Design, which calculates the values once and derives both results
 * from them, and DesignerJson then writes the pair into one object. Expectations are literal text,
 * compared whole or searched for as fragments, so key order, decimals and nulls count as much as
 * the values. The last test ties the two flavours together by stripping the page's own keys and
 * expecting the command line's text.
 */
#include "report/design_json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "report/recommendation_json.h"
#include "tests/support/circuit_inputs.h"

namespace vorwiderstand::report {
namespace {

// The recommendation's and the design's keys, as the command line or the page has them.
std::string DesignerJson(const Recommendation& recommendation, const DesignReport& design,
                         JsonFlavour flavour) {
  Json json = Json::object();
  // The recommendation goes in first: the expected text has "standard" ahead of "plan", and keys
  // come out in the order they were added.
  AppendRecommendationJson(json, recommendation, flavour);
  AppendDesignJson(json, design, flavour);
  return JsonText(json);
}

struct Designed {
  Recommendation recommendation;
  DesignReport design;
};

// The inputs alone decide the calculation. The preset goes only into the report, so a test has to
// choose inputs and preset that suit each other.
Designed Design(const CircuitInputs& in, std::optional<StandardSeries> series,
                std::optional<LedPreset> preset, std::int32_t leds,
                std::optional<std::int32_t> tolerancePercent = std::nullopt) {
  const CircuitValues values = Calculated(in);
  RecommendationRequest request;
  request.series = series;
  // Without a tolerance the request keeps its own default.
  if (tolerancePercent) request.tolerancePercent = FromInt32(*tolerancePercent);
  ArrangementRequest arrangement;
  arrangement.leds = leds;
  // Assigned once series and tolerance are set, so the plan picks its resistors by the same rules
  // as the recommendation.
  arrangement.resistors = request;
  return {Recommend(values, request), {preset, PlanArrangements(values, arrangement)}};
}

// One LED on 5 V: 150 ohms, 20 mA, 0.06 W; 2.0 V * 20 mA = 0.04 W, 40 %.
TEST(DesignerJson, TheCommandLinesKeysInOrder) {
  // 150 ohms is itself an E24 value, so "below" and "above" name the same resistor and the current
  // stays at exactly 20 mA. A single LED allows one arrangement, hence "recommended":0.
  const Designed d = Design({"5", "2.0", "20"}, StandardSeries::E24, kLedPresets[1], 1);
  EXPECT_EQ(
      DesignerJson(d.recommendation, d.design, JsonFlavour::CommandLine),
      R"({"standard":{"series":"E24",)"
      R"("below":{"ohms":"150","bands":["brown","green","brown","gold"],)"
      R"("letter_code":"150R","smd":"151","eia96":"18A","current":"20.00","power":"0.060"},)"
      R"("above":{"ohms":"150","bands":["brown","green","brown","gold"],)"
      R"("letter_code":"150R","smd":"151","eia96":"18A","current":"20.00","power":"0.060"}},)"
      R"("worst_case":null,"rating":"0.125","reason":null,"reason_code":null,)"
      R"("efficiency":{"supply_current":"20.00","led_power":"0.040","resistor_power":"0.060","percent":"40.0"},"warnings":[],)"
      R"("led_model":{"kind":"konstant","temperature_min":"25","temperature_max":"25"},)"
      R"("led":{"name":"rot","typical":"2.0","min":"1.8","max":"2.2"},)"
      R"("plan":{"leds":1,"series":"E24","headroom":"1.0","recommended":0,"reason":null,)"
      R"("reason_code":null,)"
      R"("arrangements":[{"per_string":1,"strings":1,"groups":[{"count":1,"length":1,)"
      R"("exact":"150.00","ohms":"150","bands":["brown","green","brown","gold"],)"
      R"("letter_code":"150R","smd":"151","eia96":"18A","current":"20.00","power":"0.060","rating":"0.125","worst_case":null}],)"
      R"("supply_current":"20.00","led_power":"0.040","resistor_power":"0.060","efficiency":"40.0"}]}})");
}

TEST(DesignerJson, AGroupWithoutAStandardValueIsNullFromOhmsOn) {
  // 7.4 V / 1e-7 mA: 74 gigohms, beyond the decades.
  const Designed d = Design({"9", "1.6", "1e-7"}, std::nullopt, std::nullopt, 1);
  const std::string json = DesignerJson(d.recommendation, d.design, JsonFlavour::CommandLine);
  // The exact resistance needs no standard value and is still given: 7.4 V / 1e-10 A = 74000000000
  // ohms. What depends on a chosen resistor is null, up to the totals of the arrangement, which
  // the fragment therefore includes.
  EXPECT_NE(json.find(R"("groups":[{"count":1,"length":1,"exact":"74000000000.00","ohms":null,)"
                      R"("bands":null,"letter_code":null,"smd":null,"eia96":null,"current":null,)"
                      R"("power":null,"rating":null,)"
                      R"("worst_case":null}],"supply_current":null,"led_power":null,)"
                      R"("resistor_power":null,"efficiency":null}])"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find(R"("reason":"Vorwiderstand über 10 MOhm: kein größerer Normwert",)"
                      R"("reason_code":["above_largest"])"),
            std::string::npos)
      << json;
}

// Each reason's code, in the order of the reasons in the text.
TEST(DesignerJson, ReasonCodesFollowTheirReasons) {
  struct Case {
    const char* name;
    Designed designed;
    // Holds the end of the reason's text together with the codes, so a match also shows that the
    // codes come directly after it.
    std::string_view part;
  };
  // The last two cases share their inputs, 1 V for a 2 V LED: the recommendation and the plan each
  // give a reason of their own. The empty "arrangements" in the last fragment ties that match to
  // the plan.
  const Case cases[] = {
      // 3.4 V over 0.034 ohms: below 0.1 ohm; 3.4 V * 100 A = 340 W.
      {"two reasons of the recommendation",
       Design({"5", "1.6", "1e5"}, StandardSeries::E96, std::nullopt, 1),
       R"(kein üblicher Widerstand","reason_code":["below_smallest","rating_above_largest"],)"},
      {"the LEDs stay dark", Design({"1", "2.0", "20"}, std::nullopt, std::nullopt, 1),
       R"(die LEDs leuchten nicht","reason_code":["leds_stay_dark"],)"},
      {"the plan's own reason", Design({"1", "2.0", "20"}, std::nullopt, std::nullopt, 1),
       R"(keine Anordnung möglich","reason_code":["no_arrangement"],"arrangements":[])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string json =
        DesignerJson(c.designed.recommendation, c.designed.design, JsonFlavour::CommandLine);
    EXPECT_NE(json.find(c.part), std::string::npos) << json;
  }
}

// The page's keys beside the command line's, with the texts the page shows.
TEST(DesignerJson, ThePageHasItsTextsBesideTheCommandLinesKeys) {
  const Designed d = Design({"5", "2.0", "20"}, StandardSeries::E24, std::nullopt, 1);
  const std::string json = DesignerJson(d.recommendation, d.design, JsonFlavour::Page);
  // The fragments run across page keys and shared keys, so they also pin where the page's texts
  // stand among the others.
  for (const std::string_view part : {
           R"("below":{"ohms":"150","bands":["brown","green","brown","gold"],)"
           R"("bands_text":"braun-grün-braun-gold","letter_code":"150R","smd":"151",)"
           R"("eia96":"18A","codes_text":"150R, SMD 151, EIA-96 18A","current":"20.00")",
           R"("plan":{"heading":"1 LED, Normreihe E24, mindestens 1.0 V am Vorwiderstand",)"
           R"("leds":1,)",
           R"("worst_case":null,"line":"1 × (1 LED + 150 Ohm) braun-grün-braun-gold )"
           R"((150R, SMD 151, EIA-96 18A), exakt )"
           R"(150.00 Ohm: 20.00 mA je Strang, 0.060 W, Belastbarkeit 0.125 W"})",
       }) {
    EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
  }
  // With no standard value the page's texts are null too, not empty strings.
  const Designed none = Design({"9", "1.6", "1e-7"}, std::nullopt, std::nullopt, 1);
  EXPECT_NE(DesignerJson(none.recommendation, none.design, JsonFlavour::Page)
                .find(R"("ohms":null,"bands":null,"bands_text":null,"letter_code":null,"smd":null,)"
                      R"("eia96":null,"codes_text":null,"current":null,)"),
            std::string::npos);
}

// Whatever the answer, the page's JSON without its own keys is the command line's.
TEST(DesignerJson, TheFlavoursDifferOnlyByThePagesKeys) {
  // A lambda cannot name itself, so it receives itself as `self`; the recursion also needs the
  // return type spelled out. It works on a copy and leaves the caller's value alone.
  const auto withoutPageKeys = [](Json json, const auto& self) -> Json {
    if (json.is_object()) {
      for (const char* key : {"bands_text", "codes_text", "heading", "line", "warnings_text"}) {
        // Most objects have only some of these keys; erasing an absent one does nothing.
        json.erase(key);
      }
    }
    if (json.is_structured()) {
      // Covers array elements as well as object members, so page keys inside "groups" are reached
      // too.
      for (Json& value : json) value = self(value, self);
    }
    return json;
  };
  // In turn: several LEDs with preset and tolerance, a plain single LED, a resistance beyond the
  // standard values, and a supply that equals the LED voltage and leaves 0 V for the resistor.
  const Designed cases[] = {
      Design({"9", "2.0", "20"}, StandardSeries::E12, kLedPresets[3], 10, 5),
      Design({"5", "2.0", "20"}, StandardSeries::E6, std::nullopt, 1),
      Design({"9", "1.6", "1e-7"}, StandardSeries::E96, std::nullopt, 3),
      Design({"2", "2.0", "20"}, std::nullopt, std::nullopt, 2),
  };
  for (const Designed& d : cases) {
    const std::string line = DesignerJson(d.recommendation, d.design, JsonFlavour::CommandLine);
    const std::string page = DesignerJson(d.recommendation, d.design, JsonFlavour::Page);
    SCOPED_TRACE(line);
    // Without this the next comparison would also hold if both flavours wrote the same text.
    EXPECT_NE(page, line);
    // Parsing keeps the order of the keys, so comparing text checks their order as well as their
    // values.
    EXPECT_EQ(JsonText(withoutPageKeys(Json::parse(page), withoutPageKeys)), line);
  }
}

}  // namespace
}  // namespace vorwiderstand::report
