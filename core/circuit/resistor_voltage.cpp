/*
 * Works in Extended80 and narrows to Real48 once, at the end, where an overflow of the result
 * shows.
 */
#include "core/circuit/resistor_voltage.h"

#include "core/number/extended80.h"

namespace vorwiderstand {

Real48 ResistorVoltage(const CircuitValues& values) {
  return StoreReal48(
      Subtract(LoadReal48(values.SupplyVoltage),
               Multiply(LoadReal48(values.ForwardVoltage), FromInt32(values.SeriesCount))));
}

}  // namespace vorwiderstand
