#include "core/circuit/operating_point.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/circuit/led_preset.h"
#include "tests/support/extended80_images.h"
#include "tests/support/parsed_text.h"

namespace vorwiderstand {
namespace {

DiodeAtTemperature PresetAt25(const char* name) {
  const LedPreset preset = *LedPresetFromName(name);
  return AtTemperature(
      *AnchoredModel(LedPresetShape(preset), Parsed(preset.typical), FromInt32(20)), FromInt32(25));
}

// Expected currents from a separate solve: the same anchored curve (N, RS, the
// typed point, k/q of ngspice) bisected 300 times at 40 digits with mpmath.
TEST(SolveOperatingPoint, AgreesWithAnIndependentSolve) {
  struct Case {
    const char* preset;
    const char* supply;
    const char* ohms;
    std::int32_t series, parallel;
    double amperes;
  };
  const Case cases[] = {
      {"blau", "3.3", "0", 1, 1, 0.025069746376036244},      // 0 ohms: only RS limits
      {"rot", "230", "1e7", 1, 1, 0.000022870189185525415},  // 10 megohms
      {"blau", "1.5", "100", 1, 1, 3.1645287116421741e-7},   // below the knee
      {"blau", "12", "47", 3, 2, 0.023380931804910567},      // strings in parallel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.preset) + " " + c.supply + " V " + c.ohms + " ohms");
    const OperatingPoint point =
        SolveOperatingPoint(PresetAt25(c.preset),
                            StringCircuit{Parsed(c.supply), Parsed(c.ohms), c.series, c.parallel});
    EXPECT_NEAR(ApproximateDouble(point.amperes) / c.amperes, 1, 1e-15);
  }
}

// At the exact resistor of the window the curve gives back the typed current:
// the design point does not move.
TEST(SolveOperatingPoint, TheDesignPointStays) {
  for (const LedPreset& preset : kLedPresets) {
    SCOPED_TRACE(preset.name);
    const Extended80 forward = Parsed(preset.typical);
    const Extended80 supply = FromInt32(24);
    // (24 - 3 V_F) / (2 * 20 mA)
    const Extended80 ohms =
        Divide(Subtract(supply, Multiply(FromInt32(3), forward)), Parsed("0.04"));
    const DiodeAtTemperature diode = AtTemperature(
        *AnchoredModel(LedPresetShape(preset), forward, FromInt32(20)), FromInt32(25));
    const OperatingPoint point = SolveOperatingPoint(diode, StringCircuit{supply, ohms, 3, 2});
    EXPECT_NEAR(ApproximateDouble(point.amperes), 0.02, 1e-17);
    EXPECT_NEAR(ApproximateDouble(point.ledVolts), ApproximateDouble(forward), 1e-15);
  }
}

// No input makes the solve diverge, fault or go backwards.
TEST(SolveOperatingPoint, EveryInputSettles) {
  const DiodeAtTemperature blue = PresetAt25("blau");
  EXPECT_EQ(SolveOperatingPoint(blue, StringCircuit{kExtendedZero, FromInt32(100), 1, 1}).amperes,
            kExtendedZero);
  EXPECT_EQ(SolveOperatingPoint(blue, StringCircuit{Parsed("-5"), FromInt32(100), 1, 1}).amperes,
            kExtendedZero);
  // A million volts behind 0.1 ohm, 50 strings: RS and the resistor share it.
  const OperatingPoint huge =
      SolveOperatingPoint(blue, StringCircuit{Parsed("1e6"), Parsed("0.1"), 1, 50});
  EXPECT_NEAR(ApproximateDouble(huge.amperes), 1e6 / (0.1 * 50 + 14), 1e6 / 19 * 1e-3);
  // No RS and no resistor: nothing but the exponent's cap bounds the current.
  DiodeAtTemperature bare = blue;
  bare.rs = kExtendedZero;
  const OperatingPoint unbounded =
      SolveOperatingPoint(bare, StringCircuit{Parsed("230"), kExtendedZero, 1, 1});
  EXPECT_TRUE(unbounded.amperes.IsFinite());
  // The current never falls as the supply rises.
  Extended80 previous = kExtendedZero;
  for (int centivolts = 150; centivolts <= 2000; ++centivolts) {
    const Extended80 supply = Divide(FromInt32(centivolts), FromInt32(100));
    const Extended80 amperes =
        SolveOperatingPoint(blue, StringCircuit{supply, FromInt32(150), 3, 2}).amperes;
    EXPECT_FALSE(IsLess(amperes, previous)) << centivolts;
    previous = amperes;
  }
}

}  // namespace
}  // namespace vorwiderstand
