#pragma once

#include <optional>
#include <vector>

#include "core/circuit/reason_code.h"
#include "core/circuit/worst_case.h"
#include "core/number/extended80.h"

namespace vorwiderstand {

// What a worst case says about a resistor that is there but does not do what
// it seems to, for LEDs meant to carry `designCurrent` mA (I_F) and able to
// take `maxCurrent` mA without end (empty when not known):
//   CurrentNotControlled when currentMax - currentMin exceeds I_F: the spread
//     of the LEDs and the supply then sets the current more than the
//     resistor does (a resistor that keeps most of the supply keeps the
//     spread small); 3.3 V, one blue LED, 5.1 ohms: 6.51 to 36.75 mA;
//   AboveMaxCurrent when currentMax exceeds maxCurrent.
// In that order; empty when neither holds. Never raises.
std::vector<Reason> CurrentWarnings(const WorstCase& worst, Extended80 designCurrent,
                                    std::optional<Extended80> maxCurrent);

}  // namespace vorwiderstand
