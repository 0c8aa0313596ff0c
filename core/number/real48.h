#pragma once

#include <array>
#include <cstdint>

#include "core/number/extended80.h"

namespace vorwiderstand {

// The 6-byte real in which every stored non-integer quantity is kept.
// Byte 0: biased exponent (bias 129; 0 means the value is +0 whatever the rest
// holds). Bytes 1..5: the 39 fraction bits, least significant byte first, below
// an implicit leading 1. Bit 7 of byte 5: the sign. No infinity, NaN, denormal
// or negative zero.
struct Real48 {
  static constexpr int kExponentBias = 129;
  static constexpr int kFractionBits = 39;
  static constexpr std::uint8_t kSignBit = 0x80;  // in bytes[5]

  std::array<std::uint8_t, 6> bytes{};

  friend constexpr bool operator==(const Real48&, const Real48&) = default;
};

// The exact Extended80 value of r. Never raises.
//   LoadReal48({81 00 00 00 00 00}) -> 1.0;  byte 0 == 0 -> +0, sign bit ignored.
Extended80 LoadReal48(Real48 r);

// The Real48 nearest x: the upper 40 significand bits, plus one when the 41st
// bit is set (ties away from zero; the bits below are not consulted). A
// magnitude that rounds below 2^-128 (every zero and denormal too) gives six
// zero bytes whatever the sign. Raises EMathError(EOverflow) for a magnitude
// that rounds to 2^127 or more, an infinity or a NaN. An unnormal is taken by
// its value.
//   1 + 2^-40 -> 81 01 00 00 00 00;  nearest 1.6 -> 81 CD CC CC CC 4C
Real48 StoreReal48(Extended80 x);

}  // namespace vorwiderstand
