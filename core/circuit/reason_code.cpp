/*
 * Maps reason codes to their JSON names and splits a list of reasons into its two outputs, codes
 * for programs and one joined text for people. CodesOf and TextOf both walk the list front to back
 * and drop nothing, so the codes stand in the order of the sentences in the text, duplicates
 * included.
 */
#include "core/circuit/reason_code.h"

#include "core/circuit/german_texts.h"

namespace vorwiderstand {

std::string_view ReasonCodeName(ReasonCode code) {
  // Without a default label, a warning for unhandled enumerators can catch a code that was added
  // to the enum but not here.
  switch (code) {
    case ReasonCode::NoCalculation:
      return "no_calculation";
    case ReasonCode::CountBelowOne:
      return "count_below_one";
    case ReasonCode::LedsStayDark:
      return "leds_stay_dark";
    case ReasonCode::NoCurrentLimit:
      return "no_current_limit";
    case ReasonCode::ResistanceBelowRange:
      return "resistance_below_range";
    case ReasonCode::CurrentNotPositive:
      return "current_not_positive";
    case ReasonCode::BelowSmallest:
      return "below_smallest";
    case ReasonCode::AboveLargest:
      return "above_largest";
    case ReasonCode::RatingAboveLargest:
      return "rating_above_largest";
    case ReasonCode::WorstCaseFault:
      return "worst_case_fault";
    case ReasonCode::LedCountOutOfRange:
      return "led_count_out_of_range";
    case ReasonCode::NoArrangement:
      return "no_arrangement";
    case ReasonCode::PlanFault:
      return "plan_fault";
    case ReasonCode::NoHeadroom:
      return "no_headroom";
    case ReasonCode::ResistorNotPositive:
      return "resistor_not_positive";
    case ReasonCode::FitFault:
      return "fit_fault";
    case ReasonCode::CurrentNotControlled:
      return "current_not_controlled";
    case ReasonCode::AboveMaxCurrent:
      return "above_max_current";
  }
  // Reached only by a value outside the listed enumerators, such as a cast integer.
  return "unknown";
}

std::vector<ReasonCode> CodesOf(const std::vector<Reason>& reasons) {
  std::vector<ReasonCode> codes;
  codes.reserve(reasons.size());
  for (const Reason& reason : reasons) codes.push_back(reason.code);
  return codes;
}

std::string TextOf(const std::vector<Reason>& reasons) {
  std::vector<std::string> texts;
  texts.reserve(reasons.size());
  for (const Reason& reason : reasons) texts.push_back(reason.text);
  return JoinedReasons(texts);
}

}  // namespace vorwiderstand
