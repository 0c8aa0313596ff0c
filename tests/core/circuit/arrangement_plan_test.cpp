/*
 * Checks how a number of LEDs is divided into parallel strings on one supply, each string with its
 * own resistor. The tests go from the even spread over a given number of strings, through the
 * choice of string counts, to the whole plan with its recommendation and its reason. Plans and
 * lists are flattened to text first, so one comparison covers order, rounding and absent parts at
 * once. The tests share only the small helpers that build requests and texts, and no state.
 */
#include "core/circuit/arrangement_plan.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/circuit/german_texts.h"
#include "tests/support/circuit_inputs.h"
#include "tests/support/parsed_text.h"

namespace vorwiderstand {
namespace {

std::string Describe(const std::vector<StringGroup>& groups) {
  std::string text;
  for (const StringGroup& g : groups) {
    if (!text.empty()) text += ", ";
    text += std::to_string(g.count) + " x " + std::to_string(g.length);
  }
  return text;
}

// The longer strings come first, and a group of no strings is left out. For 1000 LEDs over 67
// strings, 1000 / 67 is 14 remainder 62, so 62 strings take 15 LEDs and the other 5 take 14.
TEST(SpreadEvenly, LengthsDifferByAtMostOne) {
  const struct {
    std::int32_t leds;
    std::int32_t strings;
    const char* groups;
  } cases[] = {
      {10, 4, "2 x 3, 2 x 2"}, {10, 5, "5 x 2"},       {7, 1, "1 x 7"},
      {7, 7, "7 x 1"},         {7, 6, "1 x 2, 5 x 1"}, {1000, 67, "62 x 15, 5 x 14"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Describe(SpreadEvenly(c.leds, c.strings)), c.groups)
        << c.leds << " over " << c.strings;
  }
}

std::string Joined(const std::vector<std::int32_t>& counts) {
  std::string text;
  for (const std::int32_t k : counts) {
    if (!text.empty()) text += ' ';
    text += std::to_string(k);
  }
  return text;
}

// A string length s needs leds / s strings, rounded up, for s from longestUsable down to 1;
// repeated counts are dropped and the list stops at six. A mustInclude missing from those six
// takes the last place, as 100 replaces 67, whereas 56 is already there and changes nothing.
TEST(ListedStringCounts, DistinctStringCountsFromTheLongestDown) {
  const struct {
    std::int32_t leds;
    std::int32_t longestUsable;
    std::optional<std::int32_t> mustInclude;
    const char* counts;
  } cases[] = {
      // s = 10 -> 1, 9..5 -> 2, 4 -> 3, 3 -> 4, 2 -> 5, 1 -> 10.
      {10, 10, std::nullopt, "1 2 3 4 5 10"},
      {10, 3, std::nullopt, "4 5 10"},
      {1, 1, std::nullopt, "1"},
      // 1000 / 20 = 50, / 19 -> 53, / 18 -> 56, / 17 -> 59, / 16 -> 63, / 15 -> 67.
      {1000, 20, std::nullopt, "50 53 56 59 63 67"},
      {1000, 20, 100, "50 53 56 59 63 100"},
      {1000, 20, 56, "50 53 56 59 63 67"},
      // s = 12 -> 1, 11..6 -> 2, 5 and 4 -> 3, 3 -> 4, 2 -> 6, 1 -> 12.
      {12, 12, std::nullopt, "1 2 3 4 6 12"},
      // Six reached at s = 3, before s = 1: 20 / 3 -> 7.
      {20, 20, std::nullopt, "1 2 3 4 5 7"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Joined(ListedStringCounts(c.leds, c.longestUsable, c.mustInclude)), c.counts)
        << c.leds << " up to " << c.longestUsable;
  }
}

// The whole plan, one line an arrangement and one a group, in the form the
// model script prints.
std::string Describe(const ArrangementPlan& plan) {
  std::string text = "recommended ";
  // The recommendation is an index into the arrangements, counted from 0. The test asks whether it
  // is present, so index 0 is not mistaken for none.
  text += plan.recommended ? std::to_string(*plan.recommended) : "none";
  text += '\n';
  for (const Arrangement& a : plan.arrangements) {
    // The length shown is that of the longest string, so the product may exceed the LED count: 4x3
    // stands for ten LEDs as 4 + 3 + 3.
    text += std::to_string(a.perString) + "x" + std::to_string(a.strings);
    // These are totals over the strings: mA from the supply, W in the LEDs, W in the resistors,
    // and the LEDs' share in percent. For 4x3 on 9 V, 19.61 + 2 * 20.00 = 59.61 mA draws 0.5365 W,
    // of which the LEDs take 0.3969 W, or 74.0 %.
    if (a.balance) {
      text += " " + a.balance->supplyCurrent + " " + a.balance->ledPower + " " +
              a.balance->resistorPower + " " + a.balance->percent;
    }
    text += '\n';
    for (const PlannedGroup& g : a.groups) {
      text += "  " + std::to_string(g.strings.count) + "*" + std::to_string(g.strings.length) +
              " " + g.exact;
      // What follows on the line describes the circuit with the chosen standard resistor, so
      // without one the line ends here; going on would dereference an empty optional.
      if (!g.resistor) {
        text += " none\n";
        continue;
      }
      // In the expected plans the rating is at least twice the power, using the worst case where
      // there is one: 0.060 W gives 0.125, but 0.105 W with a worst case of 0.137 W gives 0.5
      // instead of 0.25. It is absent when that would exceed 10 W, as for 5.208 W.
      text += " " + g.resistor->ohms + " " + g.resistor->current + " " + g.resistor->power + " " +
              g.rating.value_or("none");
      // The expected plans have this bracket only where the case sets a range or a tolerance, so
      // its absence is checked as well.
      if (g.worstCase) {
        const WorstCaseTexts& w = *g.worstCase;
        text += " [" + w.resistanceMin + " " + w.resistanceMax + " " + w.currentMin + " " +
                w.currentMax + " " + w.powerMax + "]";
      }
      text += '\n';
    }
  }
  return text;
}

// Reads "low:high". Text without a colon would give the same number for both ends, since substr(0,
// npos) takes the whole text and npos + 1 wraps to 0. The pointer must not be null, because
// std::string cannot be built from a null pointer.
Interval Range(const char* text) {
  const std::string s = text;
  const std::size_t colon = s.find(':');
  return Interval{Parsed(s.substr(0, colon)), Parsed(s.substr(colon + 1))};
}

// Expected plans from tests/core/circuit/design_model.py, an exact model in
// fractions that shares nothing with the core.
TEST(PlanArrangements, AgreesWithTheExactModel) {
  // The first group of the first case by hand: four LEDs leave 9 - 8 = 1 V, and 1 V / 20 mA = 50
  // ohms. The next E24 value not below that is 51, which lets 19.61 mA flow and turns 0.020 W into
  // heat. Going up rather than down keeps the current from exceeding the wanted 20 mA.
  const struct {
    const char* name;
    CircuitInputs in;
    std::int32_t leds;
    StandardSeries series;
    // The voltage the longest string must leave over its resistor for the arrangement to be
    // recommended; exactly that much is enough. With 5 V, 2 V LEDs and a headroom of 3, 2x2 leaves
    // 1 V and fails, while 1x4 leaves 3 V and is recommended as index 1. With 230 V and a headroom
    // of 200, ten 3 V LEDs are the limit, so 100 strings take the sixth place.
    const char* headroom;
    // The ends give the extremes of the current through an unchanged resistor: four 2 V LEDs and
    // 200 ohms on 11 V to 13 V carry 3 V / 200 = 15 mA up to 5 V / 200 = 25 mA.
    const char* supplyRange;          // nullptr: none
    const char* forwardVoltageRange;  // nullptr: none
    // Applies both ways to the standard value: 5 % of 220 ohms gives 209 to 231, and the low end
    // yields the highest current and power.
    const char* tolerance;            // nullptr: none
    const char* plan;
  } cases[] = {
      {"ten red LEDs on 9 V",
       {"9", "2.0", "20"},
       10,
       StandardSeries::E24,
       "1.0",
       nullptr,
       nullptr,
       nullptr,
       "recommended 0\n"
       "4x3 59.61 0.397 0.140 74.0\n"
       "  1*4 50.00 51 19.61 0.020 0.125\n"
       "  2*3 150.00 150 20.00 0.060 0.125\n"
       "3x4 77.04 0.388 0.305 56.0\n"
       "  2*3 150.00 150 20.00 0.060 0.125\n"
       "  2*2 250.00 270 18.52 0.093 0.25\n"
       "2x5 92.59 0.370 0.463 44.4\n"
       "  5*2 250.00 270 18.52 0.093 0.25\n"
       "1x10 194.44 0.389 1.361 22.2\n"
       "  10*1 350.00 360 19.44 0.136 0.5\n"},
      {"ten white LEDs on 12 V with the preset's range",
       {"12", "3.2", "20"},
       10,
       StandardSeries::E24,
       "1.0",
       nullptr,
       "2.8:3.6",
       nullptr,
       "recommended 0\n"
       "3x4 77.33 0.623 0.305 67.1\n"
       "  2*3 120.00 120 20.00 0.048 0.25 [120.00 120.00 10.00 30.00 0.108]\n"
       "  2*2 280.00 300 18.67 0.105 0.5 [300.00 300.00 16.00 21.33 0.137]\n"
       "2x5 93.33 0.597 0.523 53.3\n"
       "  5*2 280.00 300 18.67 0.105 0.5 [300.00 300.00 16.00 21.33 0.137]\n"
       "1x10 187.23 0.599 1.648 26.7\n"
       "  10*1 440.00 470 18.72 0.165 0.5 [470.00 470.00 17.87 19.57 0.180]\n"},
      {"24 V, 2.1 V, 15 mA, 30 LEDs in E12 with 5 %",
       {"24", "2.1", "15"},
       30,
       StandardSeries::E12,
       "1.0",
       nullptr,
       nullptr,
       "5",
       "recommended 0\n"
       "10x3 40.91 0.859 0.123 87.5\n"
       "  3*10 200.00 220 13.64 0.041 0.125 [209.00 231.00 12.99 14.35 0.043]\n"
       "8x4 53.07 0.834 0.440 65.5\n"
       "  2*8 480.00 560 12.86 0.093 0.25 [532.00 588.00 12.24 13.53 0.097]\n"
       "  2*7 620.00 680 13.68 0.127 0.5 [646.00 714.00 13.03 14.40 0.134]\n"
       "6x5 69.51 0.876 0.792 52.5\n"
       "  5*6 760.00 820 13.90 0.158 0.5 [779.00 861.00 13.24 14.63 0.167]\n"
       "5x6 81.00 0.851 1.094 43.7\n"
       "  6*5 900.00 1000 13.50 0.182 0.5 [950.00 1050.00 12.86 14.21 0.192]\n"
       "4x8 107.50 0.841 1.739 32.6\n"
       "  6*4 1040.00 1200 13.00 0.203 0.5 [1140.00 1260.00 12.38 13.68 0.213]\n"
       "  2*3 1180.00 1200 14.75 0.261 1 [1140.00 1260.00 14.05 15.53 0.275]\n"
       "3x10 147.50 0.929 2.611 26.2\n"
       "  10*3 1180.00 1200 14.75 0.261 1 [1140.00 1260.00 14.05 15.53 0.275]\n"},
      {"one LED",
       {"5", "2.0", "20"},
       1,
       StandardSeries::E24,
       "1.0",
       nullptr,
       nullptr,
       nullptr,
       "recommended 0\n"
       "1x1 20.00 0.040 0.060 40.0\n"
       "  1*1 150.00 150 20.00 0.060 0.125\n"},
      {"a supply range",
       {"12", "2.0", "20"},
       7,
       StandardSeries::E24,
       "1.0",
       "11:13",
       nullptr,
       nullptr,
       "recommended 0\n"
       "4x2 40.00 0.280 0.200 58.3\n"
       "  1*4 200.00 200 20.00 0.080 0.25 [200.00 200.00 15.00 25.00 0.125]\n"
       "  1*3 300.00 300 20.00 0.120 0.5 [300.00 300.00 16.67 23.33 0.163]\n"
       "3x3 57.21 0.269 0.418 39.2\n"
       "  1*3 300.00 300 20.00 0.120 0.5 [300.00 300.00 16.67 23.33 0.163]\n"
       "  2*2 400.00 430 18.60 0.149 0.5 [430.00 430.00 16.28 20.93 0.188]\n"
       "2x4 75.42 0.262 0.643 29.0\n"
       "  3*2 400.00 430 18.60 0.149 0.5 [430.00 430.00 16.28 20.93 0.188]\n"
       "  1*1 500.00 510 19.61 0.196 0.5 [510.00 510.00 17.65 21.57 0.237]\n"
       "1x7 137.25 0.275 1.373 16.7\n"
       "  7*1 500.00 510 19.61 0.196 0.5 [510.00 510.00 17.65 21.57 0.237]\n"},
      {"48 V, 3.0 V, 350 mA, 100 LEDs, E96",
       {"48", "3.0", "350"},
       100,
       StandardSeries::E96,
       "1.0",
       nullptr,
       nullptr,
       nullptr,
       "recommended 0\n"
       "15x7 2416.98 103.592 12.423 89.3\n"
       "  2*15 8.57 8.66 346.42 1.039 3\n"
       "  5*14 17.14 17.4 344.83 2.069 5\n"
       "13x8 2758.62 103.448 28.966 78.1\n"
       "  4*13 25.71 26.1 344.83 3.103 10\n"
       "  4*12 34.29 34.8 344.83 4.138 10\n"
       "12x9 3122.61 104.080 45.805 69.4\n"
       "  1*12 34.29 34.8 344.83 4.138 10\n"
       "  8*11 42.86 43.2 347.22 5.208 none\n"
       "10x10 3441.68 103.250 61.950 62.5\n"
       "  10*10 51.43 52.3 344.17 6.195 none\n"
       "9x12 4141.44 103.567 95.222 52.1\n"
       "  4*9 60.00 60.4 347.68 7.301 none\n"
       "  8*8 68.57 69.8 343.84 8.252 none\n"
       "8x13 4466.86 103.088 111.321 48.1\n"
       "  9*8 68.57 69.8 343.84 8.252 none\n"
       "  4*7 77.14 78.7 343.07 9.263 none\n"},
      {"the headroom decides",
       {"5", "2.0", "20"},
       4,
       StandardSeries::E24,
       "3",
       nullptr,
       nullptr,
       nullptr,
       "recommended 1\n"
       "2x2 39.22 0.157 0.039 80.0\n"
       "  2*2 50.00 51 19.61 0.020 0.125\n"
       "1x4 80.00 0.160 0.240 40.0\n"
       "  4*1 150.00 150 20.00 0.060 0.125\n"},
      {"no arrangement keeps 3.5 V",
       {"5", "2.0", "20"},
       4,
       StandardSeries::E24,
       "3.5",
       nullptr,
       nullptr,
       nullptr,
       "recommended none\n"
       "2x2 39.22 0.157 0.039 80.0\n"
       "  2*2 50.00 51 19.61 0.020 0.125\n"
       "1x4 80.00 0.160 0.240 40.0\n"
       "  4*1 150.00 150 20.00 0.060 0.125\n"},
      {"no string fits",
       {"3.5", "2.0", "20"},
       4,
       StandardSeries::E24,
       "1.0",
       nullptr,
       "1.8:3.5",
       nullptr,
       "recommended none\n"},
      {"the recommended beyond the first six",
       {"230", "3.0", "20"},
       1000,
       StandardSeries::E24,
       "200",
       nullptr,
       nullptr,
       nullptr,
       "recommended 5\n"
       "72x14 261.45 56.025 4.109 93.2\n"
       "  6*72 700.00 750 18.67 0.261 1\n"
       "  8*71 850.00 910 18.68 0.318 1\n"
       "67x15 293.33 58.660 8.807 86.9\n"
       "  10*67 1450.00 1500 19.33 0.561 2\n"
       "  5*66 1600.00 1600 20.00 0.640 2\n"
       "63x16 309.09 57.938 13.153 81.5\n"
       "  8*63 2050.00 2200 18.64 0.764 2\n"
       "  8*62 2200.00 2200 20.00 0.880 2\n"
       "59x17 330.81 58.386 17.701 76.7\n"
       "  14*59 2650.00 2700 19.63 1.040 3\n"
       "  3*58 2800.00 3000 18.67 1.045 3\n"
       "56x18 345.45 57.564 21.891 72.4\n"
       "  10*56 3100.00 3300 18.79 1.165 3\n"
       "  8*55 3250.00 3300 19.70 1.280 3\n"
       "10x100 2000.00 60.000 400.000 13.0\n"
       "  100*10 10000.00 10000 20.00 4.000 10\n"},
      {"a 1 % tolerance, E192",
       {"9", "1.3", "40"},
       5,
       StandardSeries::E192,
       "1.0",
       nullptr,
       nullptr,
       "1",
       "recommended 0\n"
       "5x1 39.94 0.260 0.100 72.2\n"
       "  1*5 62.50 62.6 39.94 0.100 0.25 [61.97 63.23 39.54 40.34 0.101]\n"
       "3x2 79.53 0.258 0.458 36.1\n"
       "  1*3 127.50 129 39.53 0.202 0.5 [127.71 130.29 39.14 39.93 0.204]\n"
       "  1*2 160.00 160 40.00 0.256 1 [158.40 161.60 39.60 40.40 0.259]\n"
       "2x3 119.90 0.260 0.819 24.1\n"
       "  2*2 160.00 160 40.00 0.256 1 [158.40 161.60 39.60 40.40 0.259]\n"
       "  1*1 192.50 193 39.90 0.307 1 [191.07 194.93 39.50 40.30 0.310]\n"
       "1x5 199.48 0.259 1.536 14.4\n"
       "  5*1 192.50 193 39.90 0.307 1 [191.07 194.93 39.50 40.30 0.310]\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new request for each case keeps a range or tolerance of one case from reaching the next.
    ArrangementRequest request;
    request.leds = c.leds;
    request.headroom = Parsed(c.headroom);
    request.resistors.series = c.series;
    if (c.supplyRange) request.resistors.supply = Range(c.supplyRange);
    if (c.forwardVoltageRange) request.resistors.forwardVoltage = Range(c.forwardVoltageRange);
    if (c.tolerance) request.resistors.tolerancePercent = Parsed(c.tolerance);
    EXPECT_EQ(Describe(PlanArrangements(ValuesOf(c.in), request)), c.plan);
  }
}

ArrangementRequest Leds(std::int32_t leds) {
  ArrangementRequest request;
  request.leds = leds;
  return request;
}

// The three results vary separately: a plan can be empty, can list arrangements without
// recommending one, or can recommend one and still give a reason, as it does for ratings above 10
// W.
TEST(PlanArrangements, SaysWhyItPlansOrRecommendsNothing) {
  ArrangementRequest headroom = Leds(4);
  headroom.headroom = Parsed("3.5");
  // The case using this has a 3.5 V supply, so at the upper end a single LED leaves 0 V, although
  // the nominal 2.0 V would leave 1.5 V.
  ArrangementRequest noneFits = Leds(4);
  noneFits.resistors.forwardVoltage = Interval{Parsed("1.8"), Parsed("3.5")};
  // The ranges carry these numbers because a Real48 ends near 1.7e38. The largest 80-bit value is
  // about 1.19e4932, so doubling 1e4932 for two LEDs already overflows. The planner must answer
  // with an empty plan and the fault's message in the reason.
  ArrangementRequest huge = Leds(2);
  huge.resistors.supply = Interval{Parsed("1e4000"), Parsed("1e4000")};
  huge.resistors.forwardVoltage = Interval{Parsed("1e4932"), Parsed("1e4932")};
  ArrangementRequest e96 = Leds(100);
  e96.resistors.series = StandardSeries::E96;

  const struct {
    const char* name;
    std::optional<CircuitValues> values;
    ArrangementRequest request;
    std::size_t arrangements;
    const char* recommended;  // "none" or the index
    std::string reason;       // empty: none
  } cases[] = {
      {"a commit raised", std::nullopt, Leds(10), 0, "none", std::string{kReasonNoCalculation}},
      {"no LED", ValuesOf({}), Leds(0), 0, "none", std::string{kReasonLedCountOutOfRange}},
      {"1001 LEDs", ValuesOf({}), Leds(1001), 0, "none", std::string{kReasonLedCountOutOfRange}},
      // Five LEDs of the stored 1.6 V, which lies a hair above 1.6, leave a
      // hair under 1 V on 9 V: four per string is recommended.
      {"1000 LEDs", ValuesOf({}), Leds(1000), 5, "1", ""},
      {"no current", ValuesOf({"9", "1.6", "0"}), Leds(3), 0, "none",
       std::string{kReasonCurrentNotPositive}},
      {"the supply equals one LED", ValuesOf({"2", "2", "20"}), Leds(3), 0, "none",
       std::string{kReasonNoArrangement}},
      {"no string fits in the worst case", ValuesOf({"3.5", "2.0", "20"}), noneFits, 0, "none",
       std::string{kReasonNoArrangement}},
      {"no arrangement keeps 3.5 V", ValuesOf({"5", "2.0", "20"}), headroom, 2, "none",
       NoHeadroomReason("3.5")},
      {"ratings above 10 W", ValuesOf({"48", "3.0", "350"}), e96, 6, "0",
       std::string{kReasonRatingAboveLargest}},
      {"a tiny current: above 10 megohms", ValuesOf({"9", "1.6", "1e-7"}), Leds(1), 1, "0",
       std::string{kReasonAboveLargest}},
      {"a fault", ValuesOf({}), huge, 0, "none",
       std::string{kReasonPlanFault} + std::string{FaultMessage(MathErrorKind::EOverflow)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ArrangementPlan plan = PlanArrangements(c.values, c.request);
    EXPECT_EQ(plan.arrangements.size(), c.arrangements);
    EXPECT_EQ(plan.recommended ? std::to_string(*plan.recommended) : "none", c.recommended);
    EXPECT_EQ(plan.reason.value_or(""), c.reason);
  }
}

TEST(PlanArrangements, TheRequestAsShown) {
  ArrangementRequest request = Leds(7);
  // 0.75 is exact in binary and therefore a true half, which one decimal shows rounded away from
  // zero as 0.8.
  request.headroom = Parsed("0.75");
  const ArrangementPlan plan = PlanArrangements(ValuesOf({}), request);
  EXPECT_EQ(plan.leds, 7);
  EXPECT_EQ(plan.series, StandardSeries::E24);  // when none is asked for
  EXPECT_EQ(plan.headroom, "0.8");
}

// The planner's resistor for one string is the window's for D_P 1: the same
// exact value and the same standard value, current and bands as the
// recommendation shows.
TEST(PlanArrangements, OneStringIsTheWindowsCircuit) {
  ArrangementRequest request = Leds(3);
  request.resistors.series = StandardSeries::E12;
  // Three LEDs leave 12 - 9.3 = 2.7 V, and 2.7 V / 20 mA = 135 ohms. The next E12 value is 150, at
  // which 18 mA flow.
  const CircuitValues values = ValuesOf({"12", "3.1", "20", 1, 3});
  const ArrangementPlan plan = PlanArrangements(values, request);
  // Calling front() on an empty vector is undefined, so the test must stop here if nothing was
  // planned. Arrangements start with the longest strings, and a fourth LED would need 12.4 V, so
  // the front one is a single string of three.
  ASSERT_FALSE(plan.arrangements.empty());
  const PlannedGroup& group = plan.arrangements.front().groups.front();
  EXPECT_EQ(group.strings, (StringGroup{1, 3}));
  EXPECT_EQ(group.exact, "135.00");
  ASSERT_TRUE(group.resistor);
  EXPECT_EQ(group.resistor->ohms, "150");
  EXPECT_EQ(group.resistor->current, "18.00");
  // Brown for 1, green for 5 and brown for times ten read as 150 ohms; silver marks the 10 %
  // tolerance that goes with E12.
  EXPECT_EQ(group.resistor->bands,
            (std::vector<BandColour>{BandColour::Brown, BandColour::Green, BandColour::Brown,
                                     BandColour::Silver}));
}

}  // namespace
}  // namespace vorwiderstand
