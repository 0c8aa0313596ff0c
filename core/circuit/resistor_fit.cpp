/*
 * Judges a resistor by the LED current it would give, and decides on the rounded percentage that
 * is displayed, not on the raw figure. CheckResistorFit first tests its inputs in a fixed order,
 * and a failed test leaves through NoVerdict with one reason and no verdict. It then computes
 * current, power and deviation, turns them into text, and takes worst case, rating and further
 * reasons from AssessResistor. The verdict comes last, from the deviation texts read back as
 * numbers.
 */
#include "core/circuit/resistor_fit.h"

#include <utility>

#include "core/circuit/figure_texts.h"
#include "core/circuit/german_texts.h"
#include "core/circuit/resistor_load.h"
#include "core/circuit/resistor_voltage.h"
#include "core/number/math_error.h"
#include "core/number/parse_number.h"
#include "core/number/real48.h"

namespace vorwiderstand {

namespace {

bool IsPositive(Extended80 x) {
  return IsLess(kExtendedZero, x);
}

// Works on the fit handed in, so what was already filled in, such as the tolerance, survives,
// while `verdict` stays empty.
ResistorFit NoVerdict(ResistorFit fit, ReasonCode code, std::string text) {
  fit.reasons.push_back(Reason{code, std::move(text)});
  return fit;
}

// (current - target) / target * 100, each step rounded.
Extended80 DeviationPercent(Extended80 current, Extended80 target) {
  return Multiply(Divide(Subtract(current, target), target), FromInt32(100));
}

// A percentage as shown, with "-0.0" shown as "0.0": a deviation that rounds
// away has no sign.
std::string ShownPercent(Extended80 percent) {
  const std::string text = PercentText(percent);
  return text == "-0.0" ? "0.0" : text;
}

// The shown text read back: the value the verdict is decided on. Only a
// deviation at the very top of the range can round up past it when shown.
Extended80 ValueOf(const std::string& shown) {
  // Infinity still compares as above zero, so an overflowing deviation ends as too small instead
  // of raising.
  try {
    return ParseNumber(shown).value;
  } catch (const EMathError&) {
    return kExtendedInfinity;
  }
}

// Drops the sign for the verdict sentence: "-21.3" becomes "21.3".
std::string Unsigned(const std::string& shown) {
  return shown.starts_with('-') ? shown.substr(1) : shown;
}

}  // namespace

std::string_view FitVerdictName(FitVerdict verdict) {
  switch (verdict) {
    case FitVerdict::Fits:
      return "fits";
    case FitVerdict::FitsDimmer:
      return "fits_dimmer";
    case FitVerdict::TooSmall:
      return "too_small";
    case FitVerdict::TooSmallInWorstCase:
      return "too_small_in_worst_case";
    case FitVerdict::TooLarge:
      return "too_large";
  }
  return "unknown";
}

ResistorFit CheckResistorFit(const std::optional<CircuitValues>& values,
                             const RecommendationRequest& request, const ResistorInHand& resistor) {
  ResistorFit fit;
  RecommendationRequest asked = request;
  // The bands' tolerance replaces the request's in a copy, and every later step must use `asked`,
  // not `request`, to see it.
  if (resistor.tolerancePercent) asked.tolerancePercent = resistor.tolerancePercent;
  fit.tolerancePercent = asked.tolerancePercent.value_or(kExtendedZero);

  // Has to come first, since everything below dereferences `values`.
  if (!values) {
    return NoVerdict(std::move(fit), ReasonCode::NoCalculation, std::string{kReasonNoCalculation});
  }
  if (values->ParallelCount < 1 || values->SeriesCount < 1) {
    return NoVerdict(std::move(fit), ReasonCode::CountBelowOne, std::string{kReasonCountBelowOne});
  }
  try {
    const Extended80 resistorVoltage = LoadReal48(ResistorVoltage(*values));
    if (IsLess(resistorVoltage, kExtendedZero)) {
      return NoVerdict(std::move(fit), ReasonCode::LedsStayDark, std::string{kReasonLedsStayDark});
    }
    // Negative voltages are gone by now, so this catches exactly zero volts.
    if (!IsPositive(resistorVoltage)) {
      return NoVerdict(std::move(fit), ReasonCode::NoCurrentLimit,
                       std::string{kReasonNoCurrentLimit});
    }
    // The target is the divisor in DeviationPercent, so it must be above zero before any deviation
    // is computed.
    const Extended80 target = LoadReal48(values->ForwardCurrent);
    if (!IsPositive(target)) {
      return NoVerdict(std::move(fit), ReasonCode::CurrentNotPositive,
                       std::string{kReasonCurrentNotPositive});
    }
    // An infinite resistance passes the positive test, hence the separate check for finiteness.
    if (!IsPositive(resistor.ohms) || !resistor.ohms.IsFinite()) {
      return NoVerdict(std::move(fit), ReasonCode::ResistorNotPositive,
                       std::string{kReasonResistorNotPositive});
    }
    const LedLoad load = NominalLoad(NominalCircuitOf(*values, asked), resistor.ohms);
    fit.currentPerLed = load.current;
    fit.watts = load.power;
    // With 390 ohms at 7.4 V and a 20 mA target: (18.974 - 20) / 20 * 100 = -5.13, shown as
    // "-5.1".
    fit.deviationPercent = DeviationPercent(fit.currentPerLed, target);
    if (asked.WorstCaseAsked()) {
      // AssessResistor below reports a fault of the worst case; here it only
      // leaves the worst deviation out.
      try {
        const WorstCase worst = ComputeWorstCase(WorstCaseCircuitOf(*values, asked, resistor.ohms));
        fit.worstDeviation = ShownPercent(DeviationPercent(worst.currentMax, target));
      } catch (const EMathError&) {
      }
    }
  } catch (const EMathError& e) {
    return NoVerdict(std::move(fit), ReasonCode::FitFault,
                     std::string{kReasonFitFault} + std::string{FaultMessage(e.Kind())});
  }
  fit.current = CurrentText(fit.currentPerLed);
  fit.power = PowerText(fit.watts);
  fit.deviation = ShownPercent(fit.deviationPercent);

  ResistorAssessment assessment = AssessResistor(*values, asked, resistor.ohms, fit.watts);
  fit.worstCase = std::move(assessment.worstCase);
  fit.rating = std::move(assessment.rating);
  // Replaces the list without losing anything: a reason added earlier would already have returned.
  fit.reasons = std::move(assessment.reasons);

  const Extended80 shown = ValueOf(fit.deviation);
  std::string percent = Unsigned(fit.deviation);
  // The order matters: a positive worst case wins over both dimmer verdicts, however low the
  // nominal current is. The limits are strict and apply to the shown figure, so -10.04 % is shown
  // as "-10.0" and still fits, while "-10.1" is dimmer; likewise "-30.0" is dimmer and "-30.1" too
  // large.
  if (IsPositive(shown)) {
    fit.verdict = FitVerdict::TooSmall;
  } else if (fit.worstDeviation && IsPositive(ValueOf(*fit.worstDeviation))) {
    fit.verdict = FitVerdict::TooSmallInWorstCase;
    // The sentence must quote the figure that decided; it is positive here, so there is no sign to
    // strip.
    percent = *fit.worstDeviation;
  } else if (IsLess(shown, FromInt32(-kTooLargePercent))) {
    fit.verdict = FitVerdict::TooLarge;
  } else if (IsLess(shown, FromInt32(-kDimmerPercent))) {
    fit.verdict = FitVerdict::FitsDimmer;
  } else {
    fit.verdict = FitVerdict::Fits;
  }
  fit.verdictText = FitVerdictText(*fit.verdict, percent);
  return fit;
}

}  // namespace vorwiderstand
