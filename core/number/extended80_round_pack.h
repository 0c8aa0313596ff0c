#pragma once

#include <cstdint>

#include "core/number/extended80.h"

namespace vorwiderstand::detail {

// The one place where an Extended80 result is rounded and packed.
//
// Takes an exact value (high + low / 2^64) * 2^(exponent - 16383 - 63): high
// need not have its top bit set, exponent may lie anywhere in int32 range, and
// bit 0 of low may stand for any non-zero bits already shifted out below it.
// Rounds once to 64 significant bits, to nearest with ties to even. Below the
// normal range the value is rounded at the denormal position and packed with
// exponent 0 (or becomes a zero of the given sign) without a fault. A zero
// input gives a zero of the given sign. Raises EMathError(EOverflow) when the
// rounded magnitude exceeds the largest finite value.
Extended80 RoundPack(bool sign, std::int32_t exponent, std::uint64_t high, std::uint64_t low);

}  // namespace vorwiderstand::detail
