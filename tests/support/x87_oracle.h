#pragma once

// The processor's own 80-bit unit as an independent oracle, where long double
// is that format (x86-64 and i386). Test and benchmark code only: the core
// never uses long double.

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "core/number/extended80.h"
#include "core/number/math_error.h"
#include "core/number/powers_of_ten.h"
#include "core/number/real48.h"
#include "tests/support/outcome.h"

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define VW_HAVE_X87 1
#else
#define VW_HAVE_X87 0
#endif

#if VW_HAVE_X87

namespace vorwiderstand::testing_support {

inline long double ToHardware(Extended80 x) {
  long double h = 0;
  std::memcpy(&h, &x.significand, sizeof x.significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&h) + sizeof x.significand, &x.signExponent,
              sizeof x.signExponent);
  return h;
}

inline Extended80 FromHardware(long double h) {
  Extended80 x;
  std::memcpy(&x.significand, &h, sizeof x.significand);
  std::memcpy(&x.signExponent, reinterpret_cast<const unsigned char*>(&h) + sizeof x.significand,
              sizeof x.signExponent);
  return x;
}

// The first fault among the flags raised since the last clear, in the order
// the unit checks them; no fault when none of the three is up.
inline bool FaultFromFlags(MathErrorKind* kind) {
  const int flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  if ((flags & FE_INVALID) != 0) {
    *kind = MathErrorKind::EInvalidOp;
  } else if ((flags & FE_DIVBYZERO) != 0) {
    *kind = MathErrorKind::EZeroDivide;
  } else if ((flags & FE_OVERFLOW) != 0) {
    *kind = MathErrorKind::EOverflow;
  } else {
    return false;
  }
  return true;
}

// Apply on the unit. It runs with every exception masked (the process
// default); the volatile operands and result keep the operation between
// clearing and reading the flags.
inline Outcome HardwareApply(Operation op, Extended80 a, Extended80 b) {
  volatile long double x = ToHardware(a);
  volatile long double y = ToHardware(b);
  volatile long double r = 0;
  std::feclearexcept(FE_ALL_EXCEPT);
  switch (op) {
    case Operation::kAdd:
      r = x + y;
      break;
    case Operation::kSubtract:
      r = x - y;
      break;
    case Operation::kMultiply:
      r = x * y;
      break;
    case Operation::kDivide:
      r = x / y;
      break;
  }
  Outcome outcome;
  outcome.faulted = FaultFromFlags(&outcome.kind);
  if (!outcome.faulted) outcome.value = FromHardware(r);
  return outcome;
}

// The decimal digits read as the parser reads them: each step multiplies by
// ten and adds the digit, each rounded by the unit.
inline long double HardwareDigits(std::string_view digits) {
  volatile long double acc = 0;
  for (char c : digits) {
    acc = acc * 10;
    acc = acc + (c - '0');
  }
  return acc;
}

// x * 10^n in the parser's three steps (10^(n mod 32), then the multiple of
// 32 below 512, then the multiple of 512) through the core's power tables,
// each step rounded by the unit; from |n| = 5120 on, infinity or zero.
inline long double HardwareScale(long double x, std::int64_t n) {
  if (n == 0) return x;
  if (n >= 5120) return ToHardware(kExtendedInfinity);
  if (n <= -5120) return 0.0L;
  const auto magnitude = static_cast<std::size_t>(n < 0 ? -n : n);
  const long double steps[] = {
      ToHardware(kPowersOfTenUnits[magnitude % 32]),
      magnitude % 512 / 32 ? ToHardware(kPowersOfTenBy32[magnitude % 512 / 32 - 1]) : 1.0L,
      magnitude / 512 ? ToHardware(kPowersOfTenBy512[magnitude / 512 - 1]) : 1.0L,
  };
  volatile long double value = x;
  for (long double step : steps) value = n < 0 ? value / step : value * step;
  return value;
}

// The exact value of a 6-byte real, decoded from its bytes.
inline long double HardwareLoad(const Real48& r) {
  if (r.bytes[0] == 0) return 0.0L;
  std::uint64_t fraction = 0;
  for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | r.bytes[i];
  const bool negative = (r.bytes[5] & Real48::kSignBit) != 0;
  fraction &= (std::uint64_t{1} << Real48::kFractionBits) - 1;
  const std::uint64_t significand = Extended80::kIntegerBit | (fraction << 24);
  std::uint16_t signExponent =
      static_cast<std::uint16_t>(r.bytes[0] - Real48::kExponentBias + Extended80::kExponentBias);
  if (negative) signExponent |= Extended80::kSignBit;
  return ToHardware(Extended80::FromBits(signExponent, significand));
}

// The 6-byte real that storing `value` gives, rounded by the unit instead of
// by reading bits; empty when the store overflows. Ties away from zero on the
// 41st bit is "add half a unit of the 40th bit, then cut to 40 bits". With
// rounding toward zero in force, value + half is exact apart from a last bit
// that cannot reach the 40th, and adding and removing 2^(E+24) cuts a value of
// exponent E to 40 significant bits. The range is then checked on the rounded
// value.
inline std::optional<Real48> HardwareStore(long double value) {
  if (std::isnan(value) || std::isinf(value)) return std::nullopt;
  // Far outside the 6-byte range no rounding can matter (and cutting would overflow).
  if (std::fabs(value) >= std::ldexp(1.0L, 128)) return std::nullopt;
  if (value == 0 || std::fabs(value) < std::ldexp(1.0L, -130)) return Real48{};
  const int savedRounding = std::fegetround();
  std::fesetround(FE_TOWARDZERO);
  const long double half = std::copysign(std::ldexp(1.0L, std::ilogb(value) - 40), value);
  const volatile long double up = value + half;
  const long double cut = std::copysign(std::ldexp(1.0L, std::ilogb(up) + 24), value);
  const volatile long double shifted = up + cut;
  const volatile long double result = shifted - cut;
  std::fesetround(savedRounding);
  const long double magnitude = std::fabs(result);
  if (magnitude >= std::ldexp(1.0L, 127)) return std::nullopt;
  if (magnitude < std::ldexp(1.0L, -128)) return Real48{};
  // Encoding only: the rounded value has 40 significant bits.
  const Extended80 image = FromHardware(result);
  Real48 r;
  r.bytes[0] = static_cast<std::uint8_t>(image.BiasedExponent() - Extended80::kExponentBias +
                                         Real48::kExponentBias);
  std::uint64_t fraction =
      (image.significand >> 24) & ((std::uint64_t{1} << Real48::kFractionBits) - 1);
  for (int i = 1; i <= 5; ++i, fraction >>= 8) r.bytes[i] = static_cast<std::uint8_t>(fraction);
  if (image.Sign()) r.bytes[5] |= Real48::kSignBit;
  return r;
}

}  // namespace vorwiderstand::testing_support

#endif
