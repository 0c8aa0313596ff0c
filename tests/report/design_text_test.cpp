/*
 * Pins the German text that RenderPlanText, RenderLedText and GroupLine produce, character by
 * character in nearly all cases. The plan tests send circuit inputs through ValuesOf and
 * PlanArrangements before rendering, so a change in the planning figures breaks them as well as a
 * change in layout. The GroupLine test skips planning and fills a PlannedGroup by hand, then
 * empties its optional parts step by step, so the order of its blocks matters.
 */
#include "report/design_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "report/group_line.h"
#include "tests/support/circuit_inputs.h"

namespace vorwiderstand::report {
namespace {

// The command line's caption width: "Vorwiderstand in Ohm".
constexpr std::size_t kWidth = 20;

// Sets only the LED count, so series, headroom and tolerance stay at the request's defaults, which
// the expected texts show as E24, 1.0 V and no worst case. ValuesOf is enough here: planning
// starts from the input quantities, without a prior Calculate.
ArrangementPlan Planned(const CircuitInputs& in, std::int32_t leds) {
  ArrangementRequest request;
  request.leds = leds;
  return PlanArrangements(ValuesOf(in), request);
}

// The figures are those of tests/core/circuit/design_model.py (ten 2.0 V LEDs
// at 20 mA on 9 V); the layout is written out by hand.
TEST(RenderPlanText, TableWithTheRecommendedMarkedAndAWiringLinePerGroup) {
  // First row: four LEDs take 8 V of 9 V, and the 1 V left just meets the minimum. Ten LEDs then
  // need three strings, split 4 + 3 + 3. 1 V / 20 mA = 50 ohms becomes 51, so the total is 19.61 +
  // 2 * 20.00 = 59.61 mA. Each rating is at least twice the dissipation: 0.060 W gets 0.125 W,
  // 0.093 W gets 0.25 W and 0.136 W gets 0.5 W.
  const std::string expected =
      "Anordnung:            10 LED, Normreihe E24, mindestens 1.0 V am Vorwiderstand\n"
      "Vorwiderstände:       je Strang ein eigener; an einem gemeinsamen nähme der Strang mit "
      "der kleinsten Diodenspannung den meisten Strom\n"
      "  Nr  LED je Strang  Stränge  Stromaufnahme  Leistung LEDs  Leistung Widerstände  "
      "Wirkungsgrad\n"
      "* 1   4              3        59.61 mA       0.397 W        0.140 W               74.0 %\n"
      "      1 × (4 LED + 51 Ohm) grün-braun-schwarz-gold (51R, SMD 510), exakt 50.00 Ohm: 19.61 "
      "mA je Strang, "
      "0.020 W, Belastbarkeit 0.125 W\n"
      "      2 × (3 LED + 150 Ohm) braun-grün-braun-gold (150R, SMD 151, EIA-96 18A), exakt 150.00 "
      "Ohm: 20.00 mA je Strang, "
      "0.060 W, Belastbarkeit 0.125 W\n"
      "  2   3              4        77.04 mA       0.388 W        0.305 W               56.0 %\n"
      "      2 × (3 LED + 150 Ohm) braun-grün-braun-gold (150R, SMD 151, EIA-96 18A), exakt 150.00 "
      "Ohm: 20.00 mA je Strang, "
      "0.060 W, Belastbarkeit 0.125 W\n"
      "      2 × (2 LED + 270 Ohm) rot-violett-braun-gold (270R, SMD 271), exakt 250.00 Ohm: 18.52 "
      "mA je Strang, "
      "0.093 W, Belastbarkeit 0.25 W\n"
      "  3   2              5        92.59 mA       0.370 W        0.463 W               44.4 %\n"
      "      5 × (2 LED + 270 Ohm) rot-violett-braun-gold (270R, SMD 271), exakt 250.00 Ohm: 18.52 "
      "mA je Strang, "
      "0.093 W, Belastbarkeit 0.25 W\n"
      "  4   1              10       194.44 mA      0.389 W        1.361 W               22.2 %\n"
      "      10 × (1 LED + 360 Ohm) orange-blau-braun-gold (360R, SMD 361), exakt 350.00 Ohm: "
      "19.44 mA je Strang, "
      "0.136 W, Belastbarkeit 0.5 W\n"
      "* empfohlen\n";
  // Width 20 plus the colon and a blank starts the header texts at column 23, counted in
  // characters, so the umlaut in "Vorwiderstände" takes one column.
  EXPECT_EQ(RenderPlanText(Planned({"9", "2.0", "20"}, 10), kWidth), expected);
}

TEST(RenderPlanText, WorstCaseAndReasonWithoutATable) {
  // Built by hand because Planned has no way to pass a tolerance, and the worst-case part of the
  // line appears only with one.
  ArrangementRequest request;
  request.leds = 1;
  request.resistors.tolerancePercent = FromInt32(5);
  // 150 ohms at 5 %: 3 / 157.5 and 3 / 142.5 A, 9 / 142.5 W.
  const std::string worst =
      RenderPlanText(PlanArrangements(ValuesOf({"5", "2.0", "20"}), request), kWidth);
  // Only the wiring line is searched for, so the table around it may change. The rating follows
  // the worst case: 2 * 0.063 W is just over 0.125 W, hence 0.25 W, while the same 0.060 W without
  // a tolerance gets 0.125 W in the table above.
  EXPECT_NE(worst.find("      1 × (1 LED + 150 Ohm) braun-grün-braun-gold (150R, SMD 151, EIA-96 "
                       "18A), exakt 150.00 Ohm: "
                       "20.00 mA je Strang, 0.060 W, Belastbarkeit 0.25 W; Grenzfälle 19.05 bis "
                       "21.05 mA, höchstens 0.063 W\n"),
            std::string::npos)
      << worst;

  // Two LEDs on 3 V: one each, 50 ohms exactly, 51 from E24: 1 / 51 A, 1 / 51 W,
  // 2 * 2.0 V * 19.61 mA = 0.078 W; 2.0 / 3.0 = 66.7 %.
  EXPECT_EQ(
      RenderPlanText(Planned({"3", "2.0", "20"}, 2), kWidth),
      "Anordnung:            2 LED, Normreihe E24, mindestens 1.0 V am Vorwiderstand\n"
      "Vorwiderstände:       je Strang ein eigener; an einem gemeinsamen nähme der Strang "
      "mit der kleinsten Diodenspannung den meisten Strom\n"
      "  Nr  LED je Strang  Stränge  Stromaufnahme  Leistung LEDs  Leistung Widerstände  "
      "Wirkungsgrad\n"
      "* 1   1              2        39.22 mA       0.078 W        0.039 W               66.7 %\n"
      "      2 × (1 LED + 51 Ohm) grün-braun-schwarz-gold (51R, SMD 510), exakt 50.00 Ohm: "
      "19.61 mA je "
      "Strang, 0.020 W, Belastbarkeit 0.125 W\n"
      "* empfohlen\n");

  // The LED takes the whole 2 V, leaving nothing for the 1.0 V headroom. The two header lines
  // stay, but the reason replaces the table and its closing legend.
  EXPECT_EQ(RenderPlanText(Planned({"2", "2.0", "20"}, 2), kWidth),
            "Anordnung:            2 LED, Normreihe E24, mindestens 1.0 V am Vorwiderstand\n"
            "Vorwiderstände:       je Strang ein eigener; an einem gemeinsamen nähme der Strang "
            "mit der kleinsten Diodenspannung den meisten Strom\n"
            "Grund Anordnung:      Spannung zu klein für eine LED mit eigenem Vorwiderstand: "
            "keine Anordnung möglich\n");
}

// Index 0 ties the expected name and voltages to the order of kLedPresets; another entry in first
// place fails this test.
TEST(RenderLedText, TheValuesAndThatTheDataSheetRules) {
  EXPECT_EQ(RenderLedText(kLedPresets[0], kWidth),
            "LED-Typ:              ir, typisch 1.3 V, 1.1 bis 1.6 V; Richtwerte für 5-mm-LEDs "
            "bei 20 mA; maßgeblich ist das Datenblatt der LED\n");
}

// The line the page shows is the command line's without the indent; a group
// without a standard value stops after the exact value.
TEST(GroupLine, OneGroupWithAndWithoutAStandardValue) {
  // The strings pair is the number of strings, then the LEDs in each. StandardValue counts
  // thousandths of an ohm, so 150 ohms is 150'000 and must agree with the ohms text.
  PlannedGroup group;
  group.strings = {2, 3};
  group.exact = "135.00";
  group.resistor = StandardChoice{};
  group.resistor->ohms = "150";
  group.resistor->value = StandardValue{150'000};
  group.resistor->current = "18.00";
  group.resistor->power = "0.049";
  group.resistor->bands = {BandColour::Brown, BandColour::Green, BandColour::Brown,
                           BandColour::Gold};
  group.rating = "0.125";
  // The two resistances, 135 ohms less and plus 5 %, do not appear in the line; the two currents
  // and the power do.
  group.worstCase = WorstCaseTexts{"128.25", "141.75", "10.16", "26.67", "0.101"};
  // 150 is the 18th value of E96: EIA-96 "18A".
  EXPECT_EQ(GroupLine(group, StandardSeries::E12),
            "2 × (3 LED + 150 Ohm) braun-grün-braun-gold (150R, SMD 151, EIA-96 18A), exakt "
            "135.00 Ohm: 18.00 mA je Strang, "
            "0.049 W, Belastbarkeit 0.125 W; Grenzfälle 10.16 bis 26.67 mA, höchstens 0.101 W");
  // Each absent part is treated differently: a missing rating keeps its caption and reads "keine
  // Angabe", a missing worst case drops its whole clause, and empty bands vanish while the codes
  // stay.
  group.rating.reset();
  group.worstCase.reset();
  group.resistor->bands.clear();
  EXPECT_EQ(GroupLine(group, StandardSeries::E12),
            "2 × (3 LED + 150 Ohm) (150R, SMD 151, EIA-96 18A), exakt 135.00 Ohm: 18.00 mA je "
            "Strang, 0.049 W, "
            "Belastbarkeit keine Angabe");
  // Without a resistor there is no current or power to show, so even the rating's caption goes and
  // "keine Angabe" stands in the resistor's place.
  group.resistor.reset();
  EXPECT_EQ(GroupLine(group, StandardSeries::E12), "2 × (3 LED + keine Angabe), exakt 135.00 Ohm");
}

}  // namespace
}  // namespace vorwiderstand::report
