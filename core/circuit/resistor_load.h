#pragma once

#include <cstdint>

#include "core/number/extended80.h"

namespace vorwiderstand {

// What one resistor does to the circuit once it is fitted: the current each
// LED then carries and the power the resistor dissipates, for a given voltage
// across it. Both round after each operation, in the order written.

// Current per LED in milliamperes: resistorVoltage / ohms / parallelCount * 1000.
//   7.4 V, 390 ohms, 1 string -> 18.974358... mA;  7.4 V, 390 ohms, 2 -> 9.487179... mA
// Raises EMathError as the operations do (a zero resistor or count divides by zero).
Extended80 CurrentPerLed(Extended80 resistorVoltage, Extended80 ohms, std::int32_t parallelCount);

// Power of the resistor in watts: resistorVoltage * resistorVoltage / ohms.
//   7.4 V, 390 ohms -> 0.140410... W
// Raises EMathError as the operations do.
Extended80 ResistorPower(Extended80 resistorVoltage, Extended80 ohms);

}  // namespace vorwiderstand
