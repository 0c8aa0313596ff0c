#include "core/circuit/recommendation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/circuit/circuit_values.h"
#include "tests/support/circuit_inputs.h"
#include "tests/support/parsed_text.h"

namespace vorwiderstand {
namespace {

using Inputs = CircuitInputs;

std::string Describe(const std::optional<StandardChoice>& choice) {
  return choice ? choice->ohms + " " + choice->current + " " + choice->power : "none";
}

// The whole answer on one line, so a case states it in one string.
std::string Describe(const Recommendation& r) {
  std::string text = "standard ";
  text += r.standard ? std::string{StandardSeriesName(r.standard->series)} + " below " +
                           Describe(r.standard->below) + " above " + Describe(r.standard->above)
                     : "none";
  text += " | worst ";
  text += r.worstCase ? r.worstCase->resistanceMin + " " + r.worstCase->resistanceMax + " " +
                            r.worstCase->currentMin + " " + r.worstCase->currentMax + " " +
                            r.worstCase->powerMax
                      : "none";
  text += " | rating " + r.rating.value_or("none");
  text += " | reason " + r.reason.value_or("none");
  return text;
}

RecommendationRequest Series(StandardSeries series) {
  RecommendationRequest request;
  request.series = series;
  return request;
}

TEST(Recommend, WorkedCircuits) {
  RecommendationRequest tolerance5;
  tolerance5.tolerancePercent = FromInt32(5);

  // 12 V, 3 LEDs of 3.1 V: 2.7 V over 135 ohms. Supply 11 to 13 V, LEDs 3.0
  // to 3.2 V, 5 %, E12: the worst case is about 150 ohms (142.5 to 157.5).
  RecommendationRequest everything = Series(StandardSeries::E12);
  everything.supply = Interval{Parsed("11"), Parsed("13")};
  everything.forwardVoltage = Interval{Parsed("3.0"), Parsed("3.2")};
  everything.tolerancePercent = FromInt32(5);

  RecommendationRequest margin4;
  margin4.powerMargin = FromInt32(4);

  RecommendationRequest e12Tolerance = Series(StandardSeries::E12);
  e12Tolerance.tolerancePercent = FromInt32(5);

  const struct {
    const char* name;
    Inputs in;
    RecommendationRequest request;
    std::string expected;
  } cases[] = {
      // 7.4 V: 7.4 / 330 = 22.424 mA, 54.76 / 330 = 0.1659 W; 7.4 / 390 =
      // 18.974 mA, 0.14041 W; 2 * 0.14041 needs 0.5 W.
      {"defaults in E12",
       {},
       Series(StandardSeries::E12),
       "standard E12 below 330 22.42 0.166 above 390 18.97 0.140 | worst none | rating 0.5 | "
       "reason none"},
      // 370 * 0.95 = 351.5, 370 * 1.05 = 388.5; 7.4 / 388.5 = 19.0476 mA,
      // 7.4 / 351.5 = 21.0526 mA, 54.76 / 351.5 = 0.15579 W.
      {"defaults at 5 %",
       {},
       tolerance5,
       "standard none | worst 351.50 388.50 19.05 21.05 0.156 | rating 0.5 | reason none"},
      // 120 ohms: 22.5 mA, 7.29 / 120 = 0.06075 W; 150 ohms: 18 mA, 0.0486 W.
      // Worst: (11 - 9.6) / 157.5 = 8.889 mA, (13 - 9) / 142.5 = 28.070 mA,
      // 16 / 142.5 = 0.11228 W; 2 * 0.11228 needs 0.25 W.
      {"everything asked",
       {"12", "3.1", "20", 1, 3},
       everything,
       "standard E12 below 120 22.50 0.061 above 150 18.00 0.049 | worst 142.50 157.50 8.89 "
       "28.07 0.112 | rating 0.25 | reason none"},
      // 4 * 0.148 = 0.592 W.
      {"margin only", {}, margin4, "standard none | worst none | rating 1 | reason none"},
      // 7.4 V / 1e-7 mA = 74 gigohms: 10 megohms below, nothing above, and
      // neither worst case nor rating without the resistor to buy.
      {"above the decades",
       {"9", "1.6", "1e-7", 1, 1},
       e12Tolerance,
       "standard E12 below 10000000 0.00 0.000 above none | worst none | rating none | reason "
       "Vorwiderstand über 10 MOhm: kein größerer Normwert"},
      // 7.4 V / 100 A = 0.074 ohm: 0.1 ohm above, 74 A and 547.6 W through it.
      {"below the decades",
       {"9", "1.6", "1e5", 1, 1},
       Series(StandardSeries::E12),
       "standard E12 below none above 0.1 74000.00 547.600 | worst none | rating none | reason "
       "Vorwiderstand unter 0.1 Ohm: kein kleinerer Normwert; Belastbarkeit über 10 W nötig: "
       "kein üblicher Widerstand"},
      {"a large power without a series",
       {"230", "1.6", "100", 1, 1},
       RecommendationRequest{},
       "standard none | worst none | rating none | reason Belastbarkeit über 10 W nötig: kein "
       "üblicher Widerstand"},
      // Below the forward voltages the LEDs stay dark; at exactly them nothing
      // would limit their current. Neither needs "no resistor".
      {"supply too small",
       {"3", "1.6", "20", 1, 2},
       everything,
       "standard none | worst none | rating none | reason Spannung zu klein: die LEDs leuchten "
       "nicht"},
      {"supply exactly the forward voltages",
       {"3.2", "1.6", "20", 1, 2},
       everything,
       "standard none | worst none | rating none | reason Spannung gleich der Summe der "
       "Diodenspannungen: die LEDs leuchten ohne Strombegrenzung"},
      {"no LED in series",
       {"9", "1.6", "20", 1, 0},
       everything,
       "standard none | worst none | rating none | reason Anzahl LED kleiner als 1: keine "
       "Empfehlung möglich"},
      {"a negative parallel count",
       {"9", "1.6", "20", -1, 1},
       everything,
       "standard none | worst none | rating none | reason Anzahl LED kleiner als 1: keine "
       "Empfehlung möglich"},
      {"a negative current",
       {"9", "1.6", "-20", 1, 1},
       everything,
       "standard none | worst none | rating none | reason Diodenstrom nicht positiv: keine "
       "Empfehlung möglich"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CircuitValues values = Calculated(c.in);
    EXPECT_EQ(Describe(Recommend(values, c.request)), c.expected);
  }
}

TEST(Recommend, NothingWithoutACalculation) {
  EXPECT_EQ(Describe(Recommend(std::nullopt, Series(StandardSeries::E3))),
            "standard none | worst none | rating none | reason Berechnung fehlgeschlagen: keine "
            "Empfehlung möglich");
}

TEST(Recommend, AFaultInTheWorstCaseBecomesTheReason) {
  RecommendationRequest request = Series(StandardSeries::E12);
  request.supply = Interval{Parsed("9"), Parsed("1e3000")};
  const CircuitValues values = Calculated({});
  EXPECT_EQ(Describe(Recommend(values, request)),
            "standard E12 below 330 22.42 0.166 above 390 18.97 0.140 | worst none | rating none "
            "| reason Grenzfälle nicht berechenbar: Überlauf bei Fließkommaoperation");
}

TEST(Recommend, TheNominalCornerMatchesTheStandardValue) {
  // No spread given beyond a zero tolerance: both corners are the circuit at
  // `above`, so they show its current.
  RecommendationRequest request = Series(StandardSeries::E24);
  request.tolerancePercent = kExtendedZero;
  const CircuitValues values = Calculated({"12", "3.3", "20", 2, 3});  // 52.5 ohms
  const Recommendation r = Recommend(values, request);
  ASSERT_TRUE(r.standard && r.standard->above && r.worstCase);
  EXPECT_EQ(r.standard->above->ohms, "56");
  EXPECT_EQ(r.worstCase->currentMin, r.standard->above->current);
  EXPECT_EQ(r.worstCase->currentMax, r.standard->above->current);
  EXPECT_EQ(r.worstCase->powerMax, r.standard->above->power);
}

std::string Names(const std::vector<BandColour>& bands) {
  std::string text;
  for (const BandColour band : bands) {
    if (!text.empty()) text += ' ';
    text += BandColourName(band);
  }
  return text;
}

std::string Describe(const std::optional<PowerBalanceTexts>& e) {
  return e ? e->supplyCurrent + " " + e->ledPower + " " + e->resistorPower + " " + e->percent
           : "none";
}

// Bands of both neighbours, with the request's tolerance when it has one, and
// the balance of the resistor to buy. Expected balances from
// tests/core/circuit/design_model.py (exact fractions over the stored inputs).
TEST(Recommend, BandsAndEfficiency) {
  RecommendationRequest e24At1 = Series(StandardSeries::E24);
  e24At1.tolerancePercent = FromInt32(1);
  const struct {
    const char* name;
    Inputs in;
    RecommendationRequest request;
    const char* below;
    const char* above;
    const char* efficiency;
  } cases[] = {
      // 330 and 390 ohms from E12 (10 %: silver).
      {"defaults in E12",
       {},
       Series(StandardSeries::E12),
       "orange orange brown silver",
       "orange white brown silver",
       "18.97 0.030 0.140 17.8"},
      // The exact resistor: the window's 20 mA and 0.148 W.
      {"defaults, exact resistor", {}, RecommendationRequest{}, "", "", "20.00 0.032 0.148 17.8"},
      // 52.5 ohms: 51 and 56 with a 1 % band; 2.1 V / 56 ohms = 37.5 mA for both strings.
      {"two strings of three",
       {"12", "3.3", "20", 2, 3},
       e24At1,
       "green brown black brown",
       "green blue black brown",
       "37.50 0.371 0.079 82.5"},
      // 15.6 V / 45 mA = 346.67 ohms: 340 and 348 (three digits, x1, 1 %).
      {"E96",
       {"24", "2.1", "15", 3, 4},
       Series(StandardSeries::E96),
       "orange yellow black black brown",
       "orange yellow grey black brown",
       "44.83 0.377 0.699 35.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CircuitValues values = Calculated(c.in);
    const Recommendation r = Recommend(values, c.request);
    if (c.request.series) {
      ASSERT_TRUE(r.standard && r.standard->below && r.standard->above);
      EXPECT_EQ(Names(r.standard->below->bands), c.below);
      EXPECT_EQ(Names(r.standard->above->bands), c.above);
    }
    EXPECT_EQ(Describe(r.efficiency), c.efficiency);
  }
}

TEST(Recommend, NoEfficiencyWithoutTheResistorToBuy) {
  const CircuitValues values = Calculated({"9", "1.6", "1e-7", 1, 1});  // 74 gigohms
  EXPECT_EQ(Describe(Recommend(values, Series(StandardSeries::E12)).efficiency), "none");
  const CircuitValues dark = Calculated({"3", "1.6", "20", 1, 2});
  EXPECT_EQ(Describe(Recommend(dark, RecommendationRequest{}).efficiency), "none");
}

}  // namespace
}  // namespace vorwiderstand
