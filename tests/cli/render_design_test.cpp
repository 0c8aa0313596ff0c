/*
 * Checks the German report and the JSON for LED arrangements against expected output with worked
 * figures. Field texts become values, a planning request turns these into a plan, and the plan is
 * rendered as a table with a line per group of equal strings, or as a reason when no string fits.
 * The JSON tests go through a complete field run and join its record, a recommendation and a
 * design report.
 */
#include "cli/render_design.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cli/render.h"
#include "core/circuit/recommendation.h"
#include "tests/support/circuit_inputs.h"

namespace vorwiderstand::cli {
namespace {

// Only the LED count is set, so the plan runs on the request's defaults, which the expected texts
// show as series E24 and at least 1.0 V across the resistor.
ArrangementPlan Planned(const CircuitInputs& in, std::int32_t leds) {
  ArrangementRequest request;
  request.leds = leds;
  return PlanArrangements(ValuesOf(in), request);
}

// The figures are those of tests/core/circuit/design_model.py (ten 2.0 V LEDs
// at 20 mA on 9 V); the layout is written out by hand.
TEST(RenderPlanText, TableWithTheRecommendedMarkedAndAWiringLinePerGroup) {
  // (9 - 1) / 2 allows four LEDs per string; ten then need three strings, split 4 + 3 + 3, hence
  // two groups under the first arrangement. The currents add up to 19.61 + 2 * 20.00 = 59.61 mA,
  // and 0.397 / (0.397 + 0.140) gives 74.0 %.
  const std::string expected =
      "Anordnung:            10 LED, Normreihe E24, mindestens 1.0 V am Vorwiderstand\n"
      "Vorwiderstände:       je Strang ein eigener; an einem gemeinsamen nähme der Strang mit "
      "der kleinsten Diodenspannung den meisten Strom\n"
      "  Nr  LED je Strang  Stränge  Stromaufnahme  LEDs     Widerstände  Wirkungsgrad\n"
      "* 1   4              3        59.61 mA       0.397 W  0.140 W      74.0 %\n"
      "      1 × (4 LED + 51 Ohm) grün-braun-schwarz-gold, exakt 50.00 Ohm: 19.61 mA je Strang, "
      "0.020 W, Belastbarkeit 0.125 W\n"
      "      2 × (3 LED + 150 Ohm) braun-grün-braun-gold, exakt 150.00 Ohm: 20.00 mA je Strang, "
      "0.060 W, Belastbarkeit 0.125 W\n"
      "  2   3              4        77.04 mA       0.388 W  0.305 W      56.0 %\n"
      "      2 × (3 LED + 150 Ohm) braun-grün-braun-gold, exakt 150.00 Ohm: 20.00 mA je Strang, "
      "0.060 W, Belastbarkeit 0.125 W\n"
      "      2 × (2 LED + 270 Ohm) rot-violett-braun-gold, exakt 250.00 Ohm: 18.52 mA je Strang, "
      "0.093 W, Belastbarkeit 0.25 W\n"
      "  3   2              5        92.59 mA       0.370 W  0.463 W      44.4 %\n"
      "      5 × (2 LED + 270 Ohm) rot-violett-braun-gold, exakt 250.00 Ohm: 18.52 mA je Strang, "
      "0.093 W, Belastbarkeit 0.25 W\n"
      "  4   1              10       194.44 mA      0.389 W  1.361 W      22.2 %\n"
      "      10 × (1 LED + 360 Ohm) orange-blau-braun-gold, exakt 350.00 Ohm: 19.44 mA je Strang, "
      "0.136 W, Belastbarkeit 0.5 W\n"
      "* empfohlen\n";
  EXPECT_EQ(RenderPlanText(Planned({"9", "2.0", "20"}, 10), ReportCaptionWidth()), expected);
}

TEST(RenderPlanText, WorstCaseAndReasonWithoutATable) {
  ArrangementRequest request;
  request.leds = 1;
  // With a tolerance the rating follows the worst case: twice 9 / 142.5 W is 0.126 W, just over
  // 0.125, so 0.25 W is expected where twice the nominal 0.060 W would still fit 0.125 W.
  request.resistors.tolerancePercent = FromInt32(5);
  // 150 ohms at 5 %: 3 / 157.5 and 3 / 142.5 A, 9 / 142.5 W.
  const std::string worst =
      RenderPlanText(PlanArrangements(ValuesOf({"5", "2.0", "20"}), request), ReportCaptionWidth());
  // Searched for rather than compared whole, because only the group line with its worst-case tail
  // matters here; the plan text is streamed so that a failure shows it.
  EXPECT_NE(worst.find("      1 × (1 LED + 150 Ohm) braun-grün-braun-gold, exakt 150.00 Ohm: "
                       "20.00 mA je Strang, 0.060 W, Belastbarkeit 0.25 W; Grenzfälle 19.05 bis "
                       "21.05 mA, höchstens 0.063 W\n"),
            std::string::npos)
      << worst;

  // Two LEDs on 3 V: one each, 50 ohms exactly, 51 from E24: 1 / 51 A, 1 / 51 W,
  // 2 * 2.0 V * 19.61 mA = 0.078 W; 2.0 / 3.0 = 66.7 %.
  EXPECT_EQ(RenderPlanText(Planned({"3", "2.0", "20"}, 2), ReportCaptionWidth()),
            "Anordnung:            2 LED, Normreihe E24, mindestens 1.0 V am Vorwiderstand\n"
            "Vorwiderstände:       je Strang ein eigener; an einem gemeinsamen nähme der Strang "
            "mit der kleinsten Diodenspannung den meisten Strom\n"
            "  Nr  LED je Strang  Stränge  Stromaufnahme  LEDs     Widerstände  Wirkungsgrad\n"
            "* 1   1              2        39.22 mA       0.078 W  0.039 W      66.7 %\n"
            "      2 × (1 LED + 51 Ohm) grün-braun-schwarz-gold, exakt 50.00 Ohm: 19.61 mA je "
            "Strang, 0.020 W, Belastbarkeit 0.125 W\n"
            "* empfohlen\n");

  // 2 V minus one 2.0 V LED leaves nothing for the resistor, let alone 1.0 V, so the plan is empty
  // and the reason takes the place of the table.
  EXPECT_EQ(RenderPlanText(Planned({"2", "2.0", "20"}, 2), ReportCaptionWidth()),
            "Anordnung:            2 LED, Normreihe E24, mindestens 1.0 V am Vorwiderstand\n"
            "Vorwiderstände:       je Strang ein eigener; an einem gemeinsamen nähme der Strang "
            "mit der kleinsten Diodenspannung den meisten Strom\n"
            "Grund Anordnung:      Spannung zu klein für eine LED mit eigenem Vorwiderstand: "
            "keine Anordnung möglich\n");
}

TEST(RenderLedText, TheValuesAndThatTheDataSheetRules) {
  // Relies on ir being the first preset; a new entry before it would break this expectation.
  EXPECT_EQ(RenderLedText(kLedPresets[0], ReportCaptionWidth()),
            "LED-Typ:              ir, typisch 1.3 V, 1.1 bis 1.6 V; Richtwerte für 5-mm-LEDs "
            "bei 20 mA; maßgeblich ist das Datenblatt der LED\n");
}

// One LED on 5 V: 150 ohms, 20 mA, 0.06 W; 2.0 V * 20 mA = 0.04 W, 40 %.
TEST(RenderJson, TheDesignKeysInOrder) {
  // The three fields left unset take 20.0, 1 and 1, yet defaulted stays empty: that list names
  // fields whose text was given but unusable.
  form::PerField<std::optional<std::string>> given{"5", "2.0"};
  const RunRecord record = RunFields(given);
  RecommendationRequest request;
  // (5 - 2.0) V / 20 mA hits 150 ohms exactly, so the same value is expected both below and above.
  request.series = StandardSeries::E24;
  const Recommendation recommendation = Recommend(record.values, request);
  ArrangementRequest arrangement;
  arrangement.leds = 1;
  arrangement.resistors = request;
  // Index 1 must be rot, whose typical 2.0 V matches the forward voltage typed above.
  DesignReport design{kLedPresets[1], PlanArrangements(record.values, arrangement)};
  EXPECT_EQ(
      RenderJson(record, recommendation, design),
      R"({"VOLT":"5.0","V_F":"2.0","I_F":"20.0","D_P":"1","D_R":"1","R_V":"150.0",)"
      R"("WATT":"0.060","notice":false,"error":null,"defaulted":[],)"
      R"("standard":{"series":"E24",)"
      R"("below":{"ohms":"150","bands":["brown","green","brown","gold"],"current":"20.00","power":"0.060"},)"
      R"("above":{"ohms":"150","bands":["brown","green","brown","gold"],"current":"20.00","power":"0.060"}},)"
      R"("worst_case":null,"rating":"0.125","reason":null,)"
      R"("efficiency":{"supply_current":"20.00","led_power":"0.040","resistor_power":"0.060","percent":"40.0"},)"
      R"("led":{"name":"rot","typical":"2.0","min":"1.8","max":"2.2"},)"
      R"("plan":{"leds":1,"series":"E24","headroom":"1.0","recommended":0,"reason":null,)"
      R"("arrangements":[{"per_string":1,"strings":1,"groups":[{"count":1,"length":1,)"
      R"("exact":"150.00","ohms":"150","bands":["brown","green","brown","gold"],)"
      R"("current":"20.00","power":"0.060","rating":"0.125","worst_case":null}],)"
      R"("supply_current":"20.00","led_power":"0.040","resistor_power":"0.060","efficiency":"40.0"}]}})");
}

TEST(RenderJson, AGroupWithoutAStandardValueIsNullFromOhmsOn) {
  // 7.4 V / 1e-7 mA: 74 gigohms, beyond the decades.
  form::PerField<std::optional<std::string>> given{std::nullopt, std::nullopt, "1e-7"};
  const RunRecord record = RunFields(given);
  const Recommendation recommendation = Recommend(record.values, RecommendationRequest{});
  ArrangementRequest arrangement;
  arrangement.leds = 1;
  // No LED preset is chosen here; the report then carries a plan alone.
  DesignReport design{std::nullopt, PlanArrangements(record.values, arrangement)};
  const std::string json = RenderJson(record, recommendation, design);
  // The exact value needs only Ohm's law and stays. Current, power and rating depend on a standard
  // resistor, so they become null, and the supply totals with them.
  EXPECT_NE(json.find(R"("groups":[{"count":1,"length":1,"exact":"74000000000.00","ohms":null,)"
                      R"("bands":null,"current":null,"power":null,"rating":null,)"
                      R"("worst_case":null}],"supply_current":null,"led_power":null,)"
                      R"("resistor_power":null,"efficiency":null}])"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find(R"("reason":"Vorwiderstand über 10 MOhm: kein größerer Normwert")"),
            std::string::npos)
      << json;
}

}  // namespace
}  // namespace vorwiderstand::cli
