#pragma once

#include <cstdint>

#include "core/number/extended80.h"

namespace vorwiderstand {

// From this magnitude of n on the result no longer depends on x: even the
// smallest denormal times 10^5120 overflows, and the largest finite value
// divided by it underflows.
inline constexpr std::int32_t kScaleLimit = 5120;

// x * 10^n, in at most three rounded steps (10^i, 10^(32j), 10^(512m) with
// |n| = 512m + 32j + i), dividing instead when n < 0. n = 0 returns x untouched;
// n >= kScaleLimit gives +infinity and n <= -kScaleLimit gives +0, whatever x is.
// Raises EMathError(EOverflow) when a step overflows; underflow gives a
// denormal or zero without a fault.
Extended80 ScaleByPowerOfTen(Extended80 x, std::int32_t n);

}  // namespace vorwiderstand
