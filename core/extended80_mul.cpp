#include "core/extended80.h"
#include "core/extended80_operands.h"
#include "core/extended80_round_pack.h"
#include "core/wide_arithmetic.h"

namespace vorwiderstand {

namespace {

// The operations on NaNs, infinities, zeros and denormals. Returns true with
// the result in *result, or false after normalising a and b for the main path.
bool MultiplySpecialCases(Extended80 a, Extended80 b, bool sign, Extended80* result,
                          detail::NormalizedOperand* normalA, detail::NormalizedOperand* normalB) {
  if (detail::ResolveNaNOperands(a, b, result)) return true;
  if (a.IsInfinity() || b.IsInfinity()) {
    if (a.IsZero() || b.IsZero()) detail::RaiseInvalidOp();
    *result = detail::SignedInfinity(sign);
    return true;
  }
  if (a.IsZero() || b.IsZero()) {
    *result = detail::SignedZero(sign);
    return true;
  }
  *normalA = detail::Normalize(a);
  *normalB = detail::Normalize(b);
  return false;
}

}  // namespace

Extended80 Multiply(Extended80 a, Extended80 b) {
  const bool sign = a.Sign() != b.Sign();
  detail::NormalizedOperand normalA{a.BiasedExponent(), a.significand};
  detail::NormalizedOperand normalB{b.BiasedExponent(), b.significand};
  if (!detail::IsNormal(a) || !detail::IsNormal(b)) {
    Extended80 special;
    if (MultiplySpecialCases(a, b, sign, &special, &normalA, &normalB)) return special;
  }
  // Each significand lies in [2^63, 2^64), so the product lies in [2^126, 2^128).
  const detail::Uint128 product = detail::MultiplyWide(normalA.significand, normalB.significand);
  return detail::RoundPack(sign,
                           normalA.exponent + normalB.exponent - Extended80::kExponentBias + 1,
                           product.high, product.low);
}

}  // namespace vorwiderstand
