#pragma once

#include <cstdint>

#include "core/circuit/diode_model.h"
#include "core/number/extended80.h"

namespace vorwiderstand {

// `parallelCount` strings of `seriesCount` equal LEDs (counts at least 1)
// behind one resistor of `ohms` (>= 0) across a supply of `supply` volts.
struct StringCircuit {
  Extended80 supply;
  Extended80 ohms;
  std::int32_t seriesCount = 1;
  std::int32_t parallelCount = 1;
};

// Where the circuit settles: the current per LED at which the supply equals
// the resistor's drop (ohms * parallelCount * I) plus seriesCount times the
// LED's voltage at I, and that LED voltage.
struct OperatingPoint {
  Extended80 amperes;   // per LED, >= 0
  Extended80 ledVolts;  // per LED
};

// The operating point on the curve of `diode`. There is always exactly one:
// the supply's excess over the string is a strictly increasing function of
// the current; below the LEDs' knee the current is merely tiny. A supply not
// above 0 gives 0 A.
//
// Solved for y = Vj / (N*Vt), the junction's share in units of N*Vt, on which
// the equation k*N*Vt*y + (R*p + k*RS) * IS * (exp(y) - 1) = U is convex and
// increasing. The bracket [0, min(U / (k*N*Vt), ln(1 + U / ((R*p + k*RS) *
// IS)))] holds the root; Newton steps from its upper end approach the root
// from above without crossing it (convexity), and a step that leaves the
// bracket or is more than half the one before (not yet converging fast) is
// replaced by halving the bracket. It stops
// when a step changes nothing, when the bracket holds no number between its
// ends, or after 400 steps; in practice 5 to 30. Every step is the same
// rounded arithmetic everywhere, so is the result.
// A model without RS behind 0 ohms has no bound but its own exponent: y stops
// at 11000. Raises EMathError only where an operation of the model overflows.
OperatingPoint SolveOperatingPoint(const DiodeAtTemperature& diode, const StringCircuit& circuit);

}  // namespace vorwiderstand
