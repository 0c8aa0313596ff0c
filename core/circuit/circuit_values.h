#pragma once

#include <cstdint>

#include "core/number/real48.h"

namespace vorwiderstand {

// The quantities the user entered and the three derived from them.
// Voltages in volts, currents in milliamperes, resistance in ohms, power in watts.
struct CircuitValues {
  Real48 SupplyVoltage;
  Real48 ForwardVoltage;
  Real48 ForwardCurrent;
  std::int32_t ParallelCount = 0;  // LED strings; not limited, zero and negatives included
  std::int32_t SeriesCount = 0;    // LEDs per string
  Real48 TotalCurrent;
  Real48 Resistance;
  Real48 Power;

  friend bool operator==(const CircuitValues&, const CircuitValues&) = default;
};

// Each input holds its field's default (InputFieldDefault): 9.0 V, 1.6 V,
// 20.0 mA, 1 string, 1 LED; the derived quantities zero.
CircuitValues DefaultCircuitValues();

}  // namespace vorwiderstand
