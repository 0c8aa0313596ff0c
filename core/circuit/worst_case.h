#pragma once

#include <cstdint>
#include <string>

#include "core/circuit/led_load.h"
#include "core/number/extended80.h"

namespace vorwiderstand {

// Both ends of a quantity that varies, min <= max.
struct Interval {
  Extended80 min;
  Extended80 max;
};

// A circuit whose supply, LED forward voltage and resistor each lie anywhere
// in their interval: a supply of `supply` volts, `parallelCount` strings of
// `seriesCount` LEDs with `forwardVoltage` volts each (counts at least 1), and
// a resistor of `ohms` (> 0) with a tolerance of `tolerancePercent` (0 <= t < 100).
// The LEDs follow `led` (the constant model unless told otherwise) at an
// ambient temperature anywhere in `temperature` (degrees Celsius, 25 at both
// ends unless told otherwise; the constant model ignores it).
struct WorstCaseCircuit {
  Interval supply;
  Interval forwardVoltage;
  std::int32_t parallelCount = 1;
  std::int32_t seriesCount = 1;
  Extended80 ohms;
  Extended80 tolerancePercent;
  LedCurve led{};
  Interval temperature{FromInt32(25), FromInt32(25)};
};

// The extremes over all the circuit's corners, each rounded after every
// operation:
//   resistanceMin/Max = ohms * (1 - t/100) and ohms * (1 + t/100);
//   currentMin = current per LED at the lowest supply, the highest forward
//     voltage, resistanceMax and the lowest temperature; currentMax at the
//     highest supply, the lowest forward voltage, resistanceMin and the
//     highest temperature (the current falls with each of the first three
//     and rises with the temperature);
//   powerMax = the resistor's power at currentMax's corner.
// At a corner current and power are LoadOf's. In the constant model the
// resistor voltage is supply - forwardVoltage * seriesCount, and a corner
// where it is not above 0 (the supply does not exceed the LEDs' forward
// voltages) carries no current: current and power are 0 there.
// Worked example, 12 V +-1 V, 3 LEDs of 3.0 to 3.2 V, 100 ohms at 5 %:
//   resistances 95 and 105; currentMin (11 - 9.6) / 105 * 1000 = 13.333... mA;
//   currentMax (13 - 9) / 95 * 1000 = 42.105... mA; powerMax 4 * 4 / 95 = 0.168421... W
// Raises EMathError when an operation faults (only for voltages near the end
// of the Extended80 range).
struct WorstCase {
  Extended80 resistanceMin;
  Extended80 resistanceMax;
  Extended80 currentMin;  // mA per LED
  Extended80 currentMax;  // mA per LED
  Extended80 powerMax;    // W
};
WorstCase ComputeWorstCase(const WorstCaseCircuit& circuit);

// What one corner of the circuit carries: the current per LED and the
// resistor's power at a supply of `supply`, a forward voltage of
// `forwardVoltage` per LED, a resistor of `ohms` and `celsius` degrees, with
// the circuit's counts and LEDs (LoadOf). The operation
// ComputeWorstCase applies at its two corners, so a figure computed here at
// the same corner equals its figure bit for bit.
//   the small circuit above at 13 V, 3.0 V, 95 ohms, 25 degrees -> 42.105... mA, 0.168421... W
// Raises EMathError as the operations do.
struct CornerLoad {
  Extended80 current;  // mA per LED
  Extended80 power;    // W
};
CornerLoad LoadAtCorner(const WorstCaseCircuit& circuit, Extended80 supply,
                        Extended80 forwardVoltage, Extended80 ohms, Extended80 celsius);

// The worst case as shown: resistances and currents with 2 decimals, power
// with 3 (see figure_texts.h).
//   {351.5, 388.5, 19.0476..., 21.0526..., 0.15579...}
//     -> "351.50" "388.50" "19.05" "21.05" "0.156"
struct WorstCaseTexts {
  std::string resistanceMin;
  std::string resistanceMax;
  std::string currentMin;
  std::string currentMax;
  std::string powerMax;
};
WorstCaseTexts TextsOf(const WorstCase& worst);

}  // namespace vorwiderstand
