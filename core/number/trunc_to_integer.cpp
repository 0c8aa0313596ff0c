#include "core/number/trunc_to_integer.h"

#include "core/number/extended80_operands.h"

namespace vorwiderstand {

std::int32_t TruncToInteger(Extended80 x) {
  // Infinities, NaNs and unsupported encodings have no integer part.
  if (!detail::IsFiniteOperand(x)) detail::RaiseInvalidOp();
  const int exponent = x.BiasedExponent() - Extended80::kExponentBias;
  if (exponent < 0) return 0;  // |x| < 1, zeros and denormals included
  // 2^32 and beyond cannot fit; below that the integer part fits 64 bits.
  if (exponent >= 32) detail::RaiseInvalidOp();
  const std::uint64_t integerPart = x.significand >> (63 - exponent);
  constexpr std::uint64_t kLargestPositive = 0x7FFF'FFFF;
  if (integerPart > kLargestPositive + (x.Sign() ? 1 : 0)) detail::RaiseInvalidOp();
  const std::int64_t value = static_cast<std::int64_t>(integerPart);
  return static_cast<std::int32_t>(x.Sign() ? -value : value);
}

}  // namespace vorwiderstand
