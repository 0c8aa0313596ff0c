/*
 * Settles the operands that the main arithmetic path cannot take: faults become EMathError, quiet
 * NaNs pass through, and denormals gain a set top bit.
 */
#include "core/extended80_operands.h"

#include <bit>

#include "core/math_error.h"

namespace vorwiderstand::detail {

void RaiseInvalidOp() {
  throw EMathError(MathErrorKind::EInvalidOp);
}
void RaiseZeroDivide() {
  throw EMathError(MathErrorKind::EZeroDivide);
}
void RaiseOverflow() {
  throw EMathError(MathErrorKind::EOverflow);
}

namespace {

Extended80 LargerQuietNaN(Extended80 a, Extended80 b) {
  if (a.significand != b.significand) return a.significand > b.significand ? a : b;
  // With equal significands only the sign bit differs, so the smaller image is the positive NaN.
  return a.signExponent < b.signExponent ? a : b;
}

}  // namespace

bool ResolveNaNOperands(Extended80 a, Extended80 b, Extended80* result) {
  if (IsUnsupported(a) || IsUnsupported(b) || IsSignallingNaN(a) || IsSignallingNaN(b)) {
    RaiseInvalidOp();
  }
  const bool quietA = IsQuietNaN(a);
  const bool quietB = IsQuietNaN(b);
  if (!quietA && !quietB) return false;
  *result = quietA && quietB ? LargerQuietNaN(a, b) : (quietA ? a : b);
  return true;
}

NormalizedOperand Normalize(Extended80 x) {
  if (x.BiasedExponent() != 0) return {x.BiasedExponent(), x.significand};
  // Exponent 0 has the scale of exponent 1: a significand of 2^60 shifts by 3 and gets exponent
  // -2. Zero must be handled earlier, as its shift would be 64.
  const int shift = std::countl_zero(x.significand);
  return {1 - shift, x.significand << shift};
}

}  // namespace vorwiderstand::detail
