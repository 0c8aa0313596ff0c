#include "core/circuit/current_warnings.h"

#include <gtest/gtest.h>

#include "core/circuit/arrangement_plan.h"
#include "core/circuit/led_preset.h"
#include "core/circuit/recommendation.h"
#include "core/circuit/resistor_fit.h"
#include "tests/support/circuit_inputs.h"
#include "tests/support/extended80_images.h"
#include "tests/support/parsed_text.h"

namespace vorwiderstand {
namespace {

// A request on the LED's curve, as the designer makes it for a preset.
RecommendationRequest OnTheCurve(const char* preset, std::optional<StandardSeries> series) {
  const LedPreset led = *LedPresetFromName(preset);
  RecommendationRequest request;
  request.series = series;
  request.forwardVoltage = LedPresetRange(led);
  request.led.kind = LedModelKind::Curve;
  request.led.shape = LedPresetShape(led);
  request.led.maxCurrent = LedPresetMaxCurrent(led);
  return request;
}

// The rule by itself, on figures worked by hand: 20 mA wanted, 25 mA at most.
TEST(CurrentWarnings, SpanBeyondTheTargetAndPeakBeyondTheMaximum) {
  struct Case {
    const char* min;
    const char* max;
    std::vector<ReasonCode> codes;
  };
  const Case cases[] = {
      {"5", "25", {}},  // a span of exactly I_F still follows the resistor
      {"4.99", "25", {ReasonCode::CurrentNotControlled}},
      {"18", "25", {}},  // at the maximum is not above it
      {"18", "25.01", {ReasonCode::AboveMaxCurrent}},
      {"0", "98.04", {ReasonCode::CurrentNotControlled, ReasonCode::AboveMaxCurrent}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.min) + " to " + c.max);
    WorstCase worst;
    worst.currentMin = Parsed(c.min);
    worst.currentMax = Parsed(c.max);
    EXPECT_EQ(CodesOf(CurrentWarnings(worst, FromInt32(20), FromInt32(25))), c.codes);
  }
  WorstCase wide;
  wide.currentMin = kExtendedZero;
  wide.currentMax = FromInt32(60);
  EXPECT_EQ(CodesOf(CurrentWarnings(wide, FromInt32(20), std::nullopt)),
            std::vector<ReasonCode>{ReasonCode::CurrentNotControlled});
}

// One blue LED on 3.3 V keeps 0.1 V for the resistor: the current is not under control
// and reaches beyond the LED's 25 mA; three white LEDs on 12 V keep 2.4 V and neither.
TEST(CurrentWarnings, WhereTheDesignerGivesThem) {
  const Recommendation blue =
      Recommend(Calculated({"3.3", "3.2"}), OnTheCurve("blau", StandardSeries::E24));
  EXPECT_EQ(CodesOf(blue.warnings), (std::vector<ReasonCode>{ReasonCode::CurrentNotControlled,
                                                             ReasonCode::AboveMaxCurrent}));
  const Recommendation white =
      Recommend(Calculated({"12", "3.2", "20", 1, 3}), OnTheCurve("weiss", StandardSeries::E24));
  ASSERT_TRUE(white.worstCase);
  EXPECT_TRUE(white.warnings.empty())
      << white.worstCase->currentMin << " to " << white.worstCase->currentMax;
}

// 1000 white LEDs on 48 V: the recommended strings stay below the LED's 30 mA in their own
// worst case, and their currents differ by no more than a tenth of 20 mA.
TEST(CurrentWarnings, ThePlannerRecommendsOnlySoundArrangements) {
  ArrangementRequest request;
  request.leds = 1000;
  request.resistors = OnTheCurve("weiss", std::nullopt);
  const ArrangementPlan plan = PlanArrangements(Calculated({"48", "3.2"}), request);
  ASSERT_TRUE(plan.recommended);
  const Arrangement& chosen = plan.arrangements[*plan.recommended];
  double lowest = 1e9, highest = 0;
  for (const PlannedGroup& group : chosen.groups) {
    ASSERT_TRUE(group.resistor && group.worst);
    EXPECT_LE(ApproximateDouble(group.worst->currentMax), 30.0);
    lowest = std::min(lowest, ApproximateDouble(group.resistor->currentPerLed));
    highest = std::max(highest, ApproximateDouble(group.resistor->currentPerLed));
  }
  EXPECT_LE(highest - lowest, 2.0);
}

// The resistor in hand on the defaults: "fits" only down to 30 % below the target; 4k7 and
// 10 megohms leave the LEDs dark and are too large, whichever model.
TEST(CurrentWarnings, AResistorFarTooLargeDoesNotFit) {
  struct Case {
    const char* ohms;
    FitVerdict verdict;
  };
  const Case cases[] = {{"390", FitVerdict::Fits},
                        {"470", FitVerdict::FitsDimmer},
                        {"560", FitVerdict::TooLarge},
                        {"4700", FitVerdict::TooLarge},
                        {"1e7", FitVerdict::TooLarge}};
  for (const LedModelKind kind : {LedModelKind::Curve, LedModelKind::Constant}) {
    RecommendationRequest request;
    request.led.kind = kind;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.ohms);
      const ResistorFit fit =
          CheckResistorFit(Calculated({}), request, ResistorInHand{Parsed(c.ohms), std::nullopt});
      EXPECT_EQ(fit.verdict, c.verdict) << fit.verdictText;
    }
  }
}

}  // namespace
}  // namespace vorwiderstand
