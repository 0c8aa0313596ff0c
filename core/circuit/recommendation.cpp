/*
 * Turns a finished calculation into a recommendation: standard resistors, efficiency, worst case,
 * power rating, and reasons for whatever is left out. Recommend first rejects circuits that cannot
 * be built, then settles on one resistor, the exact one or the upper standard neighbour, and hands
 * it to BalancePower and AssessResistor. NominalCircuitOf supplies the LED model for the nominal
 * figures and the worst case alike, so both rest on the same curve. Reasons collect along the way
 * and are written into the answer at the end; a missing part does not stop the others.
 */
#include "core/circuit/recommendation.h"

#include <vector>

#include "core/circuit/current_warnings.h"
#include "core/circuit/figure_texts.h"
#include "core/circuit/german_texts.h"
#include "core/circuit/led_preset.h"
#include "core/circuit/power_rating.h"
#include "core/circuit/resistor_load.h"
#include "core/circuit/resistor_voltage.h"
#include "core/number/math_error.h"
#include "core/number/real48.h"

namespace vorwiderstand {

namespace {

bool IsPositive(Extended80 x) {
  return IsLess(kExtendedZero, x);
}

Recommendation NothingBecause(const Reason& reason) {
  Recommendation nothing;
  nothing.reason = reason.text;
  nothing.reasonCodes = {reason.code};
  return nothing;
}

Reason Because(ReasonCode code, std::string_view text) {
  return Reason{code, std::string{text}};
}

// Needs request.series to be set, since it is dereferenced unchecked. Either neighbour may be
// absent, and its choice then stays empty.
StandardChoices PickStandard(const RecommendationRequest& request, Extended80 resistance,
                             const NominalCircuit& circuit) {
  const StandardNeighbours neighbours = FindStandardNeighbours(*request.series, resistance);
  StandardChoices choices{*request.series, std::nullopt, std::nullopt};
  if (neighbours.below) {
    choices.below =
        ChooseStandard(*neighbours.below, *request.series, request.tolerancePercent, circuit);
  }
  if (neighbours.above) {
    choices.above =
        ChooseStandard(*neighbours.above, *request.series, request.tolerancePercent, circuit);
  }
  return choices;
}

// Why the circuit as calculated cannot be built, or empty when it can.
std::optional<Reason> Unbuildable(const CircuitValues& values, Extended80 resistorVoltage) {
  if (IsLess(resistorVoltage, kExtendedZero)) {
    return Because(ReasonCode::LedsStayDark, kReasonLedsStayDark);
  }
  // Negative voltages have returned already, so this catches exactly zero, as with two 3 V LEDs in
  // series on 6 V.
  if (!IsPositive(resistorVoltage)) {
    return Because(ReasonCode::NoCurrentLimit, kReasonNoCurrentLimit);
  }
  // Must precede the resistance test, which can read a zero as underflow only once voltage and
  // current are both known to be positive.
  if (!IsPositive(LoadReal48(values.TotalCurrent))) {
    return Because(ReasonCode::CurrentNotPositive, kReasonCurrentNotPositive);
  }
  // Positive voltage over positive current: zero only when the quotient fell
  // below the Real48 range, a resistor too small to limit anything.
  if (!IsPositive(LoadReal48(values.Resistance))) {
    return Because(ReasonCode::ResistanceBelowRange, kReasonResistanceBelowRange);
  }
  return std::nullopt;
}

}  // namespace

NominalCircuit NominalCircuitOf(const CircuitValues& values, const RecommendationRequest& request) {
  NominalCircuit circuit{LoadReal48(values.SupplyVoltage),
                         LoadReal48(values.ForwardVoltage),
                         LoadReal48(ResistorVoltage(values)),
                         values.SeriesCount,
                         values.ParallelCount,
                         request.led};
  // The calculated circuit's forward current replaces whatever design current the request carried.
  circuit.led.designCurrent = LoadReal48(values.ForwardCurrent);
  // A shape given in the request wins; only a curve without one gets a shape guessed from the
  // voltage. At 2.0 V that is the red preset's, at 12 V three blue dies in series.
  if (circuit.led.kind == LedModelKind::Curve && !circuit.led.shape) {
    circuit.led.shape = LedShapeOfForwardVoltage(circuit.forwardVoltage);
  }
  return circuit;
}

// With a curve the current is solved for this resistor at the anchor temperature; a requested
// temperature range enters only the worst case. Without a model the LED voltage stays fixed at the
// forward voltage, and the resistor voltage alone sets current and power.
LedLoad NominalLoad(const NominalCircuit& circuit, Extended80 ohms) {
  if (ModelOf(circuit.led, circuit.forwardVoltage)) {
    return LoadOf(circuit.led, circuit.supply, circuit.forwardVoltage, circuit.seriesCount,
                  circuit.parallelCount, ohms, AnchorCelsius());
  }
  return LedLoad{CurrentPerLed(circuit.resistorVoltage, ohms, circuit.parallelCount),
                 ResistorPower(circuit.resistorVoltage, ohms), circuit.forwardVoltage};
}

StandardChoice ChooseStandard(StandardValue value, StandardSeries series,
                              std::optional<Extended80> tolerancePercent,
                              const NominalCircuit& circuit) {
  const LedLoad load = NominalLoad(circuit, StandardValueOhms(value));
  // Texts and numbers come from the same load. The numbers are kept because Recommend goes on
  // calculating with them, not with the rounded texts.
  return StandardChoice{StandardValueText(value),
                        CurrentText(load.current),
                        PowerText(load.power),
                        ColourBands(value, series, tolerancePercent),
                        value,
                        load.current,
                        load.power,
                        load.ledVolts};
}

// A range that was not given shrinks to a single point: with only a supply of 11 to 13 V asked
// for, the forward voltage runs from its stored value to itself, the tolerance is 0 and the
// temperature is the anchor's.
WorstCaseCircuit WorstCaseCircuitOf(const CircuitValues& values,
                                    const RecommendationRequest& request, Extended80 ohms) {
  const Extended80 supply = LoadReal48(values.SupplyVoltage);
  const Extended80 forwardVoltage = LoadReal48(values.ForwardVoltage);
  const Extended80 standard = AnchorCelsius();
  return WorstCaseCircuit{request.supply.value_or(Interval{supply, supply}),
                          request.forwardVoltage.value_or(Interval{forwardVoltage, forwardVoltage}),
                          values.ParallelCount,
                          values.SeriesCount,
                          ohms,
                          request.tolerancePercent.value_or(kExtendedZero),
                          NominalCircuitOf(values, request).led,
                          request.temperature.value_or(Interval{standard, standard})};
}

// `power` is the nominal dissipation and decides the rating only when no worst case was asked for;
// otherwise the worst case's highest power does.
ResistorAssessment AssessResistor(const CircuitValues& values, const RecommendationRequest& request,
                                  Extended80 ohms, Extended80 power) {
  ResistorAssessment assessment;
  std::optional<Extended80> ratedPower = power;
  if (request.WorstCaseAsked()) {
    // Cleared before the attempt and set again as its last step, so a fault yields no rating at
    // all instead of one based on the milder nominal power.
    ratedPower.reset();
    try {
      const WorstCaseCircuit circuit = WorstCaseCircuitOf(values, request, ohms);
      const WorstCase worst = ComputeWorstCase(circuit);
      assessment.worstCase = TextsOf(worst);
      assessment.worst = worst;
      assessment.warnings =
          CurrentWarnings(worst, LoadReal48(values.ForwardCurrent), circuit.led.maxCurrent);
      ratedPower = worst.powerMax;
    } catch (const EMathError& e) {
      assessment.reasons.push_back(
          Reason{ReasonCode::WorstCaseFault,
                 std::string{kReasonWorstCaseFault} + std::string{FaultMessage(e.Kind())}});
    }
  }
  // Skipped after a worst-case fault, whose reason is already recorded; no second reason is added
  // for the missing rating.
  if (ratedPower) {
    if (const std::optional<PowerRating> rating =
            PowerRatingFor(*ratedPower, request.powerMargin)) {
      assessment.rating = std::string{rating->text};
    } else {
      assessment.reasons.push_back(
          Because(ReasonCode::RatingAboveLargest, kReasonRatingAboveLargest));
    }
  }
  return assessment;
}

Recommendation Recommend(const std::optional<CircuitValues>& values,
                         const RecommendationRequest& request) {
  // Even an answer without parts names the model and temperatures it was asked for.
  const auto nothing = [&request](const Reason& reason) {
    Recommendation answer = NothingBecause(reason);
    answer.ledModel = request.led.kind;
    answer.temperature = request.temperature.value_or(answer.temperature);
    return answer;
  };
  if (!values) return nothing(Because(ReasonCode::NoCalculation, kReasonNoCalculation));
  // Stops here because the operating point needs counts of at least 1.
  if (values->ParallelCount < 1 || values->SeriesCount < 1) {
    return nothing(Because(ReasonCode::CountBelowOne, kReasonCountBelowOne));
  }
  // The calculation completed, so recomputing its resistor voltage cannot raise.
  const Extended80 resistorVoltage = LoadReal48(ResistorVoltage(*values));
  if (const auto reason = Unbuildable(*values, resistorVoltage)) return nothing(*reason);
  const Extended80 resistance = LoadReal48(values->Resistance);

  Recommendation recommendation;
  std::vector<Reason> reasons;
  // The resistor the worst case, the rating and the efficiency are about,
  // when there is one, with the current through it.
  std::optional<Extended80> ohms = resistance;
  std::optional<Extended80> power = LoadReal48(values->Power);
  std::optional<Extended80> totalCurrent = LoadReal48(values->TotalCurrent);
  // What the LEDs take at that current; with the curve the resistor in hand
  // is the exact one, which keeps the forward voltage where it was typed.
  std::optional<Extended80> ledVolts;
  const NominalCircuit nominal = NominalCircuitOf(*values, request);
  recommendation.ledModel = nominal.led.kind;
  // The model of stored figures: AnchoredModel cannot fault on them.
  recommendation.diode = ModelOf(nominal.led, nominal.forwardVoltage);
  recommendation.temperature = request.temperature.value_or(recommendation.temperature);
  const bool onCurve = recommendation.diode.has_value();
  // Left empty without a curve, which makes BalancePower use the common forward voltage and its
  // mean-length formula.
  if (onCurve) ledVolts = nominal.forwardVoltage;

  if (request.series) {
    StandardChoices standard = PickStandard(request, resistance, nominal);
    if (!standard.below)
      reasons.push_back(Because(ReasonCode::BelowSmallest, kReasonBelowSmallest));
    // The exact resistor's figures must not survive into an answer about standard values. The
    // three are cleared and refilled together, so testing ohms alone later covers the dereferences
    // of power and totalCurrent too.
    ohms.reset();
    power.reset();
    totalCurrent.reset();
    // The larger neighbour carries on, as more resistance means less current. A missing lower one
    // is only reported.
    if (standard.above) {
      ohms = StandardValueOhms(standard.above->value);
      power = standard.above->watts;
      if (onCurve) {
        // The choice holds the current of one LED, the balance needs that of the resistor: 2
        // strings at 10 mA make 20 mA.
        totalCurrent = Multiply(standard.above->currentPerLed, FromInt32(values->ParallelCount));
        ledVolts = standard.above->ledVolts;
      } else {
        // A parallel count of 1 asks for the undivided current through the resistor.
        totalCurrent = CurrentPerLed(resistorVoltage, *ohms, 1);
      }
    } else {
      reasons.push_back(Because(ReasonCode::AboveLargest, kReasonAboveLargest));
    }
    // Moved only now, after the last read of standard.above.
    recommendation.standard = std::move(standard);
  }

  if (ohms) {
    // Figures of stored quantities and a resistor of 0.1 ohm or more stay far
    // inside the Extended80 range: this cannot raise.
    const ResistorBranch branch{1, values->SeriesCount, *totalCurrent, *power, ledVolts};
    if (const auto balance = BalancePower(LoadReal48(values->SupplyVoltage),
                                          LoadReal48(values->ForwardVoltage), {&branch, 1})) {
      recommendation.efficiency = TextsOf(*balance);
    }
    ResistorAssessment assessment = AssessResistor(*values, request, *ohms, *power);
    recommendation.worstCase = std::move(assessment.worstCase);
    recommendation.rating = std::move(assessment.rating);
    recommendation.warnings = std::move(assessment.warnings);
    // Appended after the reasons about standard values, an order that the joined text and the
    // codes both keep.
    for (Reason& reason : assessment.reasons) reasons.push_back(std::move(reason));
  }

  // Reasons can stand beside a filled answer: with no standard value below, the upper one is still
  // assessed in full.
  if (!reasons.empty()) {
    recommendation.reason = TextOf(reasons);
    recommendation.reasonCodes = CodesOf(reasons);
  }
  return recommendation;
}

}  // namespace vorwiderstand
