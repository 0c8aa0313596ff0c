#include "core/number/scale_by_power_of_ten.h"

#include "core/number/powers_of_ten.h"

namespace vorwiderstand {

namespace {

constexpr std::int32_t kUnitsPerStep = 32;
constexpr std::int32_t kUnitsPerBigStep = 512;

}  // namespace

Extended80 ScaleByPowerOfTen(Extended80 x, std::int32_t n) {
  if (n == 0) return x;
  if (n >= kScaleLimit) return kExtendedInfinity;
  if (n <= -kScaleLimit) return kExtendedZero;

  const std::int32_t magnitude = n < 0 ? -n : n;
  const std::int32_t bigSteps = magnitude / kUnitsPerBigStep;
  const std::int32_t steps = magnitude % kUnitsPerBigStep / kUnitsPerStep;
  const std::int32_t units = magnitude % kUnitsPerStep;
  auto step = [n](Extended80 value, Extended80 power) {
    return n > 0 ? Multiply(value, power) : Divide(value, power);
  };

  // The unit step runs even for 10^0, so every non-zero n puts x through the
  // same operations (a signalling NaN faults here like in any other step).
  x = step(x, kPowersOfTenUnits[static_cast<std::size_t>(units)]);
  if (steps > 0) x = step(x, kPowersOfTenBy32[static_cast<std::size_t>(steps - 1)]);
  if (bigSteps > 0) x = step(x, kPowersOfTenBy512[static_cast<std::size_t>(bigSteps - 1)]);
  return x;
}

}  // namespace vorwiderstand
