#include "core/circuit/diode_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/circuit/led_preset.h"
#include "core/circuit/operating_point.h"
#include "tests/support/extended80_images.h"
#include "tests/support/parsed_text.h"

namespace vorwiderstand {
namespace {

double Relative(Extended80 value, double expected) {
  return std::fabs(ApproximateDouble(value) / expected - 1);
}

// ngspice 39 with reltol 1e-12 and gmin 1e-30 on "V1 a 0 2.5, D1 a 0 DX,
// .model DX D(IS=1e-19 N=2.2 RS=0 EG=2.1 XTI=3), .options temp=85 tnom=25"
// prints 6.342218802632935e-01 A: its temperature law and its k/q.
TEST(DiodeModel, TemperatureLawAsNgspiceHasIt) {
  const DiodeModel model{Parsed("1e-19"), Parsed("2.2"), kExtendedZero,
                         Parsed("2.1"),   FromInt32(3),  FromInt32(25)};
  const DiodeAtTemperature hot = AtTemperature(model, FromInt32(85));
  EXPECT_LT(Relative(DiodeCurrent(hot, Parsed("2.5")), 0.6342218802632935), 1e-14);
  // At TNOM the saturation current is the model's own, bit for bit.
  EXPECT_EQ(AtTemperature(model, FromInt32(25)).is, model.is);
}

// The anchor is where the person is: every preset's shape passes through
// the typed voltage at the typed current, and the voltage at that current
// moves with temperature by the shape's coefficient.
TEST(AnchoredModel, PassesThroughTheTypedPointWithTheShapesCoefficient) {
  struct Point {
    const char* volts;
    const char* milliamps;
  };
  const Point points[] = {{"2.0", "20"},  {"3.2", "20"}, {"1.3", "5"}, {"3.6", "30"},
                          {"0.05", "20"}, {"12", "20"},  {"900", "20"}};
  for (const LedPreset& preset : kLedPresets) {
    const LedShape shape = LedPresetShape(preset);
    for (const Point& p : points) {
      SCOPED_TRACE(std::string(preset.name) + " " + p.volts + " V " + p.milliamps + " mA");
      const std::optional<DiodeModel> model =
          AnchoredModel(shape, Parsed(p.volts), Parsed(p.milliamps));
      ASSERT_TRUE(model.has_value());
      const Extended80 amperes = Divide(Parsed(p.milliamps), FromInt32(1000));
      const double volts = std::stod(p.volts);
      EXPECT_LT(Relative(DiodeVoltage(AtTemperature(*model, FromInt32(25)), amperes), volts),
                1e-17);
      // The coefficient holds where the LED conducts (I far above IS), not at
      // a voltage that leaves the junction a fraction of N*Vt.
      if (volts < 1) continue;
      const double cold =
          ApproximateDouble(DiodeVoltage(AtTemperature(*model, Parsed("24.5")), amperes));
      const double warm =
          ApproximateDouble(DiodeVoltage(AtTemperature(*model, Parsed("25.5")), amperes));
      const double perDie = std::stod(std::string(preset.temperatureCoefficient)) / 1000;
      const double dies = ApproximateDouble(model->n) / ApproximateDouble(shape.n);
      EXPECT_NEAR(warm - cold, perDie * dies, 1e-5);
    }
  }
}

TEST(AnchoredModel, NoCurveThroughANonPositivePoint) {
  const LedShape shape = LedPresetShape(kLedPresets[1]);
  EXPECT_FALSE(AnchoredModel(shape, kExtendedZero, FromInt32(20)));
  EXPECT_FALSE(AnchoredModel(shape, Parsed("-2"), FromInt32(20)));
  EXPECT_FALSE(AnchoredModel(shape, Parsed("2"), kExtendedZero));
  EXPECT_FALSE(AnchoredModel(shape, Parsed("2"), Parsed("-20")));
}

// The guards: RS keeps at most half the voltage, and a voltage no die has is
// split into dies that each keep a sensible exponent.
TEST(AnchoredModel, GuardsKeepEveryPointOnACurve) {
  const LedShape blue = LedPresetShape(*LedPresetFromName("blau"));
  // 0.1 V at 20 mA: 14 ohms would take 0.28 V.
  const DiodeModel low = *AnchoredModel(blue, Parsed("0.1"), FromInt32(20));
  EXPECT_EQ(ApproximateDouble(low.rs), 2.5);
  const DiodeModel high = *AnchoredModel(blue, Parsed("1000"), FromInt32(20));
  // 1000 V less 20 mA * 14 ohms * m over 5 * 25.69 mV is about 7785 shares: 39 dies.
  EXPECT_EQ(ApproximateDouble(high.n), 5.0 * 39);
}

TEST(LedShapeOfForwardVoltage, FamiliesByVoltage) {
  struct Case {
    const char* volts;
    const char* preset;
    double dies;
  };
  const Case cases[] = {{"1.2", "ir", 1},    {"1.599", "ir", 1}, {"1.6", "rot", 1},
                        {"2.59", "rot", 1},  {"2.6", "blau", 1}, {"4", "blau", 1},
                        {"4.01", "blau", 2}, {"12", "blau", 3},  {"12.5", "blau", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volts);
    const LedShape shape = LedShapeOfForwardVoltage(Parsed(c.volts));
    const LedShape family = LedPresetShape(*LedPresetFromName(c.preset));
    EXPECT_EQ(ApproximateDouble(shape.n), ApproximateDouble(family.n) * c.dies);
    EXPECT_EQ(ApproximateDouble(shape.rs), ApproximateDouble(family.rs) * c.dies);
  }
}

}  // namespace
}  // namespace vorwiderstand

namespace vorwiderstand {
namespace {

// A second datasheet point fixes the slope: the curve through 3.2 V at 20 mA then passes
// through 2.9 V at 5 mA too (and through 3.4 V at 30 mA in the other order); a point that
// does not rise with the current gives no curve.
TEST(ShapeThroughSecondPoint, TheCurvePassesThroughBothPoints) {
  const LedShape blue = LedPresetShape(*LedPresetFromName("blau"));
  struct Case {
    const char* volts;
    const char* milliamps;
  };
  for (const Case& c : {Case{"2.9", "5"}, Case{"3.4", "30"}, Case{"3.1", "19"}}) {
    SCOPED_TRACE(std::string(c.volts) + " V at " + c.milliamps + " mA");
    const std::optional<LedShape> fitted = ShapeThroughSecondPoint(
        blue, Parsed("3.2"), FromInt32(20), Parsed(c.volts), Parsed(c.milliamps));
    ASSERT_TRUE(fitted);
    const DiodeAtTemperature at25 =
        AtTemperature(*AnchoredModel(*fitted, Parsed("3.2"), FromInt32(20)), FromInt32(25));
    EXPECT_NEAR(ApproximateDouble(DiodeVoltage(at25, Divide(Parsed(c.milliamps), FromInt32(1000)))),
                std::stod(c.volts), 1e-9);
    EXPECT_NEAR(ApproximateDouble(DiodeVoltage(at25, Parsed("0.02"))), 3.2, 1e-15);
  }
  // 3.21 V at 30 mA rises less than 10 mA through 14 ohms: RS gives way.
  const std::optional<LedShape> steep =
      ShapeThroughSecondPoint(blue, Parsed("3.2"), FromInt32(20), Parsed("3.21"), FromInt32(30));
  ASSERT_TRUE(steep);
  EXPECT_EQ(steep->rs, kExtendedZero);
  EXPECT_FALSE(
      ShapeThroughSecondPoint(blue, Parsed("3.2"), FromInt32(20), Parsed("3.3"), FromInt32(5)));
  EXPECT_FALSE(
      ShapeThroughSecondPoint(blue, Parsed("3.2"), FromInt32(20), Parsed("3.3"), FromInt32(20)));
  EXPECT_FALSE(
      ShapeThroughSecondPoint(blue, Parsed("3.2"), FromInt32(20), Parsed("0"), FromInt32(5)));
}

}  // namespace
}  // namespace vorwiderstand
