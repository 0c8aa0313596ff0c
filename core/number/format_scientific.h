#pragma once

#include <string>

#include "core/number/extended80.h"

namespace vorwiderstand {

// x with `digits` significant digits (1 to 18) in the exponent form that SPICE
// and JSON read, trailing zeros of the fraction left out:
//   FormatScientific(6.6877e-13, 6) -> "6.6877e-13"   FormatScientific(25, 6) -> "25"
//   FormatScientific(-0.002, 3) -> "-0.002"            FormatScientific(0, 6) -> "0"
// A plain decimal for exponents from -3 to 5 that the digits reach, the
// exponent form beyond. The digits
// are FormatFixed's of x scaled by a power of ten (ScaleByPowerOfTen), so the
// last may differ by one from the nearest. Meant for finite values. Never raises
// for a finite x.
std::string FormatScientific(Extended80 x, int digits);

}  // namespace vorwiderstand
