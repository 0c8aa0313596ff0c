#include "core/circuit/recommendation.h"

#include <vector>

#include "core/circuit/german_texts.h"
#include "core/circuit/power_rating.h"
#include "core/circuit/resistor_load.h"
#include "core/circuit/resistor_voltage.h"
#include "core/number/format_fixed.h"
#include "core/number/math_error.h"
#include "core/number/real48.h"

namespace vorwiderstand {

namespace {

// Width 1: the texts carry no leading blanks.
constexpr int kTextWidth = 1;
constexpr int kOhmsDecimals = 2;
constexpr int kCurrentDecimals = 2;
constexpr int kPowerDecimals = 3;

std::string Text(Extended80 x, int decimals) {
  return FormatFixed(x, kTextWidth, decimals);
}

bool IsPositive(Extended80 x) {
  return IsLess(kExtendedZero, x);
}

Recommendation NothingBecause(std::string_view reason) {
  Recommendation nothing;
  nothing.reason = std::string{reason};
  return nothing;
}

struct Standard {
  StandardChoices choices;
  std::optional<Extended80> aboveOhms;
  std::optional<Extended80> abovePower;
};

// A standard value with its texts, and the exact figures the rating and the worst case need.
struct Choice {
  StandardChoice texts;
  Extended80 ohms;
  Extended80 power;
};

Choice Choose(StandardValue value, Extended80 resistorVoltage, std::int32_t parallelCount) {
  const Extended80 ohms = StandardValueOhms(value);
  const Extended80 power = ResistorPower(resistorVoltage, ohms);
  return Choice{
      StandardChoice{StandardValueText(value),
                     Text(CurrentPerLed(resistorVoltage, ohms, parallelCount), kCurrentDecimals),
                     Text(power, kPowerDecimals)},
      ohms, power};
}

Standard PickStandard(StandardSeries series, Extended80 resistance, Extended80 resistorVoltage,
                      std::int32_t parallelCount) {
  const StandardNeighbours neighbours = FindStandardNeighbours(series, resistance);
  Standard standard{StandardChoices{series, std::nullopt, std::nullopt}, std::nullopt,
                    std::nullopt};
  if (neighbours.below) {
    standard.choices.below = Choose(*neighbours.below, resistorVoltage, parallelCount).texts;
  }
  if (neighbours.above) {
    Choice above = Choose(*neighbours.above, resistorVoltage, parallelCount);
    standard.choices.above = std::move(above.texts);
    standard.aboveOhms = above.ohms;
    standard.abovePower = above.power;
  }
  return standard;
}

}  // namespace

Recommendation Recommend(const std::optional<CircuitValues>& values,
                         const RecommendationRequest& request) {
  if (!values) return NothingBecause(kReasonNoCalculation);
  if (values->ParallelCount < 1 || values->SeriesCount < 1) {
    return NothingBecause(kReasonCountBelowOne);
  }
  // The calculation completed, so recomputing its resistor voltage cannot raise.
  const Extended80 resistorVoltage = LoadReal48(ResistorVoltage(*values));
  if (!IsPositive(resistorVoltage)) return NothingBecause(kReasonSupplyTooSmall);
  if (!IsPositive(LoadReal48(values->TotalCurrent))) {
    return NothingBecause(kReasonCurrentNotPositive);
  }
  // Positive voltage over positive current: zero only when the quotient fell
  // below the Real48 range, a resistor too small to be needed at all.
  const Extended80 resistance = LoadReal48(values->Resistance);
  if (!IsPositive(resistance)) return NothingBecause(kReasonSupplyTooSmall);

  Recommendation recommendation;
  std::vector<std::string_view> reasons;
  std::string faultReason;
  // The resistor the worst case and the rating are about, when there is one.
  std::optional<Extended80> ohms = resistance;
  std::optional<Extended80> power = LoadReal48(values->Power);

  if (request.series) {
    Standard standard =
        PickStandard(*request.series, resistance, resistorVoltage, values->ParallelCount);
    if (!standard.choices.below) reasons.push_back(kReasonBelowSmallest);
    if (!standard.choices.above) reasons.push_back(kReasonAboveLargest);
    recommendation.standard = std::move(standard.choices);
    ohms = standard.aboveOhms;
    power = standard.abovePower;
  }

  if (request.WorstCaseAsked()) {
    power.reset();
    if (ohms) {
      const Extended80 supply = LoadReal48(values->SupplyVoltage);
      const Extended80 forwardVoltage = LoadReal48(values->ForwardVoltage);
      const WorstCaseCircuit circuit{
          request.supply.value_or(Interval{supply, supply}),
          request.forwardVoltage.value_or(Interval{forwardVoltage, forwardVoltage}),
          values->ParallelCount,
          values->SeriesCount,
          *ohms,
          request.tolerancePercent.value_or(kExtendedZero)};
      try {
        const WorstCase worst = ComputeWorstCase(circuit);
        recommendation.worstCase = WorstCaseTexts{
            Text(worst.resistanceMin, kOhmsDecimals), Text(worst.resistanceMax, kOhmsDecimals),
            Text(worst.currentMin, kCurrentDecimals), Text(worst.currentMax, kCurrentDecimals),
            Text(worst.powerMax, kPowerDecimals)};
        power = worst.powerMax;
      } catch (const EMathError& e) {
        faultReason = std::string{kReasonWorstCaseFault} + std::string{FaultMessage(e.Kind())};
        reasons.push_back(faultReason);
      }
    }
  }

  if (power) {
    const std::optional<PowerRating> rating = PowerRatingFor(*power, request.powerMargin);
    if (rating) {
      recommendation.rating = std::string{rating->text};
    } else {
      reasons.push_back(kReasonRatingAboveLargest);
    }
  }

  if (!reasons.empty()) {
    std::string reason;
    for (const std::string_view part : reasons) {
      if (!reason.empty()) reason += "; ";
      reason += part;
    }
    recommendation.reason = std::move(reason);
  }
  return recommendation;
}

}  // namespace vorwiderstand
