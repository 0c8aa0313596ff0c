// Compares the software arithmetic with the processor's own 80-bit unit, bit
// for bit and fault for fault, over many operands drawn with a fixed seed.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "core/number/extended80.h"
#include "core/number/math_error.h"
#include "core/number/real48.h"
#include "tests/support/extended80_images.h"
#include "tests/support/outcome.h"
#include "tests/support/x87_oracle.h"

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

using testing_support::HardwareApply;
using testing_support::HardwareStore;
using testing_support::RaisedBy;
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
    const std::optional<Real48> expected = HardwareStore(ToHardware(x));
    std::optional<Real48> actual;
    const std::optional<MathErrorKind> fault = RaisedBy([&] { actual = StoreReal48(x); });
    if (expected ? actual != expected : fault != MathErrorKind::EOverflow) {
      ++mismatches;
      ADD_FAILURE() << "StoreReal48(" << Describe(x) << "): unit "
                    << (expected ? Describe(LoadReal48(*expected)) : "overflow") << ", software "
                    << (actual ? Describe(LoadReal48(*actual)) : "overflow");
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
