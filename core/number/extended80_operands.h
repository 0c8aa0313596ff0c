#pragma once

#include <bit>
#include <cstdint>
#include <optional>

#include "core/number/extended80.h"

namespace vorwiderstand::detail {

inline constexpr std::int32_t kMaxFiniteExponent = Extended80::kSpecialExponent - 1;

// An operand the hot paths take without further checks: a normal number, with
// its integer bit set and an exponent below the special one.
constexpr bool IsNormal(Extended80 x) {
  const int exponent = x.BiasedExponent();
  return exponent != 0 && exponent != Extended80::kSpecialExponent &&
         (x.significand & Extended80::kIntegerBit) != 0;
}

// Encodings the 80-bit unit refuses as operands: unnormals, pseudo-infinities
// and pseudo-NaNs (integer bit clear under a non-zero exponent). Exponent 0
// with the integer bit set (a pseudo-denormal) is accepted and read as a
// denormal.
constexpr bool IsUnsupported(Extended80 x) {
  return x.BiasedExponent() != 0 && (x.significand & Extended80::kIntegerBit) == 0;
}

// A finite value the arithmetic takes as an operand: a zero, a denormal, a
// pseudo-denormal or a normal number. Not an infinity, a NaN or an encoding
// the unit refuses.
constexpr bool IsFiniteOperand(Extended80 x) {
  return x.IsFinite();
}

constexpr bool IsSignallingNaN(Extended80 x) {
  return x.IsNaN() && !IsUnsupported(x) && (x.significand & Extended80::kQuietBit) == 0;
}

constexpr bool IsQuietNaN(Extended80 x) {
  return x.IsNaN() && !IsUnsupported(x) && (x.significand & Extended80::kQuietBit) != 0;
}

constexpr Extended80 SignedZero(bool sign) {
  return sign ? Negate(kExtendedZero) : kExtendedZero;
}

constexpr Extended80 SignedInfinity(bool sign) {
  return sign ? Negate(kExtendedInfinity) : kExtendedInfinity;
}

// Raised as a plain function call so the hot paths hold no throw code.
[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseOverflow();

// The NaN rules shared by the four operations, checked before anything else:
// an unsupported encoding or a signalling NaN raises EInvalidOp; otherwise,
// when an operand is a quiet NaN, gives the result. Of two quiet NaNs the one
// with the larger significand wins; on equal significands the positive one.
// Nothing when neither operand is a NaN.
std::optional<Extended80> ResolveNaNOperands(Extended80 a, Extended80 b);

// A finite non-zero operand as exponent and significand with the integer bit
// set: denormals and pseudo-denormals are shifted up, their exponent taken as
// 1 minus the shift. A normal number passes as it is.
struct NormalizedOperand {
  std::int32_t exponent;
  std::uint64_t significand;
};
constexpr NormalizedOperand Normalize(Extended80 x) {
  if (x.BiasedExponent() != 0) return {x.BiasedExponent(), x.significand};
  const int shift = std::countl_zero(x.significand);
  return {1 - shift, x.significand << shift};
}

}  // namespace vorwiderstand::detail
