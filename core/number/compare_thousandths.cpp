#include "core/number/compare_thousandths.h"

#include <bit>

#include "core/number/extended80_operands.h"
#include "core/number/wide_arithmetic.h"

namespace vorwiderstand {

// x * 1000 = (significand * 125) * 2^(exponent - bias - 63 + 3), and both sides
// are whole numbers once the power of two is moved to the side where it is a
// left shift.
int CompareWithThousandths(Extended80 x, std::uint64_t thousandths) {
  const detail::NormalizedOperand operand = detail::Normalize(x);
  const detail::Uint128 scaled = detail::MultiplyWide(operand.significand, 125);  // < 2^71
  const std::int32_t exponent = operand.exponent - Extended80::kExponentBias - 63 + 3;
  // Unshifted, scaled >= 2^63 * 125 > 2^64 exceeds every 64-bit right side.
  if (exponent >= 0 || thousandths == 0) return 1;
  const auto shift = static_cast<std::uint32_t>(-exponent);
  // The right side is at least 2^(width - 1 + shift); from 2^71 on it exceeds scaled.
  const auto width = static_cast<std::uint32_t>(std::bit_width(thousandths));
  if (width - 1 + shift >= 71) return -1;
  // Here width + shift <= 71, so the shifted value fits in 128 bits.
  const detail::Uint128 shifted =
      shift < 64 ? detail::Uint128{thousandths >> (64 - shift), thousandths << shift}
                 : detail::Uint128{thousandths << (shift - 64), 0};
  if (scaled.high != shifted.high) return scaled.high < shifted.high ? -1 : 1;
  if (scaled.low != shifted.low) return scaled.low < shifted.low ? -1 : 1;
  return 0;
}

}  // namespace vorwiderstand
