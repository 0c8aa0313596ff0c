/*
 * Picks the smallest stocked wattage that covers a power multiplied by a safety margin, by walking
 * an ascending table and stopping at the first entry that is large enough.
 */
#include "core/circuit/power_rating.h"

#include "core/number/math_error.h"

namespace vorwiderstand {

namespace {

constexpr std::uint16_t kBias = Extended80::kExponentBias;
constexpr std::uint64_t kOne = Extended80::kIntegerBit;
// 1.25 and 1.5 as significands under the integer bit.
constexpr std::uint64_t kOneAndAQuarter = kOne | (kOne >> 2);
constexpr std::uint64_t kOneAndAHalf = kOne | (kOne >> 1);

}  // namespace

// The order matters, because the search returns the first match. Each value is a significand
// scaled by a power of two: kBias + 1 with 1.5 is 2 * 1.5 = 3.
const std::array<PowerRating, 8> kPowerRatings = {{
    {Extended80::FromBits(kBias - 3, kOne), "0.125"},
    {Extended80::FromBits(kBias - 2, kOne), "0.25"},
    {Extended80::FromBits(kBias - 1, kOne), "0.5"},
    {Extended80::FromBits(kBias, kOne), "1"},
    {Extended80::FromBits(kBias + 1, kOne), "2"},
    {Extended80::FromBits(kBias + 1, kOneAndAHalf), "3"},
    {Extended80::FromBits(kBias + 2, kOneAndAQuarter), "5"},
    {Extended80::FromBits(kBias + 3, kOneAndAQuarter), "10"},
}};

std::optional<PowerRating> PowerRatingFor(Extended80 power, Extended80 margin) {
  Extended80 needed;
  try {
    needed = Multiply(margin, power);
  } catch (const EMathError&) {
    // Only an overflow can fault here, and that is far beyond 10 W.
    return std::nullopt;
  }
  // A NaN leaves here, so the result never hangs on how IsLess orders one.
  if (needed.IsNaN()) return std::nullopt;
  for (const PowerRating& rating : kPowerRatings) {
    if (!IsLess(rating.watts, needed)) return rating;
  }
  return std::nullopt;
}

}  // namespace vorwiderstand
