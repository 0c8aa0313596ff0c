#pragma once

#include <array>

#include "core/number/extended80.h"

namespace vorwiderstand {

// The Extended80 values nearest (ties to even) to the powers of ten that
// ScaleByPowerOfTen steps through; 10^0 to 10^27 are exact.
extern const std::array<Extended80, 32> kPowersOfTenUnits;  // 10^0 .. 10^31
extern const std::array<Extended80, 15> kPowersOfTenBy32;   // 10^32, 10^64, .. 10^480
extern const std::array<Extended80, 9> kPowersOfTenBy512;   // 10^512, 10^1024, .. 10^4608

}  // namespace vorwiderstand
