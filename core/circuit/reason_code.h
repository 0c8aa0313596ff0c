#pragma once

#include <string>
#include <string_view>
#include <vector>

// Why a part of an answer is missing, as a stable code beside the German text a
// person reads. A program reading the command line's JSON or the page's answer
// tells one reason from another by its code; the text may be reworded, the code
// never is.
namespace vorwiderstand {

enum class ReasonCode {
  NoCalculation,         // the calculation raised, or there was none
  CountBelowOne,         // D_P or D_R below 1
  LedsStayDark,          // the supply lies below the LEDs' forward voltages
  NoCurrentLimit,        // the supply equals them exactly
  ResistanceBelowRange,  // a resistor too small to store: no current limit
  CurrentNotPositive,    // a forward current of 0 or less
  BelowSmallest,         // no standard value below 0.1 ohm
  AboveLargest,          // no standard value above 10 megohms
  RatingAboveLargest,    // a rating above 10 W would be needed
  WorstCaseFault,        // the worst case's arithmetic raised
  LedCountOutOfRange,    // the planner's count outside 1 to 1000
  NoArrangement,         // not even one LED per string lights
  PlanFault,             // the planner's arithmetic raised
  NoHeadroom,            // no arrangement keeps the headroom
  ResistorNotPositive,   // the resistor in hand has 0 ohms: nothing limits the current
  FitFault,              // the current through the resistor in hand cannot be computed
  // Warnings: the part is there, but it does not do what it seems to.
  CurrentNotControlled,  // the worst case's currents span more than I_F
  AboveMaxCurrent,       // the worst case's highest current exceeds the LED's maximum
};

// The code as it stands in JSON, snake_case ASCII:
//   NoCalculation -> "no_calculation";  RatingAboveLargest -> "rating_above_largest"
std::string_view ReasonCodeName(ReasonCode code);

// One reason: its code and its German text.
struct Reason {
  ReasonCode code;
  std::string text;
  friend bool operator==(const Reason&, const Reason&) = default;
};

// The codes of `reasons`, in their order.
std::vector<ReasonCode> CodesOf(const std::vector<Reason>& reasons);

// The texts of `reasons` joined as one ("; " between two), as JoinedReasons joins them.
std::string TextOf(const std::vector<Reason>& reasons);

}  // namespace vorwiderstand
