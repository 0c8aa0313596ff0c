#pragma once

#include "core/circuit/circuit_values.h"
#include "core/number/real48.h"

namespace vorwiderstand {

// The voltage left for the series resistor: SupplyVoltage - ForwardVoltage *
// SeriesCount, rounded after each operation and stored as a Real48, exactly as
// the calculation stores it before it divides. Negative when the LEDs need
// more than the supply gives. Raises EMathError(EOverflow) when the product or
// the difference lies beyond the Real48 range.
//   defaults (9.0 V, 1.6 V, 1 LED) -> 7.4 - 3.6e-13 (the stored 1.6 lies above 1.6)
//   3.2 V, 1.6 V, 2 LEDs -> exactly 0
Real48 ResistorVoltage(const CircuitValues& values);

}  // namespace vorwiderstand
