/*
 * Checks the LED presets from three sides: their rows as literal text, the lookup by German colour
 * name, and their electrical figures against reference tables. The presets keep voltages and
 * coefficients as text, so the tests parse these to Extended80 and go to double where a tolerance
 * or a bound decides. The curve test leads from a name to the preset, its shape, a model anchored
 * at the typical voltage and 20 mA, and voltages at 25 degrees. The reference tables are matched
 * by name, the first test by position.
 */
#include "core/circuit/led_preset.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/extended80_images.h"
#include "tests/support/parsed_text.h"

namespace vorwiderstand {
namespace {

// The table of typical values, written out again.
TEST(LedPresets, TheTable) {
  // Name, typical, minimum and maximum in volts, in the order of kLedPresets. The comparison is on
  // text, so "2.0" rewritten as "2" fails although the value is the same.
  const char* const rows[] = {
      "ir 1.3 1.1 1.6",   "rot 2.0 1.8 2.2",       "orange 2.0 1.9 2.2",
      "gelb 2.1 1.9 2.4", "gelbgruen 2.2 1.9 2.5", "gruen 3.2 2.8 3.6",
      "blau 3.2 2.8 3.6", "weiss 3.2 2.8 3.6",     "uv 3.4 3.1 3.8",
  };
  // Has to stop the test on a mismatch: the loop runs to kLedPresets.size() and would read past
  // the end of rows if the presets were more.
  ASSERT_EQ(kLedPresets.size(), std::size(rows));
  for (std::size_t i = 0; i < kLedPresets.size(); ++i) {
    const LedPreset& p = kLedPresets[i];
    EXPECT_EQ(std::string{p.name} + " " + std::string{p.typical} + " " + std::string{p.min} + " " +
                  std::string{p.max},
              rows[i]);
  }
}

// The whole text has to match: case and the spelling of umlauts and sharp s are free, but a blank
// at either end, as in "weiss ", or a missing letter, as in "weis", gives no preset.
TEST(LedPresetFromName, AnyCaseAndTheGermanLettersEitherWay) {
  const struct {
    const char* text;
    const char* name;  // "none": not a preset
  } cases[] = {
      {"weiss", "weiss"},
      {"WEISS", "weiss"},
      {"Weiß", "weiss"},
      {"WEI\xE1\xBA\x9E", "weiss"},  // capital sharp s
      {"grün", "gruen"},
      {"GRÜN", "gruen"},
      {"Gruen", "gruen"},
      {"gelbgrün", "gelbgruen"},
      {"GelbGruen", "gelbgruen"},
      {"IR", "ir"},
      {"uv", "uv"},
      {"Rot", "rot"},
      {"orange", "orange"},
      {"blau", "blau"},
      {"gelb", "gelb"},
      {"", "none"},
      {"weis", "none"},
      {"weiss ", "none"},
      {" rot", "none"},
      {"gr\xFCn", "gruen"},  // Latin-1, as a window or the page passes it
      {"red", "none"},
      {"gelb-gruen", "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<LedPreset> preset = LedPresetFromName(c.text);
    // Compares the preset's own name, not the spelling asked for: "GRÜN" must come back as
    // "gruen". An empty result is mapped to "none" so that hits and misses share one table.
    EXPECT_EQ(preset ? std::string{preset->name} : "none", c.name);
  }
}

TEST(LedPresetRange, TheEndsAsTheirTextsRead) {
  const LedPreset weiss = *LedPresetFromName("weiss");
  const Interval range = LedPresetRange(weiss);
  // Neither 2.8 nor 3.6 is exact in binary, so the equalities below hold only if the ends are
  // rounded straight to Extended80; a detour through double would lose low bits.
  EXPECT_EQ(range.min, Parsed("2.8"));
  EXPECT_EQ(range.max, Parsed("3.6"));
  // 1.6 is not exact in binary: the nearest Extended80, 3FFF:CCCCCCCCCCCCCCCD.
  EXPECT_EQ(LedPresetRange(*LedPresetFromName("ir")).max, Bits(0x3FFF, 0xCCCCCCCCCCCCCCCD));
}

}  // namespace
}  // namespace vorwiderstand

namespace vorwiderstand {
namespace {

double ApproxText(std::string_view text) {
  return ApproximateDouble(Parsed(text));
}

// Each preset's curve against the source it was fitted to. The shape: the
// rise of the forward voltage from 2 to 20 mA at 25 degrees, computed from
// the published model (V = N*Vt*ln(I/IS + 1) + I*RS, Vt = 25.693 mV) by hand;
// the anchored curve must rise alike. The coefficient and the maximum current:
// datasheet tables. The typical voltage: the datasheets' typical at 20 mA.
TEST(LedPresets, CurvesFollowTheirSources) {
  struct Source {
    const char* name;
    // For "rot" the 1 beside I/IS is negligible, so the rise is 3 * 25.693 mV * ln(10) + 18 mA * 9
    // ohms, about 0.1775 V + 0.162 V = 0.3395 V. IS drops out; N and RS alone set it.
    double riseFrom2To20mA;  // V, from the model named
    const char* model;
    double coefficient;  // mV/K
    const char* coefficientSource;
    double maxCurrent;  // mA
    const char* maxCurrentSource;
  };
  const Source sources[] = {
      {"ir", 0.0886631, "Everlight HIR5393C/L223 (IS 36.4e-21, N 1.262, RS 0.778)", -1.3,
       "Vishay TSUS4300, temperature coefficient of V_F, -1.3 mV/K", 100,
       "Everlight IR333-A, absolute maximum ratings: forward current 100 mA"},
      {"rot", 0.3394780, "Lite-On LTL1CHKEKNN (Cordell RED: IS 1e-12, N 3, RS 9)", -1.9,
       "Kingbright WP710A10SEC/E, electrical characteristics: -1.9 mV/C at 20 mA", 30,
       "Kingbright WP710A10SEC/E, absolute maximum ratings: DC forward current 30 mA"},
      {"orange", 0.3394780, "AlGaInP: the red shape (no orange 5 mm model published)", -1.9,
       "AlGaInP, as WP710A10SEC/E", 50,
       "Kingbright WP7113SEC/J4, absolute maximum ratings: DC forward current 50 mA"},
      {"gelb", 0.3394780, "AlGaInP: the red shape (no yellow 5 mm model published)", -2.0,
       "Kingbright WP7113LSYCK/J3, electrical characteristics: -2 mV/C", 30,
       "Kingbright WP7113LSYCK/J3, absolute maximum ratings: DC forward current 30 mA"},
      {"gelbgruen", 0.1453187, "Lite-On LTL1CHKGKNN (Cordell GREEN: IS 1e-19, N 2, RS 1.5)", -2.0,
       "none published for GaP here: the yellow figure", 30,
       "Vishay TLPG5600, absolute maximum ratings: DC forward current 30 mA"},
      {"gruen", 0.5477966, "InGaN: the blue shape (no InGaN green 5 mm model published)", -3.0,
       "none published for 5 mm InGaN here: -3 mV/K chosen", 25,
       "Cree C503T-GAN, absolute maximum ratings: DC forward current 25 mA"},
      {"blau", 0.5477966, "Lite-On LTL1CHTBK4 (Cordell BLUE: IS 25e-14, N 5, RS 14)", -3.0,
       "none published for 5 mm InGaN here: -3 mV/K chosen", 25,
       "Cree LC503TBL1-30Q-A1, absolute maximum ratings: DC forward current 25 mA"},
      {"weiss", 0.5033918, "Nichia NSPW500BS (LTspice standard.dio: IS 0.27n, N 6.79, RS 5.65)",
       -3.0, "none published for 5 mm InGaN here: -3 mV/K chosen", 30,
       "Nichia NSPW500GS-K1, absolute maximum ratings: forward current 30 mA"},
      {"uv", 0.5477966, "InGaN: the blue shape (no UV 5 mm model published)", -3.0,
       "none published for 5 mm InGaN here: -3 mV/K chosen", 25,
       "Nichia NSHU590A, absolute maximum ratings: forward current 25 mA"},
  };
  // The loop walks the sources and not the presets, so this count is what notices a preset added
  // without a row here.
  ASSERT_EQ(std::size(sources), kLedPresets.size());
  for (const Source& s : sources) {
    // The source texts are never compared; they go into the trace so that a failure names the
    // model and datasheet behind the figure.
    SCOPED_TRACE(std::string(s.name) + ": " + s.model + "; " + s.coefficientSource + "; " +
                 s.maxCurrentSource);
    const LedPreset preset = *LedPresetFromName(s.name);
    // The anchor current is in milliamperes, whereas DiodeVoltage below takes amperes, hence 20
    // here and 0.02 there.
    const DiodeModel model =
        *AnchoredModel(LedPresetShape(preset), Parsed(preset.typical), FromInt32(20));
    const DiodeAtTemperature at25 = AtTemperature(model, FromInt32(25));
    // The anchor pins the voltage at 20 mA to the typical one, so that end alone says nothing
    // about the shape. The difference cancels this offset and leaves what N and RS contribute
    // between 2 and 20 mA.
    const double rise = ApproximateDouble(DiodeVoltage(at25, Parsed("0.02"))) -
                        ApproximateDouble(DiodeVoltage(at25, Parsed("0.002")));
    // One microvolt of tolerance suits expected rises written to seven decimals.
    EXPECT_NEAR(rise, s.riseFrom2To20mA, 1e-6);
    EXPECT_DOUBLE_EQ(ApproxText(preset.temperatureCoefficient), s.coefficient);
    EXPECT_DOUBLE_EQ(ApproximateDouble(LedPresetMaxCurrent(preset)), s.maxCurrent);
  }
}

// The typical voltages against the datasheet tables (V_F at 20 mA, typical
// and maximum): each preset's typical lies within what its sources state.
TEST(LedPresets, TypicalVoltagesWithinTheirDatasheets) {
  struct Table {
    const char* name;
    // In volts: the lower bound comes from the sources' typical figures, the upper one from their
    // maximum figures, so the range is wider than the spread of the typicals.
    double lowestTypical, highestMax;
    const char* sources;
  };
  const Table tables[] = {
      {"ir", 1.20, 1.65, "TOYO TY-50IR4W20-940-15 1.20/1.50; Everlight HIR333/H0 1.45/1.65"},
      {"rot", 1.85, 3.0, "Vishay TLHR5400 2.0/3.0; Kingbright WP7113SRD 1.85/2.5"},
      {"orange", 2.0, 3.0, "Vishay TLHO4200 2.4/3.0; AlGaInP red 2.0/2.5 (WP710A10SEC/E)"},
      {"gelb", 1.85, 3.0, "Vishay TLHY6400 2.4/3.0; Kingbright WP7113LSYCK/J3 1.85/2.1 at 2 mA"},
      {"gelbgruen", 1.9, 3.0, "Vishay TLPG5600 2.4/3.0; TLLG5400 1.9/2.4 at 2 mA"},
      {"gruen", 3.2, 4.0, "FD-5WSRGB-A green die 3.20/3.60; BVU-539GN9M 3.3/4.0"},
      {"blau", 3.2, 4.0, "Cree LC503TBL1-30Q-A1 3.4/4.0; WW05A3SBQ4-N 3.2/4.0"},
      {"weiss", 3.1, 4.0, "Nichia NSPW500GS-K1 3.1 (2.7-3.5); Cree LC513FWH1-60Q-A0 3.2/4.0"},
      {"uv", 3.4, 4.0, "Nichia NSHU590A 3.5/4.0; NSHU590B 3.6/4.0"},
  };
  for (const Table& t : tables) {
    SCOPED_TRACE(std::string(t.name) + ": " + t.sources);
    const LedPreset preset = *LedPresetFromName(t.name);
    // Only the lower bound gets 0.1 V of slack. For "weiss" the range is 3.0 to 4.0 V, and its
    // typical 3.2 V lies inside.
    EXPECT_LE(t.lowestTypical - 0.1, ApproxText(preset.typical));
    EXPECT_LE(ApproxText(preset.typical), t.highestMax);
  }
}

}  // namespace
}  // namespace vorwiderstand
