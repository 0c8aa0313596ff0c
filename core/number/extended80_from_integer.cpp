/*
 * Converts integers exactly, since the 64-bit significand holds every magnitude; signed input goes
 * through the unsigned path.
 */
#include <bit>

#include "core/number/extended80.h"

namespace vorwiderstand {

Extended80 FromUint64(std::uint64_t n) {
  // countl_zero(0) is 64, an undefined shift count for the line that packs.
  if (n == 0) return kExtendedZero;
  const int shift = std::countl_zero(n);
  return Extended80::Pack(false, Extended80::kExponentBias + 63 - shift, n << shift);
}

Extended80 FromInt32(std::int32_t n) {
  // Widen before negating: -(-2^31) does not fit 32 bits.
  const std::int64_t wide = n;
  const Extended80 magnitude = FromUint64(static_cast<std::uint64_t>(wide < 0 ? -wide : wide));
  return n < 0 ? Negate(magnitude) : magnitude;
}

}  // namespace vorwiderstand
