#include "core/number/extended80.h"
#include "core/number/extended80_operands.h"

namespace vorwiderstand {

namespace {

// Orders finite values and infinities of one sign by magnitude. Denormals and
// pseudo-denormals share the scale of exponent 1, so comparing (scale,
// significand) pairs compares values, and a pseudo-denormal equals the normal
// number of the same significand.
constexpr bool MagnitudeLess(Extended80 a, Extended80 b) {
  const int scaleA = a.BiasedExponent() == 0 ? 1 : a.BiasedExponent();
  const int scaleB = b.BiasedExponent() == 0 ? 1 : b.BiasedExponent();
  return scaleA != scaleB ? scaleA < scaleB : a.significand < b.significand;
}

}  // namespace

// Unsupported encodings compare unordered, like NaNs, as the 80-bit unit does.
bool IsLess(Extended80 a, Extended80 b) {
  if (a.IsNaN() || b.IsNaN() || detail::IsUnsupported(a) || detail::IsUnsupported(b)) {
    return false;
  }
  if (a.IsZero() && b.IsZero()) return false;
  if (a.Sign() != b.Sign()) return a.Sign();
  return a.Sign() ? MagnitudeLess(b, a) : MagnitudeLess(a, b);
}

}  // namespace vorwiderstand
