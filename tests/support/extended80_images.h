#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include "core/number/extended80.h"

namespace vorwiderstand {

// An image written out by hand: sign and biased exponent, then the significand.
constexpr Extended80 Bits(std::uint16_t signExponent, std::uint64_t significand) {
  return Extended80::FromBits(signExponent, significand);
}

// Shown as "SEEE:SIGNIFICAND" in failure messages.
inline std::string Describe(Extended80 x) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X:%016llX", x.signExponent,
                static_cast<unsigned long long>(x.significand));
  return text;
}

// The value rounded to the nearest double: close enough to tell a wrong corner, formula or
// supply from the right one where the bits are not worked out by hand.
//   Bits(0x3FFF, 0xC000000000000000) -> 1.5
inline double ApproximateDouble(Extended80 x) {
  if (x.IsZero()) return 0.0;
  const double magnitude = std::ldexp(static_cast<double>(x.significand),
                                      x.BiasedExponent() - Extended80::kExponentBias - 63);
  return x.Sign() ? -magnitude : magnitude;
}

inline void PrintTo(const Extended80& x, std::ostream* out) {
  *out << Describe(x);
}

}  // namespace vorwiderstand
