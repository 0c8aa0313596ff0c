#pragma once

#include <string>

#include "core/number/extended80.h"

namespace vorwiderstand {

// x with `decimals` decimals, blanks in front up to `width` characters (a
// minimum: a longer text is never cut). Width is capped at 255, decimals at
// 216; negative arguments count as 0. 18 significant digits at most, the rest
// zeros; the shown digits are rounded on the first dropped digit only, so an
// exact half goes away from zero. "-" whenever the sign bit is set.
// From a decimal exponent of 36 on, the exponent form " d.dE+dddd".
//   FormatFixed(370, 5, 1)    -> "370.0"     FormatFixed(6.25, 5, 1)  -> "  6.3"
//   FormatFixed(-0.0002, 5, 3) -> "-0.000"   FormatFixed(1e37, 1, 1) -> " 1.0E+0037"
// Meant for finite values (everything loaded from a Real48); the text for an
// infinity or NaN is unspecified but still a valid string. Never raises.
std::string FormatFixed(Extended80 x, int width, int decimals);

}  // namespace vorwiderstand
