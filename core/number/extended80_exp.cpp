#include <array>

#include "core/number/extended80_exp_log.h"
#include "core/number/extended80_operands.h"
#include "core/number/extended80_round_pack.h"
#include "core/number/trunc_to_integer.h"

namespace vorwiderstand {

namespace {

// ln 2 split so that k * kLn2High is exact for every |k| < 2^16: its
// significand holds 48 bits. kLn2Low is the rest, rounded to 64 bits; together
// they carry ln 2 to 112 bits, far beyond what any reduction here loses.
constexpr Extended80 kLn2High = Extended80::FromBits(0x3FFE, 0xB172'17F7'D1CF'0000);
constexpr Extended80 kLn2Low = Extended80::FromBits(0x3FCD, 0xF357'93C7'6730'07E6);
constexpr Extended80 kInverseLn2 = Extended80::FromBits(0x3FFF, 0xB8AA'3B29'5C17'F0BC);
constexpr Extended80 kHalf =
    Extended80::FromBits(Extended80::kExponentBias - 1, Extended80::kIntegerBit);

// Beyond these the result is certainly out of the format: exp(11400) exceeds
// its largest value and exp(-11400) lies below half its smallest denormal.
constexpr std::int32_t kReductionLimit = 11400;

// The series of exp(r) - 1 up to r^16: for |r| <= ln(2)/2 the first term left
// out, r^17/17!, lies below 2^-74 of the result.
constexpr int kLastTerm = 16;

// 1/n! for n = 2 .. kLastTerm, each the correctly rounded quotient of two
// exact integers (n! < 2^64 for n <= 20).
const std::array<Extended80, kLastTerm + 1>& InverseFactorials() {
  static const std::array<Extended80, kLastTerm + 1> table = [] {
    std::array<Extended80, kLastTerm + 1> t{};
    std::uint64_t factorial = 1;
    for (int n = 1; n <= kLastTerm; ++n) {
      factorial *= static_cast<std::uint64_t>(n);
      t[static_cast<std::size_t>(n)] = Divide(kExtendedOne, FromUint64(factorial));
    }
    return t;
  }();
  return table;
}

// exp(r) - 1 for |r| <= ln(2)/2 + a little: r + r^2 * (1/2! + r/3! + ...),
// the small terms summed first so each rounding is small beside r.
Extended80 SeriesMinusOne(Extended80 r) {
  const auto& c = InverseFactorials();
  Extended80 sum = c[kLastTerm];
  for (int n = kLastTerm - 1; n >= 2; --n) {
    sum = Add(c[static_cast<std::size_t>(n)], Multiply(r, sum));
  }
  return Add(r, Multiply(Multiply(r, r), sum));
}

// x = k ln 2 + r with |r| <= ln(2)/2 (a little more from rounding k). The
// product k * kLn2High is exact and x - k * kLn2High loses nothing, since both
// lie within a factor two of each other when k != 0.
struct Reduced {
  std::int32_t k;
  Extended80 r;
};
Reduced Reduce(Extended80 x) {
  const Extended80 scaled = Multiply(x, kInverseLn2);
  const std::int32_t k =
      TruncToInteger(scaled.Sign() ? Subtract(scaled, kHalf) : Add(scaled, kHalf));
  if (k == 0) return Reduced{0, x};
  const Extended80 kk = FromInt32(k);
  return Reduced{k, Subtract(Subtract(x, Multiply(kk, kLn2High)), Multiply(kk, kLn2Low))};
}

// value * 2^k, rounded once when the product falls below the normal range;
// EOverflow above it.
Extended80 ScaleByPowerOfTwo(Extended80 value, std::int32_t k) {
  return detail::RoundPack(value.Sign(), value.BiasedExponent() + k, value.significand, 0);
}

// The answer for NaNs, infinities and arguments whose result is certainly out
// of the format or certainly 1; nothing for the main path.
std::optional<Extended80> ExpSpecialCase(Extended80 x) {
  if (auto nan = detail::ResolveNaNOperands(x, x)) return nan;
  if (x.IsInfinity()) return x.Sign() ? kExtendedZero : kExtendedInfinity;
  if (x.IsZero()) return kExtendedOne;
  if (IsLess(FromInt32(kReductionLimit), Abs(x))) {
    if (!x.Sign()) detail::RaiseOverflow();
    return kExtendedZero;
  }
  return std::nullopt;
}

}  // namespace

Extended80 Exp(Extended80 x) {
  if (const auto special = ExpSpecialCase(x)) return *special;
  const Reduced reduced = Reduce(x);
  return ScaleByPowerOfTwo(Add(kExtendedOne, SeriesMinusOne(reduced.r)), reduced.k);
}

Extended80 ExpMinusOne(Extended80 x) {
  if (x.IsInfinity() && x.Sign()) return Negate(kExtendedOne);
  if (x.IsZero()) return x;
  if (const auto special = ExpSpecialCase(x)) {
    return special->IsZero() ? Negate(kExtendedOne) : *special;
  }
  const Reduced reduced = Reduce(x);
  const Extended80 p = SeriesMinusOne(reduced.r);
  if (reduced.k == 0) return p;
  // exp(x) - 1 = 2^k p + (2^k - 1). For |k| <= 64 the second term is exact
  // and the sum rounds once; the plain exp(x) - 1 would double the error of
  // exp(x) where the result is near -1/2. Beyond, exp(x) and 1 differ by a
  // factor 2^64 and the subtraction costs less than a unit.
  constexpr std::int32_t kExactPowers = 64;
  if (reduced.k < -kExactPowers || reduced.k > kExactPowers) {
    return Subtract(ScaleByPowerOfTwo(Add(kExtendedOne, p), reduced.k), kExtendedOne);
  }
  const Extended80 powerMinusOne = Subtract(
      Extended80::Pack(false, Extended80::kExponentBias + reduced.k, Extended80::kIntegerBit),
      kExtendedOne);
  if (p.IsZero()) return powerMinusOne;
  return Add(ScaleByPowerOfTwo(p, reduced.k), powerMinusOne);
}

}  // namespace vorwiderstand
