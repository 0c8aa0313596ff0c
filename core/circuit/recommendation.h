#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/circuit/circuit_values.h"
#include "core/circuit/colour_bands.h"
#include "core/circuit/power_balance.h"
#include "core/circuit/reason_code.h"
#include "core/circuit/standard_series.h"
#include "core/circuit/worst_case.h"
#include "core/number/extended80.h"

namespace vorwiderstand {

// What a person building the circuit asks beyond the one exact value: which
// standard resistor to buy, what rating it needs, and how far the current
// strays when supply, LEDs and resistor vary.
struct RecommendationRequest {
  std::optional<StandardSeries> series;        // pick standard values from this series
  Extended80 powerMargin = FromInt32(2);       // the rating is at least this times the power
  std::optional<Interval> supply;              // volts; the stored supply at both ends if empty
  std::optional<Interval> forwardVoltage;      // volts per LED; the stored one if empty
  std::optional<Extended80> tolerancePercent;  // of the resistor; 0 if empty

  // A worst case is worked out when any of its three inputs is given.
  bool WorstCaseAsked() const { return supply || forwardVoltage || tolerancePercent; }
};

// A standard value as shown: ohms as a plain decimal, the current per LED in
// mA with 2 decimals and the resistor's power in W with 3, and its colour
// bands (ColourBands, with the request's tolerance). The figures behind the
// texts come along for what is built on them.
struct StandardChoice {
  std::string ohms;
  std::string current;
  std::string power;
  std::vector<BandColour> bands;
  StandardValue value;
  Extended80 currentPerLed;  // mA
  Extended80 watts;
};

// The standard `value` of `series` fitted to a circuit whose resistor takes
// `resistorVoltage` volts: CurrentPerLed(U_R, value, parallelCount),
// ResistorPower(U_R, value), and ColourBands(value, series, tolerancePercent).
//   390 ohms of E12, 7.4 V, 1 string -> "390", "18.97", "0.140", orange white brown silver
// Raises EMathError as the operations do.
StandardChoice ChooseStandard(StandardValue value, StandardSeries series,
                              std::optional<Extended80> tolerancePercent,
                              Extended80 resistorVoltage, std::int32_t parallelCount);

struct StandardChoices {
  StandardSeries series;
  std::optional<StandardChoice> below;  // empty below 0.1 ohm
  std::optional<StandardChoice> above;  // empty above 10 megohms; the one to buy
};

// Each part is empty when it was not asked for or cannot be given; `reason`
// then says in German why a part that was asked for is missing ("; " between
// two reasons), and is empty when nothing is missing. `rating` is always
// asked for.
struct Recommendation {
  std::optional<StandardChoices> standard;
  std::optional<WorstCaseTexts> worstCase;
  std::optional<std::string> rating;  // "0.125" ... "10"
  std::optional<PowerBalanceTexts> efficiency;
  std::optional<std::string> reason;
  std::vector<ReasonCode> reasonCodes;  // one per reason in `reason`, in its order
};

// What the resistor to buy, `ohms`, needs beyond its value, in the circuit of
// `values` (counts at least 1) where it dissipates `power` at the nominal
// values: the worst case when `request` asks for one (ranges left out are the
// stored supply and forward voltage at both ends, a tolerance left out is 0),
// and the rating for the worst case's powerMax then, for `power` otherwise.
// `reasons` says in German why a part is missing (the worst case's fault, a
// rating above 10 W). Raises nothing.
struct ResistorAssessment {
  std::optional<WorstCaseTexts> worstCase;
  std::optional<std::string> rating;
  std::vector<Reason> reasons;
};
ResistorAssessment AssessResistor(const CircuitValues& values, const RecommendationRequest& request,
                                  Extended80 ohms, Extended80 power);

// Answers `request` for the circuit in `values`, which a completed Calculate
// has filled in; empty when the calculation raised. Nothing can be
// recommended (every part empty) when the calculation raised, a count is
// below 1, the resistor voltage is below 0 (the LEDs do not light) or exactly
// 0 (they would light without any current limit), the total current is not
// above 0, or the resistance is not above 0 (too small to store, no limit
// either); these are checked in that order and the first that holds is the
// reason.
// Otherwise, with U_R the stored resistor voltage:
//   standard: the neighbours of Resistance in the series (FindStandardNeighbours),
//     each with CurrentPerLed(U_R, value, ParallelCount) and ResistorPower(U_R, value);
//   worstCase: ComputeWorstCase for the `above` value when a series is asked
//     for, for Resistance otherwise;
//   rating: PowerRatingFor(power, powerMargin), the power being worstCase's
//     powerMax when a worst case is asked for, else the power at `above` when a
//     series is asked for, else the stored Power;
//   efficiency: BalancePower of one branch of SeriesCount LEDs, with the
//     current and power at `above` when a series is asked for, else with the
//     stored TotalCurrent and Power.
// A part that needs `above` is empty when there is none.
//   defaults (370 ohms), E12, margin 2 -> below 330 ("330", "22.42", "0.166"),
//     above 390 ("390", "18.97", "0.140"), rating "0.5", efficiency 18.97 mA,
//     0.030 W, 0.140 W, 17.8 %, no reason
// Raises nothing: a fault in the worst case's arithmetic empties it and
// becomes the reason.
Recommendation Recommend(const std::optional<CircuitValues>& values,
                         const RecommendationRequest& request);

}  // namespace vorwiderstand
