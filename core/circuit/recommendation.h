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
  std::optional<Interval> temperature;         // ambient, degrees Celsius; 25 if empty
  LedCurve led;                                // the LEDs' model; its design current is I_F

  // A worst case is worked out when any of its four inputs is given.
  bool WorstCaseAsked() const {
    return supply || forwardVoltage || tolerancePercent || temperature;
  }
};

// The circuit a standard value goes into, at its nominal values: the stored
// supply, forward voltage and resistor voltage U_R (what the constant model
// divides, so its figures are the calculation's bit for bit), the counts, and
// the LEDs of the request with their design current, the stored I_F, and
// their shape, the family of the stored forward voltage where none is given.
struct NominalCircuit {
  Extended80 supply;
  Extended80 forwardVoltage;
  Extended80 resistorVoltage;
  std::int32_t seriesCount = 1;
  std::int32_t parallelCount = 1;
  LedCurve led;
};
NominalCircuit NominalCircuitOf(const CircuitValues& values, const RecommendationRequest& request);

// What a resistor of `ohms` does in `circuit` at 25 degrees: in the constant
// model current CurrentPerLed(U_R, ohms, parallelCount) and power
// ResistorPower(U_R, ohms); on the curve LoadOf's operating point.
// Raises EMathError as the operations do.
LedLoad NominalLoad(const NominalCircuit& circuit, Extended80 ohms);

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
  Extended80 ledVolts;  // per LED at that current
};

// The standard `value` of `series` fitted to `circuit`: NominalLoad's current
// and power, and ColourBands(value, series, tolerancePercent).
//   390 ohms of E12, constant model, 7.4 V, 1 string
//     -> "390", "18.97", "0.140", orange white brown silver
// Raises EMathError as the operations do.
StandardChoice ChooseStandard(StandardValue value, StandardSeries series,
                              std::optional<Extended80> tolerancePercent,
                              const NominalCircuit& circuit);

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
  // What the worst case says of the resistor to buy (CurrentWarnings); with
  // one, the value is not simply recommended.
  std::vector<Reason> warnings;
  // The LEDs' model every figure above used: its kind, the SPICE model of the
  // curve at the nominal forward voltage (empty for the constant model, or
  // when nothing can be recommended), and the worst case's temperatures.
  LedModelKind ledModel = LedModelKind::Constant;
  std::optional<DiodeModel> diode;
  Interval temperature{FromInt32(25), FromInt32(25)};
};

// The circuit whose worst case `request` asks about, with a resistor of
// `ohms`: the request's supply and forward-voltage ranges, each the stored
// value at both ends where it is left out, its tolerance, 0 where left out,
// its temperature range, 25 degrees where left out, and its LEDs as
// NominalCircuitOf resolves them.
WorstCaseCircuit WorstCaseCircuitOf(const CircuitValues& values,
                                    const RecommendationRequest& request, Extended80 ohms);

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
  std::optional<WorstCase> worst;  // the figures behind `worstCase`
  std::vector<Reason> warnings;    // CurrentWarnings of the worst case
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
