#include <optional>

#include "core/number/extended80.h"
#include "core/number/extended80_operands.h"
#include "core/number/extended80_round_pack.h"
#include "core/number/wide_arithmetic.h"

namespace vorwiderstand {

namespace {

// The answer when an operand is a NaN, an infinity or a zero; nothing when
// both are finite and non-zero.
std::optional<Extended80> DivideSpecialCase(Extended80 a, Extended80 b, bool sign) {
  if (auto nan = detail::ResolveNaNOperands(a, b)) return nan;
  if (a.IsInfinity()) {
    if (b.IsInfinity()) detail::RaiseInvalidOp();
    return detail::SignedInfinity(sign);
  }
  if (b.IsInfinity()) return detail::SignedZero(sign);
  if (b.IsZero()) {
    if (a.IsZero()) detail::RaiseInvalidOp();
    detail::RaiseZeroDivide();
  }
  if (a.IsZero()) return detail::SignedZero(sign);
  return std::nullopt;
}

}  // namespace

Extended80 Divide(Extended80 a, Extended80 b) {
  const bool sign = a.Sign() != b.Sign();
  if (!detail::IsNormal(a) || !detail::IsNormal(b)) {
    if (const auto special = DivideSpecialCase(a, b, sign)) return *special;
  }
  const detail::NormalizedOperand normalA = detail::Normalize(a);
  const detail::NormalizedOperand normalB = detail::Normalize(b);
  // Scale the dividend so the 64-bit quotient has its top bit set:
  // sigA * 2^64 / sigB when sigA < sigB, else sigA * 2^63 / sigB.
  std::int32_t exponent = normalA.exponent - normalB.exponent + Extended80::kExponentBias;
  std::uint64_t numeratorHigh = normalA.significand;
  std::uint64_t numeratorLow = 0;
  if (normalA.significand >= normalB.significand) {
    numeratorLow = normalA.significand << 63;
    numeratorHigh = normalA.significand >> 1;
  } else {
    --exponent;
  }
  const detail::WideQuotient division =
      detail::DivideWide(numeratorHigh, numeratorLow, normalB.significand);
  // The remainder against half the divisor gives the rounding bit and whether
  // anything lies below it; a bare sticky bit stands for the rest.
  const std::uint64_t remainder = division.remainder;
  const std::uint64_t rest = normalB.significand - remainder;
  std::uint64_t low = 0;
  if (remainder != 0) {
    low = remainder < rest
              ? 1
              : (remainder == rest ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) | 1);
  }
  return detail::RoundPack(sign, exponent, division.quotient, low);
}

}  // namespace vorwiderstand
