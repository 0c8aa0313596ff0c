#pragma once

#include "core/circuit/worst_case.h"
#include "core/number/real48.h"

namespace vorwiderstand {

// Whether the stored value of a field lies within the range given for it
// (min <= nominal <= max). Each end is compared as its field would store the
// same text, rounded to a Real48, so a range typed with the nominal text at an
// end holds the nominal value: the stored 1.6 lies a hair above the Extended80
// nearest 1.6, yet 1.6 lies within "1.2:1.6". An end beyond the Real48 range
// lies beyond every stored value.
//   9.0 in [11, 13] -> false;  1.6 in [1.2, 1.6] -> true;  3.3 in [3.3, 3.6] -> true
//   12 in [0, 1e4000] -> true
// False when an end is a NaN. Never raises.
bool NominalInRange(Real48 nominal, const Interval& range);

}  // namespace vorwiderstand
