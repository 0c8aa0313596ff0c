#include <bit>

#include "core/number/extended80_operands.h"
#include "core/number/real48.h"

namespace vorwiderstand {

namespace {

constexpr int kKeptBits = Real48::kFractionBits + 1;
constexpr int kDroppedBits = 64 - kKeptBits;
constexpr std::uint64_t kKeptCarry = std::uint64_t{1} << kKeptBits;
constexpr std::uint64_t kKeptLeadingBit = std::uint64_t{1} << Real48::kFractionBits;
constexpr int kLargestExponentByte = 255;

}  // namespace

Real48 StoreReal48(Extended80 x) {
  if (x.BiasedExponent() == Extended80::kSpecialExponent) detail::RaiseOverflow();
  // Zeros, denormals and pseudo-denormals all lie far below the smallest Real48.
  if (x.BiasedExponent() == 0 || x.significand == 0) return Real48{};
  int exponent = x.BiasedExponent() - Extended80::kExponentBias;
  std::uint64_t significand = x.significand;
  // An unnormal is taken by its value.
  const int shift = std::countl_zero(significand);
  significand <<= shift;
  exponent -= shift;

  // Upper 40 bits, plus one when the first dropped bit is set: ties away from
  // zero, the bits below it never consulted.
  std::uint64_t kept = significand >> kDroppedBits;
  if (((significand >> (kDroppedBits - 1)) & 1) != 0) ++kept;
  if (kept == kKeptCarry) {
    kept = kKeptLeadingBit;
    ++exponent;
  }

  const int exponentByte = exponent + Real48::kExponentBias;
  if (exponentByte <= 0) return Real48{};
  if (exponentByte > kLargestExponentByte) detail::RaiseOverflow();
  Real48 r;
  r.bytes[0] = static_cast<std::uint8_t>(exponentByte);
  std::uint64_t fraction = kept & (kKeptLeadingBit - 1);
  for (int i = 1; i <= 5; ++i) {
    r.bytes[i] = static_cast<std::uint8_t>(fraction & 0xFF);
    fraction >>= 8;
  }
  if (x.Sign()) r.bytes[5] |= Real48::kSignBit;
  return r;
}

}  // namespace vorwiderstand
