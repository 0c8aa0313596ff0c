#include "core/circuit/nominal_in_range.h"

#include "core/number/math_error.h"

namespace vorwiderstand {

namespace {

// -1, 0 or 1 as `value` lies below, on or above `end` stored as a Real48.
int CompareWithStored(Extended80 value, Extended80 end) {
  Extended80 stored;
  try {
    stored = LoadReal48(StoreReal48(end));
  } catch (const EMathError&) {
    // Beyond the Real48 range, so beyond every stored value.
    return end.Sign() ? 1 : -1;
  }
  if (IsLess(value, stored)) return -1;
  return IsLess(stored, value) ? 1 : 0;
}

}  // namespace

bool NominalInRange(Real48 nominal, const Interval& range) {
  if (range.min.IsNaN() || range.max.IsNaN()) return false;
  const Extended80 value = LoadReal48(nominal);
  return CompareWithStored(value, range.min) >= 0 && CompareWithStored(value, range.max) <= 0;
}

}  // namespace vorwiderstand
