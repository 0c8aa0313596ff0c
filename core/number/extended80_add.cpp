#include <utility>

#include "core/number/extended80.h"
#include "core/number/extended80_operands.h"
#include "core/number/extended80_round_pack.h"
#include "core/number/wide_arithmetic.h"

namespace vorwiderstand {

namespace {

using detail::Uint128;

// Denormals, pseudo-denormals and zeros share the scale of exponent 1.
constexpr std::int32_t ScaleExponent(Extended80 x) {
  return x.BiasedExponent() == 0 ? 1 : x.BiasedExponent();
}

// |a| + |b| with the given sign; both finite.
Extended80 AddMagnitudes(bool sign, Extended80 a, Extended80 b) {
  std::int32_t exponentA = ScaleExponent(a);
  std::int32_t exponentB = ScaleExponent(b);
  std::uint64_t significandA = a.significand;
  std::uint64_t significandB = b.significand;
  if (exponentA < exponentB) {
    std::swap(exponentA, exponentB);
    std::swap(significandA, significandB);
  }
  Uint128 addend{significandB, 0};
  if (exponentA != exponentB) {
    addend = detail::ShiftRightJam(addend, static_cast<std::uint32_t>(exponentA - exponentB));
  }
  std::uint64_t high = significandA + addend.high;
  std::uint64_t low = addend.low;
  if (high < significandA) {
    // Carry out of 64 bits: move one place right, the lost bit kept sticky.
    low = (high << 63) | (low >> 1) | (low & 1);
    high = (high >> 1) | Extended80::kIntegerBit;
    ++exponentA;
  }
  return detail::RoundPack(sign, exponentA, high, low);
}

// |a| - |b| given the sign of a; both finite. An exact zero difference is +0.
Extended80 SubtractMagnitudes(bool signA, Extended80 a, Extended80 b) {
  std::int32_t exponentA = ScaleExponent(a);
  std::int32_t exponentB = ScaleExponent(b);
  std::uint64_t significandA = a.significand;
  std::uint64_t significandB = b.significand;
  bool sign = signA;
  if (exponentA < exponentB || (exponentA == exponentB && significandA < significandB)) {
    std::swap(exponentA, exponentB);
    std::swap(significandA, significandB);
    sign = !sign;
  }
  if (exponentA == exponentB) {
    if (significandA == significandB) return kExtendedZero;
    return detail::RoundPack(sign, exponentA, significandA - significandB, 0);
  }
  const Uint128 subtrahend = detail::ShiftRightJam(
      Uint128{significandB, 0}, static_cast<std::uint32_t>(exponentA - exponentB));
  const std::uint64_t low = std::uint64_t{0} - subtrahend.low;
  const std::uint64_t high = significandA - subtrahend.high - (subtrahend.low != 0 ? 1 : 0);
  return detail::RoundPack(sign, exponentA, high, low);
}

// a + b, where b's sign has already been flipped for a subtraction.
Extended80 AddSigned(Extended80 a, Extended80 b) {
  const bool signA = a.Sign();
  const bool signB = b.Sign();
  if (!detail::IsNormal(a) || !detail::IsNormal(b)) {
    if (const auto nan = detail::ResolveNaNOperands(a, b)) return *nan;
    if (a.IsInfinity()) {
      if (b.IsInfinity() && signA != signB) detail::RaiseInvalidOp();
      return a;
    }
    if (b.IsInfinity()) return b;
  }
  return signA == signB ? AddMagnitudes(signA, a, b) : SubtractMagnitudes(signA, a, b);
}

}  // namespace

Extended80 Add(Extended80 a, Extended80 b) {
  return AddSigned(a, b);
}

// A quiet NaN subtrahend is passed through with its own sign, so the sign is
// flipped only once NaNs are ruled out.
Extended80 Subtract(Extended80 a, Extended80 b) {
  if (b.BiasedExponent() == Extended80::kSpecialExponent && !b.IsInfinity()) {
    if (const auto nan = detail::ResolveNaNOperands(a, b)) return *nan;
  }
  return AddSigned(a, Negate(b));
}

}  // namespace vorwiderstand
