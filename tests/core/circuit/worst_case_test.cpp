#include "core/circuit/worst_case.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "core/circuit/resistor_load.h"
#include "core/number/extended80.h"
#include "core/number/math_error.h"
#include "tests/support/extended80_images.h"
#include "tests/support/parsed_text.h"

namespace vorwiderstand {
namespace {

void ExpectClose(Extended80 actual, double expected) {
  EXPECT_NEAR(ApproximateDouble(actual), expected, std::abs(expected) * 1e-15 + 1e-300)
      << Describe(actual);
}

TEST(ResistorLoad, CurrentPerLedAndPower) {
  // 7.4 V over 390 ohms: 18.974358... mA in one string, half that in each of two.
  ExpectClose(CurrentPerLed(Parsed("7.4"), FromInt32(390), 1), 7400.0 / 390);
  ExpectClose(CurrentPerLed(Parsed("7.4"), FromInt32(390), 2), 3700.0 / 390);
  // 54.76 / 390 = 0.14041025641...
  ExpectClose(ResistorPower(Parsed("7.4"), FromInt32(390)), 54.76 / 390);
  EXPECT_THROW(CurrentPerLed(Parsed("7.4"), kExtendedZero, 1), EMathError);
}

struct Case {
  const char* name;
  WorstCaseCircuit circuit;
  double resistanceMin, resistanceMax, currentMin, currentMax, powerMax;
};

Interval Range(std::string_view min, std::string_view max) {
  return Interval{Parsed(min), Parsed(max)};
}

TEST(ComputeWorstCase, CornersWorkedOutByHand) {
  const Case cases[] = {
      // 12 V +-1 V, 3 LEDs of 3.0 to 3.2 V, 100 ohms at 5 %:
      // lowest (11 - 3 * 3.2) / 105 * 1000, highest (13 - 3 * 3.0) / 95 * 1000,
      // power 4 * 4 / 95.
      {"the small circuit",
       {Range("11", "13"), Range("3.0", "3.2"), 1, 3, FromInt32(100), Parsed("5")},
       95,
       105,
       1400.0 / 105,
       4000.0 / 95,
       16.0 / 95},
      // Two strings share the current; the resistor's power is the same.
      {"two strings",
       {Range("11", "13"), Range("3.0", "3.2"), 2, 3, FromInt32(100), Parsed("5")},
       95,
       105,
       700.0 / 105,
       2000.0 / 95,
       16.0 / 95},
      // No spread at all: both corners are the nominal circuit, 7.4 V over 370 ohms.
      {"nominal only",
       {Range("9", "9"), Range("1.6", "1.6"), 1, 1, FromInt32(370), kExtendedZero},
       370,
       370,
       7400.0 / 370,
       7400.0 / 370,
       54.76 / 370},
      // At 5 V two 2.6 V LEDs need more than the supply: no current at the low corner.
      {"low corner below the forward voltages",
       {Range("5", "6"), Range("2.0", "2.6"), 1, 2, FromInt32(47), Parsed("1")},
       46.53,
       47.47,
       0,
       2000.0 / 46.53,
       4.0 / 46.53},
      // The LEDs never light: no current and no power anywhere.
      {"no corner conducts",
       {Range("3", "3.2"), Range("3.3", "3.4"), 1, 1, FromInt32(10), Parsed("10")},
       9,
       11,
       0,
       0,
       0},
      // A supply exactly equal to the forward voltage gives 0, not a division.
      {"exactly the forward voltage",
       {Range("3", "4"), Range("1.5", "1.5"), 1, 2, FromInt32(100), kExtendedZero},
       100,
       100,
       0,
       10,
       0.01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WorstCase worst = ComputeWorstCase(c.circuit);
    ExpectClose(worst.resistanceMin, c.resistanceMin);
    ExpectClose(worst.resistanceMax, c.resistanceMax);
    ExpectClose(worst.currentMin, c.currentMin);
    ExpectClose(worst.currentMax, c.currentMax);
    ExpectClose(worst.powerMax, c.powerMax);
  }
}

TEST(ComputeWorstCase, ZeroCurrentIsPositiveZero) {
  const WorstCase worst =
      ComputeWorstCase({Range("1", "1"), Range("2", "2"), 1, 1, FromInt32(100), kExtendedZero});
  EXPECT_EQ(worst.currentMin, kExtendedZero);
  EXPECT_EQ(worst.currentMax, kExtendedZero);
  EXPECT_EQ(worst.powerMax, kExtendedZero);
}

TEST(ComputeWorstCase, OverflowIsRaised) {
  // (1e3000)^2 is beyond the Extended80 range.
  EXPECT_THROW(ComputeWorstCase(
                   {Range("1", "1e3000"), Range("2", "2"), 1, 1, FromInt32(100), kExtendedZero}),
               EMathError);
}

// 370 ohms at 5 %, 7.4 V: 351.5 and 388.5 ohms, 7.4 / 388.5 and 7.4 / 351.5
// A, 7.4^2 / 351.5 W.
TEST(WorstCaseTexts, TwoDecimalsAndThreeForPower) {
  const WorstCase worst{Parsed("351.5"), Parsed("388.5"), Parsed("19.0476190476"),
                        Parsed("21.0526315789"), Parsed("0.155789")};
  const WorstCaseTexts texts = TextsOf(worst);
  EXPECT_EQ(texts.resistanceMin + " " + texts.resistanceMax + " " + texts.currentMin + " " +
                texts.currentMax + " " + texts.powerMax,
            "351.50 388.50 19.05 21.05 0.156");
}

}  // namespace
}  // namespace vorwiderstand
