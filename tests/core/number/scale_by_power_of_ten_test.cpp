/*
 * Checks the scaling of an Extended80 by 10^n against exact bit patterns, so that a rounding made
 * at a different step shows up as well as a wrong value. The tables cover exponents that are
 * worked through in steps and those from 5120 up or -5120 down, where the operand has no
 * influence. The other tests cover n = 0 and the errors raised by a signalling NaN and by
 * overflow.
 */
#include "core/number/scale_by_power_of_ten.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/number/math_error.h"
#include "tests/support/extended80_images.h"
#include "tests/support/outcome.h"

namespace vorwiderstand {
namespace {

constexpr Extended80 kOne = Bits(0x3FFF, 0x8000000000000000);
constexpr Extended80 kMinusOne = Bits(0xBFFF, 0x8000000000000000);
constexpr Extended80 kInfinity = Bits(0x7FFF, 0x8000000000000000);
// Bit 62 is clear and a lower fraction bit is set, which makes the NaN signalling. Arithmetic on
// it raises EInvalidOp, so it reveals whether a call computed with its operand.
constexpr Extended80 kSignallingNaN = Bits(0x7FFF, 0xA000000000000000);

struct Case {
  Extended80 x;
  std::int32_t n;
  Extended80 expected;
};

TEST(ScaleByPowerOfTen, RoundsOncePerStep) {
  const Case cases[] = {
      {Bits(0x4003, 0x8000000000000000), -1, Bits(0x3FFF, 0xCCCCCCCCCCCCCCCD)},  // 16 -> 1.6
      {kOne, 27, Bits(0x4058, 0xCECB8F27F4200F3A)},                              // exact
      {kOne, 28, Bits(0x405C, 0x813F3978F8940984)},
      {kOne, 33, Bits(0x406C, 0xC5371912364CE306)},   // 10 * 10^32
      {kOne, 545, Bits(0x4711, 0xAEF3996593F8DAB4)},  // 10 * 10^32 * 10^512
      {kOne, -545, Bits(0x38EC, 0xBB4C2CD1D1FFA9EB)},
      {kMinusOne, 4932, Bits(0xFFFE, 0xD72CB2A95C7EF6CD)},
      {kOne, -4937, Bits(0x0000, 0x000018F352842F3C)},  // underflows quietly to a denormal
      {kOne, -5119, Bits(0x0000, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("n = " + std::to_string(c.n));
    EXPECT_EQ(Describe(ScaleByPowerOfTen(c.x, c.n)), Describe(c.expected));
  }
}

TEST(ScaleByPowerOfTen, FromPlusOrMinus5120TheOperandDoesNotMatter) {
  // Not even the sign or a zero counts: -1 and both zeros give plain +infinity at 5120, and minus
  // infinity gives +0 at -5120.
  const Case cases[] = {
      {Bits(0x0000, 0), 5120, kInfinity},
      {Bits(0x8000, 0), 5120, kInfinity},
      {kMinusOne, 2'000'000'000, kInfinity},
      {kSignallingNaN, 5120, kInfinity},
      {kMinusOne, -5120, Bits(0x0000, 0)},
      {Bits(0xFFFF, 0x8000000000000000), -5120, Bits(0x0000, 0)},
      {kSignallingNaN, INT32_MIN, Bits(0x0000, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("n = " + std::to_string(c.n));
    EXPECT_EQ(Describe(ScaleByPowerOfTen(c.x, c.n)), Describe(c.expected));
  }
}

// n = 0 leaves x alone; any other n runs the unit step, even a factor 10^0.
TEST(ScaleByPowerOfTen, ZeroLeavesTheOperandUntouched) {
  EXPECT_EQ(Describe(ScaleByPowerOfTen(kSignallingNaN, 0)), Describe(kSignallingNaN));
  // Multiples of 32 leave nothing for the unit step, so its factor is 1. The NaN must still raise
  // there.
  for (std::int32_t n : {32, -32, 512, -1024}) {
    SCOPED_TRACE("n = " + std::to_string(n));
    EXPECT_EQ(testing_support::RaisedBy([&] { ScaleByPowerOfTen(kSignallingNaN, n); }),
              MathErrorKind::EInvalidOp);
  }
}

TEST(ScaleByPowerOfTen, OverflowingStepRaises) {
  // Both exponents lie below 5120, so the steps are carried out and overflow raises instead of
  // returning infinity. 10^4933 is the first power of ten above the largest finite value, about
  // 1.19 * 10^4932.
  for (std::int32_t n : {5119, 4933}) {
    SCOPED_TRACE("n = " + std::to_string(n));
    EXPECT_EQ(testing_support::RaisedBy([&] { ScaleByPowerOfTen(kOne, n); }),
              MathErrorKind::EOverflow);
  }
}

}  // namespace
}  // namespace vorwiderstand
