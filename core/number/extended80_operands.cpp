/*
 * Settles operand pairs that hold NaNs or refused encodings, and raises the arithmetic faults as
 * EMathError.
 */
#include "core/number/extended80_operands.h"

#include "core/number/math_error.h"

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
  // Both exponents are the special one, so only the sign bit can differ and the smaller word is
  // the positive NaN.
  return a.signExponent < b.signExponent ? a : b;
}

}  // namespace

std::optional<Extended80> ResolveNaNOperands(Extended80 a, Extended80 b) {
  // Tested first, so a signalling NaN raises even beside a quiet one.
  if (IsUnsupported(a) || IsUnsupported(b) || IsSignallingNaN(a) || IsSignallingNaN(b)) {
    RaiseInvalidOp();
  }
  const bool quietA = IsQuietNaN(a);
  const bool quietB = IsQuietNaN(b);
  if (!quietA && !quietB) return std::nullopt;
  return quietA && quietB ? LargerQuietNaN(a, b) : (quietA ? a : b);
}

}  // namespace vorwiderstand::detail
