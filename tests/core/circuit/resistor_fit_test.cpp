// Whether the resistor in hand fits, on circuits worked by hand. The target is
// the current asked for per LED; the deviation is (I - target) / target.
#include "core/circuit/resistor_fit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/circuit/circuit_values.h"
#include "tests/support/circuit_inputs.h"
#include "tests/support/parsed_text.h"

namespace vorwiderstand {
namespace {

ResistorInHand Resistor(const char* ohms, const char* tolerance = nullptr) {
  return ResistorInHand{Parsed(ohms),
                        tolerance ? std::optional<Extended80>{Parsed(tolerance)} : std::nullopt};
}

// The whole answer on one line.
std::string Describe(const ResistorFit& fit) {
  std::string text = fit.verdict ? std::string{FitVerdictName(*fit.verdict)} : "none";
  if (fit.verdict) {
    text += " | " + fit.current + " mA " + fit.deviation + " % " + fit.power + " W";
  }
  if (fit.worstCase) {
    text += " | worst " + fit.worstCase->currentMin + " " + fit.worstCase->currentMax + " " +
            fit.worstCase->powerMax + " " + fit.worstDeviation.value_or("?") + " %";
  }
  text += " | rating " + fit.rating.value_or("none");
  for (const Reason& reason : fit.reasons) text += " | " + std::string{ReasonCodeName(reason.code)};
  return text;
}

TEST(CheckResistorFit, WorkedCircuits) {
  const CircuitValues defaults = Calculated({});
  RecommendationRequest plain;
  RecommendationRequest tenPercent;
  tenPercent.tolerancePercent = Parsed("10");
  // 12 V, 3 LEDs of 3.1 V at 20 mA: 2.7 V over 135 ohms. Supply 11 to 13 V,
  // LEDs 3.0 to 3.2 V: at 13 V and 3.0 V the resistor takes 4 V.
  const CircuitValues twelve = Calculated({"12", "3.1", "20", 1, 3});
  RecommendationRequest ranges;
  ranges.supply = Interval{Parsed("11"), Parsed("13")};
  ranges.forwardVoltage = Interval{Parsed("3.0"), Parsed("3.2")};
  const CircuitValues twoStrings = Calculated({"9", "1.6", "20", 2, 1});
  const CircuitValues hundredWatts = Calculated({"12", "2", "20", 1, 1});

  const struct {
    const char* name;
    CircuitValues values;
    RecommendationRequest request;
    ResistorInHand resistor;
    const char* expected;
  } cases[] = {
      // Defaults, 7.4 V over the resistor, 20 mA asked for.
      // 7.4 / 330 = 22.424 mA, +12.12 %; 54.76 / 330 = 0.1659 W, twice that needs 0.5 W.
      {"330 ohms pass the target", defaults, plain, Resistor("330"),
       "too_small | 22.42 mA 12.1 % 0.166 W | rating 0.5"},
      // 7.4 / 369 = 20.054 mA: +0.27 % still passes it; 54.76 / 369 = 0.1484 W.
      {"369 ohms pass it a little", defaults, plain, Resistor("369"),
       "too_small | 20.05 mA 0.3 % 0.148 W | rating 0.5"},
      // 7.4 / 370 = 20 mA: the exact resistor.
      {"370 ohms meet it", defaults, plain, Resistor("370"),
       "fits | 20.00 mA 0.0 % 0.148 W | rating 0.5"},
      // 7.4 / 390 = 18.974 mA, -5.13 %; 0.1404 W.
      {"390 ohms", defaults, plain, Resistor("390"), "fits | 18.97 mA -5.1 % 0.140 W | rating 0.5"},
      // 7.4 / 411 = 18.005 mA, -9.976 %: shown -10.0, still fits.
      {"411 ohms at the edge", defaults, plain, Resistor("411"),
       "fits | 18.00 mA -10.0 % 0.133 W | rating 0.5"},
      // 7.4 / 412 = 17.961 mA, -10.19 %.
      {"412 ohms just beyond", defaults, plain, Resistor("412"),
       "fits_dimmer | 17.96 mA -10.2 % 0.133 W | rating 0.5"},
      // 7.4 / 470 = 15.745 mA, -21.28 %; 0.1165 W needs 0.25 W.
      {"470 ohms", defaults, plain, Resistor("470"),
       "fits_dimmer | 15.74 mA -21.3 % 0.117 W | rating 0.25"},
      // Gold bands, 5 %: 351.5 to 388.5 ohms, up to 7.4 / 351.5 = 21.053 mA,
      // +5.26 %; 54.76 / 351.5 = 0.1558 W.
      {"370 ohms at 5 %", defaults, plain, Resistor("370", "5"),
       "too_small_in_worst_case | 20.00 mA 0.0 % 0.148 W | worst 19.05 21.05 0.156 5.3 % | "
       "rating 0.5"},
      // The bands' 1 % over the request's 10 %: 386.1 ohms at least, 19.166 mA, -4.17 %.
      {"390 ohms at 1 % by its bands", defaults, tenPercent, Resistor("390", "1"),
       "fits | 18.97 mA -5.1 % 0.140 W | worst 18.79 19.17 0.142 -4.2 % | rating 0.5"},
      // The request's 10 %: 351 ohms at least, 21.083 mA, +5.41 %.
      {"390 ohms at the request's 10 %", defaults, tenPercent, Resistor("390"),
       "too_small_in_worst_case | 18.97 mA -5.1 % 0.140 W | worst 17.25 21.08 0.156 5.4 % | "
       "rating 0.5"},
      // 2.7 / 150 = 18 mA, -10 %; at 11 V and 3.2 V 1.4 / 150 = 9.333 mA; at 13 V
      // and 3.0 V 4 / 150 = 26.667 mA, +33.3 %, and 16 / 150 = 0.1067 W.
      {"150 ohms with ranges", twelve, ranges, Resistor("150"),
       "too_small_in_worst_case | 18.00 mA -10.0 % 0.049 W | worst 9.33 26.67 0.107 33.3 % | "
       "rating 0.25"},
      // Two strings share one resistor: 7.4 / 180 / 2 = 20.556 mA per LED, +2.78 %.
      {"180 ohms for two strings", twoStrings, plain, Resistor("180"),
       "too_small | 20.56 mA 2.8 % 0.304 W | rating 1"},
      // 7.4 / 200 / 2 = 18.5 mA, -7.5 %.
      {"200 ohms for two strings", twoStrings, plain, Resistor("200"),
       "fits | 18.50 mA -7.5 % 0.274 W | rating 1"},
      // 10 V over 1 ohm: 10 A, 100 W; no rating, the verdict still given.
      {"1 ohm at 12 V", hundredWatts, plain, Resistor("1"),
       "too_small | 10000.00 mA 49900.0 % 100.000 W | rating none | rating_above_largest"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Describe(CheckResistorFit(c.values, c.request, c.resistor)), c.expected);
  }
}

TEST(CheckResistorFit, NoVerdictAndWhy) {
  const CircuitValues defaults = Calculated({});
  const struct {
    const char* name;
    std::optional<CircuitValues> values;
    ResistorInHand resistor;
    const char* expected;
  } cases[] = {
      {"no calculation", std::nullopt, Resistor("390"), "none | rating none | no_calculation"},
      {"no LED in series", ValuesOf({"9", "1.6", "20", 1, 0}), Resistor("390"),
       "none | rating none | count_below_one"},
      {"supply below the LEDs", ValuesOf({"3", "1.6", "20", 1, 2}), Resistor("390"),
       "none | rating none | leds_stay_dark"},
      {"supply equal to the LEDs", ValuesOf({"3.2", "1.6", "20", 1, 2}), Resistor("390"),
       "none | rating none | no_current_limit"},
      {"no current asked for", ValuesOf({"9", "1.6", "0", 1, 1}), Resistor("390"),
       "none | rating none | current_not_positive"},
      {"a zero-ohm part", defaults, Resistor("0"), "none | rating none | resistor_not_positive"},
      // 7.4 V over 1e-4940 ohms overflows.
      {"a resistor too small to divide by", defaults, Resistor("1e-4940"),
       "none | rating none | fit_fault"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ResistorFit fit = CheckResistorFit(c.values, RecommendationRequest{}, c.resistor);
    EXPECT_EQ(Describe(fit), c.expected);
    EXPECT_EQ(fit.verdictText, "");
  }
  EXPECT_EQ(TextOf(CheckResistorFit(defaults, {}, Resistor("0")).reasons),
            "Widerstand von 0 Ohm: nichts begrenzt den Strom der LEDs");
  EXPECT_EQ(TextOf(CheckResistorFit(defaults, {}, Resistor("1e-4940")).reasons),
            "Strom mit diesem Widerstand nicht berechenbar: Überlauf bei Fließkommaoperation");
}

TEST(CheckResistorFit, VerdictSentences) {
  const CircuitValues defaults = Calculated({});
  const struct {
    const char* ohms;
    const char* tolerance;
    const char* sentence;
  } cases[] = {
      {"370", nullptr, "Passt: der Strom je LED trifft den Sollwert."},
      {"390", nullptr, "Passt: der Strom je LED liegt 5.1 % unter dem Sollwert."},
      {"470", nullptr,
       "Passt, aber der Strom je LED liegt 21.3 % unter dem Sollwert: die LEDs leuchten "
       "dunkler."},
      {"330", nullptr, "Zu klein: der Strom je LED liegt 12.1 % über dem Sollwert."},
      {"370", "5",
       "Zu klein im ungünstigsten Fall: der Strom je LED liegt dann bis zu 5.3 % über dem "
       "Sollwert."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ohms);
    EXPECT_EQ(CheckResistorFit(defaults, {}, Resistor(c.ohms, c.tolerance)).verdictText,
              c.sentence);
  }
}

}  // namespace
}  // namespace vorwiderstand
