#include <optional>

#include "core/number/extended80.h"
#include "core/number/extended80_operands.h"
#include "core/number/extended80_round_pack.h"
#include "core/number/wide_arithmetic.h"

namespace vorwiderstand {

namespace {

// The answer when an operand is a NaN, an infinity or a zero; nothing when
// both are finite and non-zero.
std::optional<Extended80> MultiplySpecialCase(Extended80 a, Extended80 b, bool sign) {
  if (auto nan = detail::ResolveNaNOperands(a, b)) return nan;
  if (a.IsInfinity() || b.IsInfinity()) {
    if (a.IsZero() || b.IsZero()) detail::RaiseInvalidOp();
    return detail::SignedInfinity(sign);
  }
  if (a.IsZero() || b.IsZero()) return detail::SignedZero(sign);
  return std::nullopt;
}

}  // namespace

Extended80 Multiply(Extended80 a, Extended80 b) {
  const bool sign = a.Sign() != b.Sign();
  if (!detail::IsNormal(a) || !detail::IsNormal(b)) {
    if (const auto special = MultiplySpecialCase(a, b, sign)) return *special;
  }
  const detail::NormalizedOperand normalA = detail::Normalize(a);
  const detail::NormalizedOperand normalB = detail::Normalize(b);
  // Each significand lies in [2^63, 2^64), so the product lies in [2^126, 2^128).
  const detail::Uint128 product = detail::MultiplyWide(normalA.significand, normalB.significand);
  return detail::RoundPack(sign,
                           normalA.exponent + normalB.exponent - Extended80::kExponentBias + 1,
                           product.high, product.low);
}

}  // namespace vorwiderstand
