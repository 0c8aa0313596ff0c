#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/circuit/circuit_values.h"
#include "core/circuit/recommendation.h"
#include "core/circuit/worst_case.h"
#include "core/number/extended80.h"

namespace vorwiderstand {

// The resistor a person would fit to the circuit of `values` after a
// completed calculation, in ohms: the standard value to buy (`above`) when
// `request` asks for a series, else the exact calculated value; the resistor
// Recommend works out the worst case for. Empty when `recommendation`
// (Recommend's answer for the same values and request) recommends nothing,
// or there is no standard value above. Never raises.
std::optional<Extended80> ResistorToFit(const CircuitValues& values,
                                        const RecommendationRequest& request,
                                        const Recommendation& recommendation);

// One supply voltage of the sweep and what the fitted resistor lets through
// there: the nominal circuit and the two corners of its worst case.
struct SweepPoint {
  Extended80 supply;   // volts
  CornerLoad nominal;  // stored forward voltage, the resistor's own value
  CornerLoad lowest;   // highest forward voltage, resistance at +tolerance
  CornerLoad highest;  // lowest forward voltage, resistance at -tolerance
  // A whole step of the axis, the nominal supply or an end of the given
  // range: the supplies worth a row in a table of the plot.
  bool named = false;
};

// How the LED current and the resistor's power move with the supply, for the
// resistor a person would fit (ResistorToFit).
struct SupplySweep {
  Extended80 ohms;
  WorstCaseCircuit circuit;  // as the worst case sees it, with `ohms`
  WorstCase worstCase;       // ComputeWorstCase(circuit)
  bool worstCaseAsked = false;
  Extended80 nominalSupply;             // volts
  Extended80 nominalForward;            // the stored V_F, volts
  std::optional<Interval> givenSupply;  // the request's range
  Extended80 targetCurrent;             // I_F, mA
  std::optional<Extended80> rating;     // the recommended rating, W
  // The plotted supplies: lo to hi in `step` = m * 10^k (m 1, 2 or 5).
  Interval plotted;
  std::int32_t stepMantissa = 1;
  std::int32_t stepExponent = 0;
  // Ascending and distinct: every tenth of a step from plotted.min to
  // plotted.max, each nearest the decimal it stands for (as ParseNumber reads
  // it), plus the nominal supply, the given range's ends and the supplies
  // where a curve leaves 0 (seriesCount * forward voltage), when inside.
  std::vector<SweepPoint> points;
};

// The sweep for the circuit of `values` after a completed calculation, with
// the resistor, tolerance and ranges of `request` as Recommend picks them.
// Every figure is LoadAtCorner's: at each point the nominal curve is the
// corner (supply, stored V_F, ohms) and the band the corners (supply,
// highest V_F, resistanceMax) and (supply, lowest V_F, resistanceMin), with
// ComputeWorstCase's resistances; so at the given range's lower end `lowest`
// equals worstCase.currentMin and at its upper end `highest` equals
// worstCase.currentMax and powerMax, bit for bit.
//
// The plotted supplies: the nominal supply and the given range (both, when
// the nominal lies outside it), widened on each side by half their width but
// at least a fifth of the nominal supply, so the curves show where the LEDs
// go dark and how far the current climbs beyond the range, not just the
// range itself; not below 0 V; then rounded outwards to whole steps, the
// step the smallest m * 10^k with at most 10 steps across the widened range.
//   9 V nominal, no range: 7.2 to 10.8 -> step 0.5, 7 to 11
//   12 V, range 11 to 13: widened by 2.4 to 8.6 to 15.4 -> step 1, 8 to 16
//
// Empty when Recommend recommends no resistor (nothing calculated, a count
// below 1, LEDs dark or without a limit, no standard value above) or the
// nominal supply is not above 0. Never raises: a fault empties it too.
std::optional<SupplySweep> SweepSupply(const std::optional<CircuitValues>& values,
                                       const RecommendationRequest& request);

}  // namespace vorwiderstand
