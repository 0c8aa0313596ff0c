/*
 * Builds the starting circuit by going through the input fields and storing each default through
 * the member pointer of its quantity, a count being cut to an integer first.
 */
#include "core/circuit/circuit_values.h"

#include "core/circuit/input_field.h"
#include "core/number/trunc_to_integer.h"

namespace vorwiderstand {

CircuitValues DefaultCircuitValues() {
  CircuitValues values;
  for (const InputField field : kInputFields) {
    const InputFieldQuantity quantity = QuantityOf(field);
    const Real48 value = InputFieldDefault(field);
    if (quantity.real) {
      values.*quantity.real = value;
    } else {
      values.*quantity.count = TruncToInteger(LoadReal48(value));
    }
  }
  return values;
}

}  // namespace vorwiderstand
