// Compares the software arithmetic with the processor's own 80-bit unit, bit
// for bit and fault for fault, over many operands drawn with a fixed seed.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "core/extended80.h"
#include "core/math_error.h"
#include "core/real48.h"
#include "tests/core/extended80_test_support.h"
#include "tests/core/x87_oracle.h"

namespace vorwiderstand {
namespace {

constexpr int kOperationsPerTest = 1'000'000;
constexpr std::uint64_t kSeed = 0x5EED'0000'0080'2024;

using testing_support::Apply;
using testing_support::Operation;
using testing_support::Outcome;

// Draws 80-bit images: every class of encoding, with the values that stress
// rounding (near overflow, near underflow, short significands that make exact
// and halfway results) weighted well above their share of random bits.
class ImageSource {
 public:
  explicit ImageSource(std::uint64_t seed) : random_(seed) {}

  std::uint64_t Bits() { return random_(); }
  int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
  bool Coin() { return (random_() & 1) != 0; }

  std::uint64_t NormalSignificand() {
    switch (Below(6)) {
      case 0:  // few significant bits: exact and halfway products
        return Extended80::kIntegerBit | ((Bits() >> Below(64)) << 40 >> 40 << Below(40));
      case 1:
        return ~std::uint64_t{0} << Below(64) | Extended80::kIntegerBit;
      case 2:
        return Extended80::kIntegerBit | (Bits() & 0xF);
      default:
        return Bits() | Extended80::kIntegerBit;
    }
  }

  Extended80 WithExponent(int exponent) {
    return Extended80::FromBits(
        static_cast<std::uint16_t>((Coin() ? Extended80::kSignBit : 0) | exponent),
        NormalSignificand());
  }

  Extended80 Any() {
    const std::uint16_t sign = Coin() ? Extended80::kSignBit : 0;
    switch (Below(24)) {
      case 0:
        return Extended80::FromBits(sign, 0);
      case 1:
      case 2:  // denormal
        return Extended80::FromBits(sign, (Bits() >> Below(64)) & ~Extended80::kIntegerBit);
      case 3:  // pseudo-denormal
        return Extended80::FromBits(sign, Bits() | Extended80::kIntegerBit);
      case 4:
        return Extended80::FromBits(sign | Extended80::kSpecialExponent, Extended80::kIntegerBit);
      case 5:  // quiet NaN, sometimes with a short payload so equal payloads meet
        return Extended80::FromBits(
            sign | Extended80::kSpecialExponent,
            Extended80::kIntegerBit | Extended80::kQuietBit | (Coin() ? Bits() : Bits() & 3));
      case 6: {  // signalling NaN
        std::uint64_t payload = (Bits() & (Extended80::kQuietBit - 1)) | 1;
        return Extended80::FromBits(sign | Extended80::kSpecialExponent,
                                    Extended80::kIntegerBit | payload);
      }
      case 7:  // unnormal, pseudo-infinity, pseudo-NaN
        return Extended80::FromBits(
            static_cast<std::uint16_t>(sign |
                                       (Coin() ? Extended80::kSpecialExponent
                                               : 1 + Below(Extended80::kSpecialExponent - 1))),
            Bits() >> Below(64) & ~Extended80::kIntegerBit);
      case 8:
      case 9:  // near overflow
        return WithExponent(Extended80::kSpecialExponent - 1 - Below(70));
      case 10:
      case 11:  // near underflow
        return WithExponent(1 + Below(70));
      case 12:
      case 13:  // the calculator's own range
        return WithExponent(Extended80::kExponentBias - 70 + Below(140));
      default:
        return WithExponent(1 + Below(Extended80::kSpecialExponent - 1));
    }
  }

  // A second operand related to the first so that the operation has
  // something to do: close exponents, cancellation, halfway sums, results
  // at the edges of the range.
  Extended80 Partner(Operation op, Extended80 a) {
    if (!IsNormalImage(a) || Below(4) == 0) return Any();
    const int exponentA = a.BiasedExponent();
    const std::uint16_t sign = Coin() ? Extended80::kSignBit : 0;
    switch (op) {
      case Operation::kAdd:
      case Operation::kSubtract:
        switch (Below(4)) {
          case 0:  // exactly half a unit in the last place of a, or a neighbour
            return Clamped(sign, exponentA - 64 + Below(3) - 1,
                           Extended80::kIntegerBit | (Coin() ? 0 : Bits() & 1));
          case 1:  // cancellation
            return Extended80::FromBits(static_cast<std::uint16_t>(sign | exponentA),
                                        a.significand ^ (Bits() >> Below(64)));
          default:
            return Clamped(sign, exponentA + Below(141) - 70, NormalSignificand());
        }
      case Operation::kMultiply:
      case Operation::kDivide: {
        // Aim the result's exponent at the bottom, the top or the middle.
        int target = Extended80::kExponentBias;
        switch (Below(3)) {
          case 0:
            target = Below(140) - 70;
            break;
          case 1:
            target = Extended80::kSpecialExponent - 35 + Below(70);
            break;
          default:
            target = 1 + Below(Extended80::kSpecialExponent - 1);
        }
        const int exponentB = op == Operation::kMultiply
                                  ? target - exponentA + Extended80::kExponentBias
                                  : exponentA - target + Extended80::kExponentBias;
        return Clamped(sign, exponentB, NormalSignificand());
      }
    }
    return Any();
  }

 private:
  static bool IsNormalImage(Extended80 x) {
    return x.BiasedExponent() != 0 && x.BiasedExponent() != Extended80::kSpecialExponent &&
           (x.significand & Extended80::kIntegerBit) != 0;
  }

  // A finite value near 2^(exponent - bias): denormal below the range, the
  // largest finite exponent above it.
  static Extended80 Clamped(std::uint16_t sign, int exponent, std::uint64_t significand) {
    if (exponent < 1) {
      const int shift = 1 - exponent;
      return Extended80::FromBits(sign, shift >= 64 ? 1 : significand >> shift);
    }
    if (exponent >= Extended80::kSpecialExponent) exponent = Extended80::kSpecialExponent - 1;
    return Extended80::FromBits(static_cast<std::uint16_t>(sign | exponent), significand);
  }

  std::mt19937_64 random_;
};

#if VW_HAVE_X87

using testing_support::FromHardware;
using testing_support::HardwareApply;
using testing_support::ToHardware;

class HardwareArithmetic : public ::testing::TestWithParam<Operation> {};

TEST_P(HardwareArithmetic, MatchesTheUnitBitForBit) {
  const Operation op = GetParam();
  ImageSource source(kSeed + static_cast<std::uint64_t>(op));
  int mismatches = 0;
  for (int i = 0; i < kOperationsPerTest && mismatches < 20; ++i) {
    const Extended80 a = source.Any();
    const Extended80 b = source.Partner(op, a);
    const Outcome expected = HardwareApply(op, a, b);
    const Outcome actual = Apply(op, a, b);
    if (!(expected == actual)) {
      ++mismatches;
      ADD_FAILURE() << Describe(a) << " op" << static_cast<int>(op) << " " << Describe(b)
                    << ": unit " << Describe(expected) << ", software " << Describe(actual);
    }
  }
}

std::string OperationName(const ::testing::TestParamInfo<Operation>& info) {
  static const char* const kNames[] = {"Add", "Subtract", "Multiply", "Divide"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Operations, HardwareArithmetic,
                         ::testing::Values(Operation::kAdd, Operation::kSubtract,
                                           Operation::kMultiply, Operation::kDivide),
                         OperationName);

TEST(HardwareComparison, IsLessMatchesTheUnit) {
  ImageSource source(kSeed + 10);
  int mismatches = 0;
  for (int i = 0; i < kOperationsPerTest && mismatches < 20; ++i) {
    const Extended80 a = source.Any();
    const Extended80 b = source.Coin() ? source.Partner(Operation::kAdd, a) : a;
    const volatile long double x = ToHardware(a);
    const volatile long double y = ToHardware(b);
    const bool expected = x < y;
    if (IsLess(a, b) != expected) {
      ++mismatches;
      ADD_FAILURE() << Describe(a) << " < " << Describe(b) << ": unit says " << expected;
    }
  }
}

// The oracle for the 6-byte store rounds with the unit instead of reading
// bits: ties away from zero on the 41st bit is "add half a unit of the 40th
// bit, then cut to 40 bits". With rounding toward zero in force, x + h is
// exact apart from a last bit that cannot reach the 40th, and adding and
// removing 2^(E+24) cuts a value of exponent E to 40 significant bits. The
// range is then checked on the rounded value.
Outcome HardwareStore(Extended80 x, long double* rounded) {
  const long double value = ToHardware(x);
  if (std::isnan(value) || std::isinf(value)) return Outcome::Fault(MathErrorKind::EOverflow);
  if (value == 0) {
    *rounded = 0;
    return {};
  }
  // Far outside the 6-byte range no rounding can matter (and cutting would overflow).
  if (std::fabs(value) >= std::ldexp(1.0L, 128)) return Outcome::Fault(MathErrorKind::EOverflow);
  if (std::fabs(value) < std::ldexp(1.0L, -130)) {
    *rounded = 0;
    return {};
  }
  const int savedRounding = std::fegetround();
  std::fesetround(FE_TOWARDZERO);
  const long double half = std::copysign(std::ldexp(1.0L, std::ilogb(value) - 40), value);
  const volatile long double up = value + half;
  const long double cut = std::copysign(std::ldexp(1.0L, std::ilogb(up) + 24), value);
  const volatile long double shifted = up + cut;
  const volatile long double result = shifted - cut;
  std::fesetround(savedRounding);
  const long double magnitude = std::fabs(result);
  if (magnitude >= std::ldexp(1.0L, 127)) return Outcome::Fault(MathErrorKind::EOverflow);
  *rounded = magnitude < std::ldexp(1.0L, -128) ? 0.0L : static_cast<long double>(result);
  return {};
}

// Canonical values only: the unit reads an unnormal as invalid, while the
// store takes it by its value.
Extended80 StoreOperand(ImageSource& source) {
  for (;;) {
    Extended80 x;
    switch (source.Below(4)) {
      case 0:  // the edges of the 6-byte range, and a half unit of its 40th bit
        x = source.WithExponent(Extended80::kExponentBias + (source.Coin() ? 126 : -129) +
                                source.Below(3) - 1);
        if (source.Coin()) {
          x.significand = (x.significand | 0xFFFF'FF80'0000'0000) ^ (source.Bits() & 0x01FF'FFFF);
        }
        break;
      case 1:  // exact halfway cases and their neighbours
        x = source.WithExponent(Extended80::kExponentBias - 140 + source.Below(280));
        x.significand = (x.significand & ~std::uint64_t{0xFF'FFFF}) | 0x80'0000 |
                        (source.Coin() ? 0 : source.Bits() & 0x7F'FFFF);
        break;
      case 2:
        x = source.WithExponent(Extended80::kExponentBias - 140 + source.Below(280));
        break;
      default:
        x = source.Any();
    }
    if (x.BiasedExponent() == 0 || (x.significand & Extended80::kIntegerBit) != 0) return x;
  }
}

TEST(HardwareStore, StoreReal48MatchesTheUnitsRounding) {
  ImageSource source(kSeed + 20);
  int mismatches = 0;
  for (int i = 0; i < kOperationsPerTest && mismatches < 20; ++i) {
    const Extended80 x = StoreOperand(source);
    long double rounded = 0;
    const Outcome expected = HardwareStore(x, &rounded);
    Outcome actual;
    Real48 stored;
    try {
      stored = StoreReal48(x);
    } catch (const EMathError& e) {
      actual = Outcome::Fault(e.Kind());
    }
    bool same = expected.faulted == actual.faulted && expected.kind == actual.kind;
    if (same && !expected.faulted) {
      same = LoadReal48(stored) == FromHardware(rounded) && (rounded != 0 || stored == Real48{});
    }
    if (!same) {
      ++mismatches;
      ADD_FAILURE() << "StoreReal48(" << Describe(x) << "): unit "
                    << (expected.faulted ? Describe(expected) : Describe(FromHardware(rounded)))
                    << ", software "
                    << (actual.faulted ? Describe(actual) : Describe(LoadReal48(stored)));
    }
  }
}

#else

TEST(HardwareArithmetic, NeedsThe80BitUnit) {
  GTEST_SKIP() << "long double is not the x87 80-bit format here";
}

#endif

}  // namespace
}  // namespace vorwiderstand
