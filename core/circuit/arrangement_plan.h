#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/circuit/circuit_values.h"
#include "core/circuit/power_balance.h"
#include "core/circuit/reason_code.h"
#include "core/circuit/recommendation.h"
#include "core/circuit/standard_series.h"
#include "core/number/extended80.h"

namespace vorwiderstand {

// How to wire N equal LEDs from one supply: how many in series per string,
// how many strings, and the resistor of each. Unlike the window's circuit,
// where D_P strings share one resistor, every string here has its own: on a
// shared resistor the string with the lowest forward voltage would take most
// of the current.

inline constexpr std::int32_t kMaxPlannedLeds = 1000;
inline constexpr std::size_t kMaxArrangements = 6;
inline constexpr std::int32_t kUnequalStringsPercent = 10;
// The series of the resistors when the person names none: fine enough that the
// value above the exact one is never far off, and stocked everywhere.
inline constexpr StandardSeries kPlannerDefaultSeries = StandardSeries::E24;

// Strings of one length in an arrangement.
struct StringGroup {
  std::int32_t count = 0;   // strings
  std::int32_t length = 0;  // LEDs in each

  friend bool operator==(const StringGroup&, const StringGroup&) = default;
};

// `leds` LEDs spread evenly over `strings` strings (1 <= strings <= leds):
// leds mod strings strings of ceil(leds / strings) LEDs, the rest of
// floor(leds / strings), the longer first, groups of no string left out.
//   10 over 4 -> 2 x 3, 2 x 2;   10 over 5 -> 5 x 2;   7 over 1 -> 1 x 7
std::vector<StringGroup> SpreadEvenly(std::int32_t leds, std::int32_t strings);

// The string counts the planner lists for `leds` LEDs when at most
// `longestUsable` (1 <= longestUsable <= leds) fit in a string: for s from
// longestUsable down to 1 each distinct k = ceil(leds / s), in that order, the
// first kMaxArrangements of them. When `mustInclude` is given and is not
// among them, it takes the last place, so the list always holds it.
//   10, 10 -> 1 2 3 4 5 10;   10, 3 -> 4 5 10;   1000, 20 -> 50 53 56 59 63 67
//   1000, 20, must include 100 -> 50 53 56 59 63 100
std::vector<std::int32_t> ListedStringCounts(std::int32_t leds, std::int32_t longestUsable,
                                             std::optional<std::int32_t> mustInclude);

// What a person asks the planner: `leds` LEDs (1 to kMaxPlannedLeds), at
// least `headroom` volts across each resistor in the worst case for the
// recommendation, and for the resistors the request of the recommendation
// (its series, kPlannerDefaultSeries when empty; margin; ranges; tolerance).
struct ArrangementRequest {
  std::int32_t leds = 1;
  Extended80 headroom = kExtendedOne;
  RecommendationRequest resistors;
};

// The strings of one length with their resistor.
struct PlannedGroup {
  StringGroup strings;
  std::string exact;                       // ohms, 2 decimals
  std::optional<StandardChoice> resistor;  // the standard value at or above `exact`;
                                           // its current is the string's
  std::optional<std::string> rating;
  std::optional<WorstCaseTexts> worstCase;
  std::optional<WorstCase> worst;  // the figures behind `worstCase`
};

struct Arrangement {
  std::int32_t perString = 0;  // LEDs in the longest string
  std::int32_t strings = 0;
  std::vector<PlannedGroup> groups;
  std::optional<PowerBalanceTexts> balance;  // empty when a group has no resistor
};

struct ArrangementPlan {
  std::int32_t leds = 0;
  StandardSeries series = StandardSeries::E24;
  std::string headroom;                    // volts, 1 decimal: "1.0"
  std::optional<std::size_t> recommended;  // index into `arrangements`
  std::optional<std::string> reason;       // German; "; " between two
  std::vector<ReasonCode> reasonCodes;     // one per reason in `reason`, in its order
  std::vector<Arrangement> arrangements;
};

// Plans `request` with the stored supply U, forward voltage V_F and current
// I_F of `values` (its counts are not used); empty `values` (a field's commit
// raised) plans nothing. U_low is the supply range's lower end, V_high the
// forward-voltage range's upper end, each the stored value when its range is
// not given.
//   - The longest usable string: the largest s <= leds for which both
//     U_low - s * V_high and U - s * V_F are above 0 (the second holds
//     whenever the stored values lie within their ranges).
//   - The arrangements: ListedStringCounts, each spread evenly; its perString
//     is its longest string.
//   - Each group's resistor is that of the window's calculation for one
//     string of its length (Calculate with D_P 1, D_R length: its Resistance
//     is `exact`), the standard value at or above it (FindStandardNeighbours),
//     ChooseStandard for one string, and AssessResistor for the worst case and
//     rating of that string.
//   - The balance: BalancePower, one branch per group with the string's
//     current and the resistor's power.
//   - Recommended: the largest s <= the longest usable with
//     U_low - s * V_high >= headroom whose arrangement is sound: no group's worst-case current
//     exceeds the LEDs' maximum (when known), and the currents of its strings with a resistor
//     differ by at most
//     kUnequalStringsPercent of I_F (one string of one LED each always keeps
//     them equal, so an even arrangement that keeps the headroom exists
//     whenever any does); it is kept in the list. When no s keeping the
//     headroom is sound, nothing is recommended (reason AboveMaxCurrent).
//     A tenth of I_F: the eye sees a tenth less current as hardly dimmer
//     alone, but side by side in one fixture strings beyond it look uneven.
// Every figure is rounded after each operation.
// Worked example, 10 LEDs of 2.0 V at 20 mA on 9 V, E24, headroom 1:
//   longest usable 4 (9 - 4 * 2 = 1 > 0, 9 - 5 * 2 < 0), recommended s = 4;
//   arrangements 3 strings (1 x 4, 2 x 3: 50 ohms -> 51, 150 ohms -> 150),
//   4 (2 x 3, 2 x 2: 150, 250 -> 270), 5 (5 x 2), 10 (10 x 1: 350 -> 360);
//   the first: 19.61 mA + 2 x 20.00 mA = 59.61 mA, 0.397 W in the LEDs, 0.140 W
//   in the resistors, 74.0 %.
// Nothing is planned, and the reason says why, when `values` is empty, leds
// lies outside 1 to kMaxPlannedLeds, I_F is not above 0, or no string is
// usable. No recommendation (reason NoHeadroomReason) when no s keeps the
// headroom. A group without a standard value, rating or worst case adds its
// reason. Raises nothing: a fault (only for ends near the Extended80 limit)
// plans nothing and becomes the reason.
ArrangementPlan PlanArrangements(const std::optional<CircuitValues>& values,
                                 const ArrangementRequest& request);

}  // namespace vorwiderstand
