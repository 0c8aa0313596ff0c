#pragma once

#include <cstdint>

#include "core/number/extended80.h"

namespace vorwiderstand {

// The integer part of x, rounded toward zero. Raises EMathError(EInvalidOp)
// when that integer part lies outside the 32-bit signed range, or x is an
// infinity, a NaN or an unnormal. A value outside the range whose integer part is inside is
// accepted: 2147483647.9 -> 2147483647, -2147483648.9 -> -2147483648.
std::int32_t TruncToInteger(Extended80 x);

}  // namespace vorwiderstand
