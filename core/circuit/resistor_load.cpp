/*
 * Applies Ohm's law and U * U / R to a fitted resistor; regrouping the operations could change the
 * last bits of the results.
 */
#include "core/circuit/resistor_load.h"

namespace vorwiderstand {

Extended80 CurrentPerLed(Extended80 resistorVoltage, Extended80 ohms, std::int32_t parallelCount) {
  const Extended80 amperes = Divide(Divide(resistorVoltage, ohms), FromInt32(parallelCount));
  return Multiply(amperes, FromInt32(1000));
}

Extended80 ResistorPower(Extended80 resistorVoltage, Extended80 ohms) {
  return Divide(Multiply(resistorVoltage, resistorVoltage), ohms);
}

}  // namespace vorwiderstand
