/*
 * Plans how to split a number of LEDs into strings with a resistor each, and picks one arrangement
 * to recommend. PlanArrangements checks the input and hands over to Plan, which finds the longest
 * string the supply can feed, tries string counts until one is sound, and then works out the
 * listed arrangements. Each arrangement is built by PlanArrangement from the groups of
 * SpreadEvenly, and PlanGroup computes the resistor of each group. Reasons are collected along the
 * way in one Reasons object and written into the plan last, so a fault in the arithmetic can still
 * add its own.
 */
#include "core/circuit/arrangement_plan.h"

#include <algorithm>

#include "core/circuit/calculate.h"
#include "core/circuit/figure_texts.h"
#include "core/circuit/german_texts.h"
#include "core/circuit/resistor_voltage.h"
#include "core/number/math_error.h"
#include "core/number/real48.h"

namespace vorwiderstand {

namespace {

// Rounds up for a >= 0 and b >= 1: 10 over 4 gives 13 / 4 = 3. Planned LED counts stay within
// kMaxPlannedLeds, so the sum cannot overflow.
std::int32_t CeilDiv(std::int32_t a, std::int32_t b) {
  return (a + b - 1) / b;
}

// Strict: zero does not count as positive, so a string that uses up the whole supply is not
// usable.
bool IsPositive(Extended80 x) {
  return IsLess(kExtendedZero, x);
}

// The voltage left for the resistor of a string of `length` LEDs.
Extended80 LeftOver(Extended80 supply, Extended80 forwardVoltage, std::int32_t length) {
  return Subtract(supply, Multiply(forwardVoltage, FromInt32(length)));
}

// Reasons in the order they arose, each once.
class Reasons {
 public:
  void Add(ReasonCode code, std::string_view text) { Add(Reason{code, std::string{text}}); }
  // Groups of the same length recur across arrangements and bring the same reason again; the
  // search keeps the text from repeating it.
  void Add(Reason reason) {
    if (std::find(list_.begin(), list_.end(), reason) == list_.end()) {
      list_.push_back(std::move(reason));
    }
  }
  void WriteInto(ArrangementPlan& plan) const {
    if (list_.empty()) return;
    plan.reason = TextOf(list_);
    plan.reasonCodes = CodesOf(list_);
  }

 private:
  std::vector<Reason> list_;
};

// The resistor of one string of `group.length` LEDs, as the window calculates
// it for D_P 1 and D_R length, and the standard value above it.
PlannedGroup PlanGroup(const CircuitValues& values, const RecommendationRequest& resistors,
                       StandardSeries series, StringGroup group, Reasons& reasons) {
  // Works on a copy, because Calculate writes its results into the values it is given. With a
  // ParallelCount of 1 the total current is that of a single string.
  CircuitValues string = values;
  string.ParallelCount = 1;
  string.SeriesCount = group.length;
  // The resistor voltage is positive here, so there is no notice to show.
  Calculate(string, [](std::string_view, std::string_view) {});
  const Extended80 exact = LoadReal48(string.Resistance);
  PlannedGroup planned{group,        OhmsText(exact), std::nullopt,
                       std::nullopt, std::nullopt,    std::nullopt};
  // A group that ends here or at the next check keeps its `exact` text but has no resistor, which
  // also leaves its arrangement without a balance.
  if (!IsPositive(exact)) {
    reasons.Add(ReasonCode::ResistanceBelowRange, kReasonResistanceBelowRange);
    return planned;
  }
  const std::optional<StandardValue> above = FindStandardNeighbours(series, exact).above;
  if (!above) {
    reasons.Add(ReasonCode::AboveLargest, kReasonAboveLargest);
    return planned;
  }
  planned.resistor = ChooseStandard(*above, series, resistors.tolerancePercent,
                                    NominalCircuitOf(string, resistors));
  // Assessed with the standard value that was chosen, not with the exact resistance, since that is
  // the part the string will really have.
  ResistorAssessment assessment =
      AssessResistor(string, resistors, StandardValueOhms(*above), planned.resistor->watts);
  planned.rating = std::move(assessment.rating);
  planned.worstCase = std::move(assessment.worstCase);
  planned.worst = assessment.worst;
  for (Reason& reason : assessment.reasons) reasons.Add(std::move(reason));
  return planned;
}

Arrangement PlanArrangement(const CircuitValues& values, const ArrangementRequest& request,
                            StandardSeries series, std::int32_t strings, Reasons& reasons) {
  Arrangement arrangement;
  arrangement.strings = strings;
  std::vector<ResistorBranch> branches;
  for (const StringGroup group : SpreadEvenly(request.leds, strings)) {
    arrangement.perString = std::max(arrangement.perString, group.length);
    PlannedGroup planned = PlanGroup(values, request.resistors, series, group, reasons);
    if (planned.resistor) {
      std::optional<Extended80> ledVolts;
      if (request.resistors.led.kind == LedModelKind::Curve) ledVolts = planned.resistor->ledVolts;
      branches.push_back(ResistorBranch{group.count, group.length, planned.resistor->currentPerLed,
                                        planned.resistor->watts, ledVolts});
    }
    arrangement.groups.push_back(std::move(planned));
  }
  // The counts differ as soon as one group has no resistor. A balance over the remaining branches
  // would leave out the LEDs of that group.
  if (branches.size() == arrangement.groups.size()) {
    if (const auto balance = BalancePower(LoadReal48(values.SupplyVoltage),
                                          LoadReal48(values.ForwardVoltage), branches)) {
      arrangement.balance = TextsOf(*balance);
    }
  }
  return arrangement;
}

// Whether `arrangement` may be recommended: see PlanArrangements.
bool IsSound(const Arrangement& arrangement, Extended80 target,
             std::optional<Extended80> maxCurrent) {
  std::optional<Extended80> lowest, highest;
  for (const PlannedGroup& group : arrangement.groups) {
    if (!group.resistor) continue;  // its own reason says why; nothing to judge
    const Extended80 current = group.resistor->currentPerLed;
    if (!lowest || IsLess(current, *lowest)) lowest = current;
    if (!highest || IsLess(*highest, current)) highest = current;
    // Uses the worst-case current when there is one and otherwise the nominal current, so a limit
    // is still checked for a group without a worst case.
    const Extended80 peak = group.worst ? group.worst->currentMax : current;
    if (maxCurrent && IsLess(*maxCurrent, peak)) return false;
  }
  const Extended80 allowed =
      Divide(Multiply(target, FromInt32(kUnequalStringsPercent)), FromInt32(100));
  // `lowest` and `highest` are set by the same first group, so testing one covers both. At a
  // target of 20 mA the allowed spread is 2 mA: strings of 19.61 mA and 20.00 mA pass.
  return !lowest || !IsLess(allowed, Subtract(*highest, *lowest));
}

void Plan(const CircuitValues& values, const ArrangementRequest& request, ArrangementPlan& plan,
          Reasons& reasons) {
  const Extended80 supply = LoadReal48(values.SupplyVoltage);
  const Extended80 forwardVoltage = LoadReal48(values.ForwardVoltage);
  const Extended80 lowestSupply = request.resistors.supply ? request.resistors.supply->min : supply;
  const Extended80 highestForwardVoltage =
      request.resistors.forwardVoltage ? request.resistors.forwardVoltage->max : forwardVoltage;

  // Counts down from all LEDs in one string, so the first length that passes is the largest. With
  // 10 LEDs of 2 V on 9 V it stops at 4, which leaves 1 V, while 5 would need 10 V.
  std::int32_t longestUsable = request.leds;
  while (longestUsable > 0 &&
         !(IsPositive(LeftOver(lowestSupply, highestForwardVoltage, longestUsable)) &&
           IsPositive(LeftOver(supply, forwardVoltage, longestUsable)))) {
    --longestUsable;
  }
  if (longestUsable == 0) {
    reasons.Add(ReasonCode::NoArrangement, kReasonNoArrangement);
    return;
  }
  // Starts at the usable length, so the result can never exceed it. Exactly the requested headroom
  // is enough: 4 LEDs leaving 1 V pass when 1 V is asked for.
  std::int32_t longestKeepingHeadroom = longestUsable;
  while (longestKeepingHeadroom > 0 &&
         IsLess(LeftOver(lowestSupply, highestForwardVoltage, longestKeepingHeadroom),
                request.headroom)) {
    --longestKeepingHeadroom;
  }
  std::optional<std::int32_t> recommendedStrings;
  if (longestKeepingHeadroom > 0) {
    // Takes the reasons of arrangements that are only tried out, so the plan gives reasons just
    // for those it lists.
    Reasons ignored;
    const Extended80 target = LoadReal48(values.ForwardCurrent);
    for (std::int32_t s = longestKeepingHeadroom; s >= 1 && !recommendedStrings; --s) {
      const std::int32_t strings = CeilDiv(request.leds, s);
      // Skips a length that gives the same string count as the one before, which was already
      // judged: 10 LEDs in strings of 9 or 8 both need 2 strings. The first length has no tried
      // predecessor, so it is exempt.
      if (s < longestKeepingHeadroom && strings == CeilDiv(request.leds, s + 1)) continue;
      if (IsSound(PlanArrangement(values, request, plan.series, strings, ignored), target,
                  request.resistors.led.maxCurrent)) {
        recommendedStrings = strings;
      }
    }
    if (!recommendedStrings) {
      reasons.Add(ReasonCode::AboveMaxCurrent, kReasonNoSoundArrangement);
    }
  } else {
    reasons.Add(ReasonCode::NoHeadroom, NoHeadroomReason(plan.headroom));
  }

  for (const std::int32_t strings :
       ListedStringCounts(request.leds, longestUsable, recommendedStrings)) {
    // Must come before the push_back: the size at this point is the index the new arrangement will
    // get.
    if (recommendedStrings == strings) plan.recommended = plan.arrangements.size();
    plan.arrangements.push_back(PlanArrangement(values, request, plan.series, strings, reasons));
  }
}

}  // namespace

std::vector<StringGroup> SpreadEvenly(std::int32_t leds, std::int32_t strings) {
  std::vector<StringGroup> groups;
  // `strings` must be at least 1, as it is the divisor. The remainder is smaller than `strings`,
  // so the second group always holds at least one string: 10 over 4 gives 2 of 3 and 2 of 2.
  const std::int32_t longer = leds % strings;
  if (longer > 0) groups.push_back(StringGroup{longer, leds / strings + 1});
  groups.push_back(StringGroup{strings - longer, leds / strings});
  return groups;
}

std::vector<std::int32_t> ListedStringCounts(std::int32_t leds, std::int32_t longestUsable,
                                             std::optional<std::int32_t> mustInclude) {
  std::vector<std::int32_t> counts;
  for (std::int32_t perString = longestUsable; perString >= 1 && counts.size() < kMaxArrangements;
       --perString) {
    const std::int32_t strings = CeilDiv(leds, perString);
    // k only grows as s falls, so a repeat is always the last one listed.
    if (counts.empty() || counts.back() != strings) counts.push_back(strings);
  }
  // Plan passes a count that comes from a length within longestUsable, so it is absent only when
  // the list was cut at kMaxArrangements. It is then larger than every count kept, and putting it
  // last preserves the rising order.
  if (mustInclude && std::find(counts.begin(), counts.end(), *mustInclude) == counts.end()) {
    if (counts.size() < kMaxArrangements) {
      counts.push_back(*mustInclude);
    } else {
      counts.back() = *mustInclude;
    }
  }
  return counts;
}

ArrangementPlan PlanArrangements(const std::optional<CircuitValues>& values,
                                 const ArrangementRequest& request) {
  ArrangementPlan plan;
  plan.leds = request.leds;
  plan.series = request.resistors.series.value_or(kPlannerDefaultSeries);
  plan.headroom = VoltsText(request.headroom);
  Reasons reasons;
  // The order of the checks matters: `values` must be known to exist before its current is read,
  // and the LED count must be in range before Plan divides and loops with it.
  if (!values) {
    reasons.Add(ReasonCode::NoCalculation, kReasonNoCalculation);
  } else if (request.leds < 1 || request.leds > kMaxPlannedLeds) {
    reasons.Add(ReasonCode::LedCountOutOfRange, kReasonLedCountOutOfRange);
  } else if (!IsPositive(LoadReal48(values->ForwardCurrent))) {
    reasons.Add(ReasonCode::CurrentNotPositive, kReasonCurrentNotPositive);
  } else {
    try {
      Plan(*values, request, plan, reasons);
    } catch (const EMathError& e) {
      // The fault may strike after some arrangements were stored. Both fields are cleared
      // together, as the recommended index would otherwise point into an emptied list.
      plan.recommended.reset();
      plan.arrangements.clear();
      reasons.Add(ReasonCode::PlanFault,
                  std::string{kReasonPlanFault} + std::string{FaultMessage(e.Kind())});
    }
  }
  reasons.WriteInto(plan);
  return plan;
}

}  // namespace vorwiderstand
