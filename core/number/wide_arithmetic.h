#pragma once

#include <cstdint>

namespace vorwiderstand::detail {

// Unsigned 128-bit arithmetic built from 64-bit halves, for the exact
// intermediate results of the Extended80 operations.
struct Uint128 {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
};

// The full product of two 64-bit values, from four 32x32-bit products.
constexpr Uint128 MultiplyWide(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kLow32 = 0xFFFF'FFFF;
  const std::uint64_t aLow = a & kLow32;
  const std::uint64_t aHigh = a >> 32;
  const std::uint64_t bLow = b & kLow32;
  const std::uint64_t bHigh = b >> 32;
  const std::uint64_t lowLow = aLow * bLow;
  const std::uint64_t highLow = aHigh * bLow;
  const std::uint64_t lowHigh = aLow * bHigh;
  const std::uint64_t highHigh = aHigh * bHigh;
  // The middle column sums three values below 2^32, so it cannot overflow.
  const std::uint64_t middle = (lowLow >> 32) + (highLow & kLow32) + (lowHigh & kLow32);
  return Uint128{highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
                 (middle << 32) | (lowLow & kLow32)};
}

// x shifted right by count >= 1 bits; any one bits shifted out are OR-ed into
// bit 0 of the result, so rounding can still tell "exactly zero" from "a little
// more" below the kept bits.
constexpr Uint128 ShiftRightJam(Uint128 x, std::uint32_t count) {
  if (count < 64) {
    const std::uint64_t lost = x.low << (64 - count);
    return Uint128{x.high >> count,
                   (x.high << (64 - count)) | (x.low >> count) | (lost != 0 ? 1u : 0u)};
  }
  if (count == 64) {
    return Uint128{0, x.high | (x.low != 0 ? 1u : 0u)};
  }
  if (count < 128) {
    const std::uint64_t lost = (x.high << (128 - count)) | x.low;
    return Uint128{0, (x.high >> (count - 64)) | (lost != 0 ? 1u : 0u)};
  }
  return Uint128{0, (x.high | x.low) != 0 ? 1u : 0u};
}

// Quotient and remainder of (numeratorHigh * 2^64 + numeratorLow) / divisor.
struct WideQuotient {
  std::uint64_t quotient = 0;
  std::uint64_t remainder = 0;
};

// One 32-bit digit of long division: (top * 2^32 + next) / divisor with its
// remainder. Requires divisor >= 2^63, top < divisor and next < 2^32, so the
// digit fits 32 bits. Estimated from the top half of the divisor and corrected
// at most twice (Knuth's algorithm D).
constexpr WideQuotient DivideDigit(std::uint64_t top, std::uint64_t next, std::uint64_t divisor) {
  constexpr std::uint64_t kDigitBase = std::uint64_t{1} << 32;
  const std::uint64_t divisorHigh = divisor >> 32;
  const std::uint64_t divisorLow = divisor & (kDigitBase - 1);
  std::uint64_t digit = top / divisorHigh;
  std::uint64_t remainderEstimate = top - digit * divisorHigh;
  while (digit >= kDigitBase || digit * divisorLow > ((remainderEstimate << 32) | next)) {
    --digit;
    remainderEstimate += divisorHigh;
    if (remainderEstimate >= kDigitBase) break;
  }
  // Arithmetic modulo 2^64 is exact here: the true remainder is below divisor.
  return WideQuotient{digit, (top << 32) + next - digit * divisor};
}

// Requires divisor >= 2^63 and numeratorHigh < divisor, so the quotient fits
// 64 bits. Long division in two 32-bit digits.
constexpr WideQuotient DivideWide(std::uint64_t numeratorHigh, std::uint64_t numeratorLow,
                                  std::uint64_t divisor) {
  const WideQuotient high = DivideDigit(numeratorHigh, numeratorLow >> 32, divisor);
  const WideQuotient low = DivideDigit(high.remainder, numeratorLow & 0xFFFF'FFFF, divisor);
  return WideQuotient{(high.quotient << 32) | low.quotient, low.remainder};
}

}  // namespace vorwiderstand::detail
