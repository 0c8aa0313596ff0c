#pragma once

#include <cstdint>

namespace vorwiderstand {

// The 80-bit extended format in which every calculation runs: one sign bit, a
// 15-bit exponent with bias 16383 and a 64-bit significand whose integer bit is
// explicit. A plain value type; the arithmetic below is done in software so the
// same operands give the same bits on every compiler and processor.
struct Extended80 {
  static constexpr std::uint16_t kSignBit = 0x8000;
  static constexpr std::uint16_t kExponentMask = 0x7FFF;
  static constexpr int kExponentBias = 16383;
  // Biased exponent of infinities and NaNs.
  static constexpr std::uint16_t kSpecialExponent = 0x7FFF;
  static constexpr std::uint64_t kIntegerBit = 0x8000'0000'0000'0000;
  // Set in a quiet NaN, clear in a signalling one.
  static constexpr std::uint64_t kQuietBit = 0x4000'0000'0000'0000;

  std::uint16_t signExponent = 0;  // sign in bit 15, biased exponent below it
  std::uint64_t significand = 0;   // integer bit in bit 63

  static constexpr Extended80 FromBits(std::uint16_t signExponent, std::uint64_t significand) {
    return Extended80{signExponent, significand};
  }
  // The image of a sign, a biased exponent (0 to kSpecialExponent) and a significand.
  static constexpr Extended80 Pack(bool sign, int biasedExponent, std::uint64_t significand) {
    return Extended80{static_cast<std::uint16_t>((sign ? kSignBit : 0) | biasedExponent),
                      significand};
  }

  constexpr bool Sign() const { return (signExponent & kSignBit) != 0; }
  constexpr int BiasedExponent() const { return signExponent & kExponentMask; }

  constexpr bool IsZero() const { return BiasedExponent() == 0 && significand == 0; }
  constexpr bool IsInfinity() const {
    return BiasedExponent() == kSpecialExponent && significand == kIntegerBit;
  }
  // Any image with the special exponent that is not an infinity.
  constexpr bool IsNaN() const {
    return BiasedExponent() == kSpecialExponent && significand != kIntegerBit;
  }

  // A value the arithmetic takes as a finite operand: a zero, a denormal, a pseudo-denormal
  // or a normal number. False for infinities, NaNs and the encodings the 80-bit unit refuses
  // (an integer bit clear under a non-zero exponent: unnormals, pseudo-infinities, pseudo-NaNs).
  //   1.0 -> true,  +inf -> false,  0x4000'0000'0000'0000 under exponent 1 -> false
  constexpr bool IsFinite() const {
    return BiasedExponent() != kSpecialExponent &&
           (BiasedExponent() == 0 || (significand & kIntegerBit) != 0);
  }

  // Same bits. Not the arithmetic comparison: -0 and +0 differ here (see IsLess).
  friend constexpr bool operator==(const Extended80&, const Extended80&) = default;
};

inline constexpr Extended80 kExtendedZero{};
inline constexpr Extended80 kExtendedOne{Extended80::kExponentBias, Extended80::kIntegerBit};
inline constexpr Extended80 kExtendedInfinity{Extended80::kSpecialExponent,
                                              Extended80::kIntegerBit};

// The four operations round the exact result once to 64 significant bits, to
// nearest with ties to even; results below the normal range become denormals
// or zero without a fault. They raise EMathError at once on a fault:
//   EInvalidOp  for inf-inf, 0*inf, 0/0, inf/inf, a signalling-NaN operand or
//               an encoding the 80-bit unit refuses (an unnormal, a
//               pseudo-infinity or a pseudo-NaN: integer bit clear under a
//               non-zero exponent),
//   EZeroDivide for a finite non-zero value divided by zero,
//   EOverflow   for a rounded magnitude above (2 - 2^-63) * 2^16383.
// A quiet NaN operand gives a quiet NaN without a fault: the operand itself,
// or of two the one with the larger significand (the positive one when the
// significands are equal). Denormal and pseudo-denormal operands are read by
// value; results are never pseudo-denormal.
Extended80 Add(Extended80 a, Extended80 b);
Extended80 Subtract(Extended80 a, Extended80 b);
Extended80 Multiply(Extended80 a, Extended80 b);
Extended80 Divide(Extended80 a, Extended80 b);

// Flips the sign bit; never raises (-(+0) is -0).
constexpr Extended80 Negate(Extended80 x) {
  return Extended80{static_cast<std::uint16_t>(x.signExponent ^ Extended80::kSignBit),
                    x.significand};
}

// Clears the sign bit; never raises.
constexpr Extended80 Abs(Extended80 x) {
  return Extended80{static_cast<std::uint16_t>(x.signExponent & Extended80::kExponentMask),
                    x.significand};
}

// The exact value of a 32-bit count; never raises.
Extended80 FromInt32(std::int32_t n);

// The exact value of a whole number below 2^64; never raises.
Extended80 FromUint64(std::uint64_t n);

// a < b by value: -0 equals +0; false when either is a NaN or an encoding the
// arithmetic refuses (they are unordered). Never raises.
bool IsLess(Extended80 a, Extended80 b);

}  // namespace vorwiderstand
