/*
 * Converts a 32-bit integer exactly by shifting its magnitude until bit 63 is set and lowering the
 * exponent to match.
 */
#include <bit>

#include "core/extended80.h"

namespace vorwiderstand {

Extended80 FromInt32(std::int32_t n) {
  if (n == 0) return kExtendedZero;
  // Widen before negating: -(-2^31) does not fit 32 bits.
  const std::int64_t wide = n;
  const std::uint64_t magnitude = static_cast<std::uint64_t>(wide < 0 ? -wide : wide);
  const int shift = std::countl_zero(magnitude);
  // For n = 5 the shift is 61, giving exponent 16383 + 2.
  const int exponent = Extended80::kExponentBias + 63 - shift;
  return Extended80::FromBits(
      static_cast<std::uint16_t>((n < 0 ? Extended80::kSignBit : 0) | exponent),
      magnitude << shift);
}

}  // namespace vorwiderstand
