#pragma once

#include "core/number/extended80.h"

namespace vorwiderstand {

// The exponential and the natural logarithm in the 80-bit format, computed from
// the four operations alone, so the same operand gives the same bits on every
// compiler, processor and in the page. Each result lies within 2 units in the
// last place (2^-62 relative) of the exact value: an exact argument reduction,
// a short series in which every step rounds once, and one final addition.
//
//   Exp(0) -> 1 exactly, Exp(1) -> 2.71828182845904523536...,
//   Log(1) -> +0 exactly, Log(2) -> 0.693147180559945309417...
//
// Exp:  +inf -> +inf, -inf -> +0, a quiet NaN -> itself; a result below the
//       normal range becomes a denormal or +0 without a fault; EOverflow for
//       x above about 11356.52 (where the result leaves the format).
// Log:  +inf -> +inf, a quiet NaN -> itself; EZeroDivide for +-0 (the 80-bit
//       unit's answer, -inf, is no number a caller can go on with);
//       EInvalidOp for any value below 0 and -inf.
// Both raise EInvalidOp for a signalling NaN or an encoding the unit refuses.
Extended80 Exp(Extended80 x);
Extended80 Log(Extended80 x);

// exp(x) - 1 and log(1 + x), with the same bound relative to their own value,
// also where x is near 0 and the plain forms lose every digit to the
// cancellation: ExpMinusOne(1e-30) -> 1e-30, LogOnePlus(1e-30) -> 1e-30.
// ExpMinusOne(-inf) -> -1; LogOnePlus raises EZeroDivide at -1 and EInvalidOp
// below it; otherwise the faults of Exp and Log.
Extended80 ExpMinusOne(Extended80 x);
Extended80 LogOnePlus(Extended80 x);

}  // namespace vorwiderstand
