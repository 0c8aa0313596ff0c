#include "core/number/extended80_round_pack.h"

#include <bit>

#include "core/number/extended80_operands.h"
#include "core/number/wide_arithmetic.h"

namespace vorwiderstand::detail {

namespace {

constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

constexpr bool RoundsUp(std::uint64_t kept, std::uint64_t dropped) {
  return dropped > kHalf || (dropped == kHalf && (kept & 1) != 0);
}

}  // namespace

Extended80 RoundPack(bool sign, std::int32_t exponentIn, std::uint64_t high, std::uint64_t low) {
  // Wide enough that the normalising shift below cannot overflow at the low
  // end of the int32 range.
  std::int64_t exponent = exponentIn;
  if ((high & Extended80::kIntegerBit) == 0) {
    if (high == 0 && low == 0) return Extended80::Pack(sign, 0, 0);
    const int shift = high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(low);
    if (shift >= 64) {
      high = low << (shift - 64);
      low = 0;
    } else {
      high = (high << shift) | (low >> (64 - shift));
      low <<= shift;
    }
    exponent -= shift;
  }

  if (exponent >= 1) {
    if (exponent > kMaxFiniteExponent) RaiseOverflow();
    if (RoundsUp(high, low) && ++high == 0) {
      high = Extended80::kIntegerBit;
      if (++exponent > kMaxFiniteExponent) RaiseOverflow();
    }
    return Extended80::Pack(sign, static_cast<int>(exponent), high);
  }

  // Below the normal range: round at the denormal position. The shift leaves
  // the top bit clear, so the increment cannot wrap; when it carries into the
  // top bit the result is the smallest normal number. The shift count,
  // 1 - exponent, lies below 2^31 + 128 and ShiftRightJam takes any count.
  const Uint128 shifted =
      ShiftRightJam(Uint128{high, low}, static_cast<std::uint32_t>(1 - exponent));
  std::uint64_t significand = shifted.high;
  if (RoundsUp(significand, shifted.low)) ++significand;
  return Extended80::Pack(sign, (significand & Extended80::kIntegerBit) != 0 ? 1 : 0, significand);
}

}  // namespace vorwiderstand::detail
