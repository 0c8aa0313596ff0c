/*
 * Works out LED current and resistor power over a range of supply voltages for the resistor that
 * would be fitted. SweepSupply gets that resistor from Recommend and ResistorToFit, then fills one
 * SupplySweep in stages: circuit, worst case, nominal values and, from these, the plotted range.
 * ChoosePlottedRange lays down points that hold only a supply. SweepSupply then adds the special
 * supplies, sorts, and has PointAt compute the loads. The stages cannot be swapped freely, because
 * later ones read fields that earlier ones set.
 */
#include "core/circuit/supply_sweep.h"

#include <algorithm>
#include <array>

#include "core/circuit/power_rating.h"
#include "core/number/math_error.h"
#include "core/number/real48.h"
#include "core/number/scale_by_power_of_ten.h"
#include "core/number/trunc_to_integer.h"

namespace vorwiderstand {

namespace {

// Tenths of a step between two points: the power curve bends, the current
// curves are straight between their kinks, which are points of their own.
constexpr std::int32_t kPointsPerStep = 10;
constexpr std::int32_t kMostSteps = 10;
// Far beyond any supply a Real48 holds (below 2^127, about 1.7e38) and any
// fifth of one above 2^-128.
constexpr std::int32_t kSmallestStepExponent = -45;
constexpr std::int32_t kLargestStepExponent = 45;

Extended80 Min(Extended80 a, Extended80 b) {
  return IsLess(b, a) ? b : a;
}

Extended80 Max(Extended80 a, Extended80 b) {
  return IsLess(a, b) ? b : a;
}

// m * 10^k as near as the decimal, as ParseNumber would read it.
Extended80 Decimal(std::int32_t m, std::int32_t k) {
  return ScaleByPowerOfTen(FromInt32(m), k);
}

// A step kept as two integers, so a point is computed from its own index and rounding errors do
// not add up along the axis.
struct Step {
  std::int32_t mantissa;
  std::int32_t exponent;
};

// The smallest m * 10^k (m 1, 2 or 5) with width <= kMostSteps steps.
Step StepFor(Extended80 width) {
  // Candidates rise steadily (1, 2, 5, then 10 times that), so the first that fits is the
  // smallest. For a width of 3.6 the steps 0.1 and 0.2 span only 1 and 2, while 0.5 spans 5 and is
  // taken.
  for (std::int32_t k = kSmallestStepExponent; k <= kLargestStepExponent; ++k) {
    for (const std::int32_t m : {1, 2, 5}) {
      if (!IsLess(Decimal(m * kMostSteps, k), width)) return Step{m, k};
    }
  }
  throw EMathError(MathErrorKind::EOverflow);
}

// Finds the watts by comparing the recommended text with the table's texts, so the two must match
// exactly. Empty when no rating is recommended or no entry matches.
std::optional<Extended80> RatingWatts(const Recommendation& recommendation) {
  if (!recommendation.rating) return std::nullopt;
  for (const PowerRating& rating : kPowerRatings) {
    if (rating.text == *recommendation.rating) return rating.watts;
  }
  return std::nullopt;
}

// Needs sweep.circuit and sweep.worstCase to be set. The corners pair the values as
// ComputeWorstCase does, with only the supply replaced. The result has named set to false, so a
// caller that wants the mark must restore it.
SweepPoint PointAt(const SupplySweep& sweep, Extended80 supply, Extended80 nominalForward) {
  const WorstCaseCircuit& c = sweep.circuit;
  return SweepPoint{supply, LoadAtCorner(c, supply, nominalForward, c.ohms, AnchorCelsius()),
                    LoadAtCorner(c, supply, c.forwardVoltage.max, sweep.worstCase.resistanceMax,
                                 c.temperature.min),
                    LoadAtCorner(c, supply, c.forwardVoltage.min, sweep.worstCase.resistanceMin,
                                 c.temperature.max),
                    false};
}

// Reads nominalSupply and givenSupply, and sets the step, the plotted range and the grid points
// without their loads. For 9 V and no range the margin is 1.8, which gives 7.2 to 10.8 and step
// 0.5. The quotients 14.4 and 21.6 become 14 and 22, so the plot runs from 7 to 11.
void ChoosePlottedRange(SupplySweep& sweep) {
  Extended80 low = sweep.nominalSupply;
  Extended80 high = sweep.nominalSupply;
  if (sweep.givenSupply) {
    low = Min(low, sweep.givenSupply->min);
    high = Max(high, sweep.givenSupply->max);
  }
  const Extended80 margin =
      Max(Divide(Subtract(high, low), FromInt32(2)), Divide(sweep.nominalSupply, FromInt32(5)));
  // Stops the axis at 0 V. It also keeps the quotient below from being negative, so truncating it
  // rounds downwards.
  low = Max(Subtract(low, margin), kExtendedZero);
  high = Add(high, margin);
  const Step step = StepFor(Subtract(high, low));
  const Extended80 stepValue = Decimal(step.mantissa, step.exponent);
  // Both quotients lie between 0 and a few dozen: the margin keeps the step
  // at least a twenty-fifth of the nominal supply, which bounds the range.
  const std::int32_t first = TruncToInteger(Divide(low, stepValue));
  const Extended80 highSteps = Divide(high, stepValue);
  std::int32_t last = TruncToInteger(highSteps);
  // Rounds up only when something was cut off, so an upper end already on a whole step gains no
  // extra step.
  if (IsLess(FromInt32(last), highSteps)) ++last;
  sweep.stepMantissa = step.mantissa;
  sweep.stepExponent = step.exponent;
  sweep.plotted = Interval{Decimal(first * step.mantissa, step.exponent),
                           Decimal(last * step.mantissa, step.exponent)};

  // Counts in tenths of a step, hence the exponent one lower. With step 0.5 and whole steps 14 to
  // 22, i runs from 140 to 220 and gives 81 points, 0.05 V apart.
  for (std::int32_t i = first * kPointsPerStep; i <= last * kPointsPerStep; ++i) {
    SweepPoint point{Decimal(i * step.mantissa, step.exponent - 1), {}, {}, {}, false};
    point.named = i % kPointsPerStep == 0;
    sweep.points.push_back(point);
  }
}

}  // namespace

std::optional<Extended80> ResistorToFit(const CircuitValues& values,
                                        const RecommendationRequest& request,
                                        const Recommendation& recommendation) {
  // With a series asked for, only the standard value above counts; there is no fallback to the
  // calculated resistance.
  if (request.series) {
    if (!recommendation.standard || !recommendation.standard->above) return std::nullopt;
    return StandardValueOhms(recommendation.standard->above->value);
  }
  // Without a series every part but the worst case and the rating stands
  // whenever the circuit can be built; those two may miss for reasons of
  // their own, the efficiency only when nothing can be recommended.
  constexpr std::array kNothing{ReasonCode::NoCalculation,        ReasonCode::CountBelowOne,
                                ReasonCode::LedsStayDark,         ReasonCode::NoCurrentLimit,
                                ReasonCode::ResistanceBelowRange, ReasonCode::CurrentNotPositive};
  // Only the codes in kNothing block the result. Any other code leaves the calculated resistance
  // valid.
  for (const ReasonCode code : recommendation.reasonCodes) {
    if (std::find(kNothing.begin(), kNothing.end(), code) != kNothing.end()) return std::nullopt;
  }
  return LoadReal48(values.Resistance);
}

std::optional<SupplySweep> SweepSupply(const std::optional<CircuitValues>& values,
                                       const RecommendationRequest& request) {
  if (!values) return std::nullopt;
  try {
    const Recommendation recommendation = Recommend(values, request);
    const std::optional<Extended80> ohms = ResistorToFit(*values, request, recommendation);
    const Extended80 nominalSupply = LoadReal48(values->SupplyVoltage);
    // The supply must be above 0 because the margin is at least a fifth of it. At 0 V without a
    // given range the plotted width would be zero.
    if (!ohms || !IsLess(kExtendedZero, nominalSupply)) return std::nullopt;

    SupplySweep sweep;
    sweep.ohms = *ohms;
    sweep.circuit = WorstCaseCircuitOf(*values, request, *ohms);
    sweep.worstCase = ComputeWorstCase(sweep.circuit);
    sweep.worstCaseAsked = request.WorstCaseAsked();
    sweep.nominalSupply = nominalSupply;
    sweep.nominalForward = LoadReal48(values->ForwardVoltage);
    sweep.givenSupply = request.supply;
    sweep.targetCurrent = LoadReal48(values->ForwardCurrent);
    sweep.rating = RatingWatts(recommendation);
    // Comes before the extra points, since add checks them against sweep.plotted and merges them
    // with the grid.
    ChoosePlottedRange(sweep);

    const Extended80 nominalForward = sweep.nominalForward;
    const auto inside = [&](Extended80 supply) {
      return !IsLess(supply, sweep.plotted.min) && !IsLess(sweep.plotted.max, supply);
    };
    const auto add = [&](Extended80 supply, bool named) {
      if (!inside(supply)) return;
      // Two supplies are the same when neither is less than the other. Merging them keeps the
      // points distinct, for instance when the nominal 9 V already lies on the grid.
      const auto same = std::find_if(sweep.points.begin(), sweep.points.end(), [&](const auto& p) {
        return !IsLess(p.supply, supply) && !IsLess(supply, p.supply);
      });
      if (same != sweep.points.end()) {
        // A mark once set stays set, so an unnamed kink that falls on a whole step does not remove
        // that step's row.
        same->named = same->named || named;
        return;
      }
      sweep.points.push_back(SweepPoint{supply, {}, {}, {}, named});
    };
    add(nominalSupply, true);
    if (sweep.givenSupply) {
      add(sweep.givenSupply->min, true);
      add(sweep.givenSupply->max, true);
    }
    const Extended80 count = FromInt32(values->SeriesCount);
    for (const Extended80 forward :
         {nominalForward, sweep.circuit.forwardVoltage.min, sweep.circuit.forwardVoltage.max}) {
      // In the constant model current starts to flow where the supply equals the sum of the
      // forward voltages: 3 LEDs of 3.0 to 3.2 V give kinks at 9 V and 9.6 V.
      add(Multiply(forward, count), false);
    }
    // The added supplies sit behind the grid until this sort puts them in place.
    std::sort(sweep.points.begin(), sweep.points.end(),
              [](const SweepPoint& a, const SweepPoint& b) { return IsLess(a.supply, b.supply); });
    for (SweepPoint& point : sweep.points) {
      // Saved because PointAt replaces the whole point, mark included.
      const bool named = point.named;
      point = PointAt(sweep, point.supply, nominalForward);
      point.named = named;
    }
    return sweep;
  } catch (const EMathError&) {
    return std::nullopt;
  }
}

}  // namespace vorwiderstand
