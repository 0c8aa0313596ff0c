#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/circuit/circuit_values.h"
#include "core/circuit/reason_code.h"
#include "core/circuit/recommendation.h"
#include "core/circuit/worst_case.h"
#include "core/number/extended80.h"

// Does the resistor a person holds fit the circuit of the last calculation?
// The question is about the LED current it gives against the current the
// calculation was asked for (the target, ForwardCurrent per LED).
namespace vorwiderstand {

// The verdict, by the deviation of the current from the target as shown
// (PercentText, one decimal), so the sentence never contradicts its figure:
//   TooSmall:            the nominal current lies above the target;
//   TooSmallInWorstCase: the nominal current does not, the worst case's
//                        highest current does (only when a worst case is asked);
//   TooLarge:            the nominal current lies more than kTooLargePercent
//                        below the target (0 mA included): the LEDs are
//                        clearly darker, and the resistor does not fit;
//   FitsDimmer:          the nominal current lies more than kDimmerPercent,
//                        and at most kTooLargePercent, below the target: the
//                        LEDs are visibly dimmer;
//   Fits:                the nominal current lies between kDimmerPercent below
//                        the target and the target.
// Any current above the target is "too small": the target is what the person
// chose as the LED's current, and a part bought to be safe should not pass it.
// kDimmerPercent is one step of E24 (27 to 30 ohms, the widest, takes 10 % of
// the current): the next E24 value above the exact resistor always fits, and
// a tenth less current is hardly seen, since the eye judges brightness by
// ratios.
// kTooLargePercent: at 70 % of the current an LED gives about 70 % of its
// light (its intensity follows the current nearly in proportion), a step the
// eye sees at once beside an LED at the target; and three E12 steps (about
// 22 % each) below the exact value lie beyond it, so a resistor called "fits"
// is never more than two steps too large.
enum class FitVerdict { Fits, FitsDimmer, TooSmall, TooSmallInWorstCase, TooLarge };
inline constexpr std::int32_t kDimmerPercent = 10;
inline constexpr std::int32_t kTooLargePercent = 30;

// "fits", "fits_dimmer", "too_small", "too_small_in_worst_case", "too_large".
std::string_view FitVerdictName(FitVerdict verdict);

// The resistor in hand: its value, and its tolerance when its bands carry one.
struct ResistorInHand {
  Extended80 ohms;
  std::optional<Extended80> tolerancePercent;
};

// The answer. Without a verdict only `reasons` (and `tolerancePercent`) say
// anything; with one, every figure is set and `reasons` may still name a
// missing worst case or rating, as AssessResistor gives them.
struct ResistorFit {
  std::optional<FitVerdict> verdict;
  std::string verdictText;      // German sentence, FitVerdictText
  Extended80 tolerancePercent;  // the one used: the bands', else the request's, else 0
  std::string current;          // mA per LED, nominal: "18.97"
  std::string deviation;        // percent from the target, signed: "-5.1", "12.1", "0.0"
  std::string power;            // W, nominal: "0.140"
  std::optional<WorstCaseTexts> worstCase;
  std::optional<std::string> worstDeviation;  // of the worst case's highest current: "5.3"
  std::optional<std::string> rating;          // for the worst case's power when there is one
  std::vector<Reason> reasons;
  Extended80 currentPerLed;     // mA
  Extended80 deviationPercent;  // (current - target) / target * 100
  Extended80 watts;
};

// Fits `resistor` into the circuit of `values` (a completed Calculate; empty
// when it raised) and answers as AssessResistor does for a resistor to buy,
// with `request`'s ranges and margin and the tolerance above: the nominal
// current CurrentPerLed(U_R, ohms, ParallelCount) and power ResistorPower(U_R,
// ohms) with U_R the stored resistor voltage, the worst case when the request
// asks for one or the bands carry a tolerance, and the rating.
// No verdict, and the reason, when: there is no calculation (NoCalculation), a
// count is below 1 (CountBelowOne), the supply lies below the LEDs' forward
// voltages (LedsStayDark) or equals them (NoCurrentLimit), the target current
// is not above 0 (CurrentNotPositive), the resistor is not above 0 ohms
// (ResistorNotPositive), or the current cannot be computed (FitFault); checked
// in that order.
// Worked, defaults (9 V, one LED of 1.6 V, 20 mA; U_R 7.4 V):
//   330 ohms -> 22.42 mA, +12.1 %, TooSmall;  390 -> 18.97 mA, -5.1 %, Fits;
//   470 -> 15.74 mA, -21.3 %, FitsDimmer;  370 with gold bands (5 %) -> 20.00 mA,
//   0.0 %, worst case up to 21.05 mA (+5.3 %), TooSmallInWorstCase, rating "0.5"
// Raises nothing.
ResistorFit CheckResistorFit(const std::optional<CircuitValues>& values,
                             const RecommendationRequest& request, const ResistorInHand& resistor);

}  // namespace vorwiderstand
