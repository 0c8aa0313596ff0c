#include <array>

#include "core/number/extended80_exp_log.h"
#include "core/number/extended80_operands.h"

namespace vorwiderstand {

namespace {

// ln 2 in two parts, as for the exponential: e * kLn2High is exact for every
// exponent e of the format.
constexpr Extended80 kLn2High = Extended80::FromBits(0x3FFE, 0xB172'17F7'D1CF'0000);
constexpr Extended80 kLn2Low = Extended80::FromBits(0x3FCD, 0xF357'93C7'6730'07E6);
constexpr Extended80 kTwo =
    Extended80::FromBits(Extended80::kExponentBias + 1, Extended80::kIntegerBit);
// sqrt(2) rounded down: significands at or above it are halved, so the reduced
// argument m lies in [sqrt(1/2), sqrt(2)).
constexpr std::uint64_t kSqrt2Significand = 0xB504'F333'F9DE'6484;

// log(1 + f) = 2 atanh(s), s = f / (2 + f). For m in [sqrt(1/2), sqrt(2)),
// |s| <= 0.1716 and s^2 <= 0.02944; the series 2 (s + s^3/3 + s^5/5 + ...) up to
// s^27 leaves out less than 2^-70 of the result.
constexpr int kTerms = 13;  // the odd powers s^3 .. s^27

// 2/(2n+1) for n = 1 .. kTerms, each a correctly rounded quotient of integers.
const std::array<Extended80, kTerms + 1>& OddCoefficients() {
  static const std::array<Extended80, kTerms + 1> table = [] {
    std::array<Extended80, kTerms + 1> t{};
    for (int n = 1; n <= kTerms; ++n) {
      t[static_cast<std::size_t>(n)] = Divide(kTwo, FromInt32(2 * n + 1));
    }
    return t;
  }();
  return table;
}

// log(1 + f) for 1 + f in [sqrt(1/2), sqrt(2)), from f exactly: 2s + s * (s^2 *
// (2/3 + s^2 * (2/5 + ...))), the small terms first.
Extended80 LogOnePlusReduced(Extended80 f) {
  if (f.IsZero()) return kExtendedZero;
  const Extended80 s = Divide(f, Add(kTwo, f));
  const Extended80 s2 = Multiply(s, s);
  const auto& c = OddCoefficients();
  Extended80 sum = c[kTerms];
  for (int n = kTerms - 1; n >= 1; --n)
    sum = Add(c[static_cast<std::size_t>(n)], Multiply(s2, sum));
  return Add(Multiply(kTwo, s), Multiply(s, Multiply(s2, sum)));
}

// The answer for NaNs, infinities, zeros and negative values; nothing for a
// positive finite value.
std::optional<Extended80> LogSpecialCase(Extended80 x) {
  if (auto nan = detail::ResolveNaNOperands(x, x)) return nan;
  if (x.IsZero()) detail::RaiseZeroDivide();
  if (x.Sign()) detail::RaiseInvalidOp();
  if (x.IsInfinity()) return x;
  return std::nullopt;
}

}  // namespace

Extended80 Log(Extended80 x) {
  if (const auto special = LogSpecialCase(x)) return *special;
  const detail::NormalizedOperand normal = detail::Normalize(x);
  // x = 2^e * m; m takes exponent 0 (or -1 for the upper significands).
  std::int32_t e = normal.exponent - Extended80::kExponentBias;
  int mExponent = Extended80::kExponentBias;
  if (normal.significand >= kSqrt2Significand) {
    ++e;
    --mExponent;
  }
  const Extended80 m = Extended80::Pack(false, mExponent, normal.significand);
  // Exact: m and 1 lie within a factor two of each other.
  const Extended80 logM = LogOnePlusReduced(Subtract(m, kExtendedOne));
  if (e == 0) return logM;
  const Extended80 ee = FromInt32(e);
  return Add(Multiply(ee, kLn2High), Add(Multiply(ee, kLn2Low), logM));
}

Extended80 LogOnePlus(Extended80 x) {
  if (x.IsFinite() && !x.IsZero()) {
    // 1 + x inside [sqrt(1/2), sqrt(2)): x itself is f, exactly.
    constexpr Extended80 kLowest =
        Extended80::FromBits(0xBFFD, 0x95F6'1998'0C43'36F7);  // -0.2928...
    constexpr Extended80 kHighest =
        Extended80::FromBits(0x3FFD, 0xD413'CCCF'E779'9211);  // 0.4142...
    if (IsLess(kLowest, x) && IsLess(x, kHighest)) return LogOnePlusReduced(x);
    if (x.Sign() && !IsLess(Negate(kExtendedOne), x)) {
      if (x == Negate(kExtendedOne)) detail::RaiseZeroDivide();
      detail::RaiseInvalidOp();
    }
  }
  if (x.IsZero()) return x;
  // Beyond that range log(1 + x) is at least 0.34 in magnitude, and the rounding
  // of 1 + x costs it less than a unit.
  return Log(Add(kExtendedOne, x));
}

}  // namespace vorwiderstand
