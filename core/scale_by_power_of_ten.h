#pragma once

#include <cstdint>

#include "core/extended80.h"

namespace vorwiderstand {

// x * 10^n, in at most three rounded steps (10^i, 10^(32j), 10^(512m) with
// |n| = 512m + 32j + i), dividing instead when n < 0. n = 0 returns x untouched;
// n >= 5120 gives +infinity and n <= -5120 gives +0, whatever x is.
// Raises EMathError(EOverflow) when a step overflows; underflow gives a
// denormal or zero without a fault.
Extended80 ScaleByPowerOfTen(Extended80 x, std::int32_t n);

}  // namespace vorwiderstand
