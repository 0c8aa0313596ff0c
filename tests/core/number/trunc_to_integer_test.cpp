/*
 * Checks that TruncToInteger cuts an Extended80 toward zero to a 32-bit integer and raises
 * EInvalidOp for operands it cannot convert. Operands come from the calculator's own arithmetic
 * or, for special encodings, from bit patterns.
 */
#include "core/number/trunc_to_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/number/extended80.h"
#include "core/number/math_error.h"
#include "tests/support/extended80_images.h"
#include "tests/support/outcome.h"

namespace vorwiderstand {
namespace {

// n + tenths/10, rounded as the calculator computes it.
Extended80 Decimal(std::int32_t n, std::int32_t tenths) {
  // The tenths carry their own sign: Decimal(-2, -9) is -2.9, while Decimal(-2, 9) would be -1.1.
  return Add(FromInt32(n), Divide(FromInt32(tenths), FromInt32(10)));
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(TruncToInteger, RoundsTowardZero) {
  // The fraction is dropped before the range counts, so 2147483647.9 still gives kMax and
  // -2147483648.9 gives kMin.
  const struct {
    Extended80 x;
    std::int32_t expected;
  } cases[] = {
      {Decimal(2, 9), 2},       {Decimal(-2, -9), -2},
      {Decimal(0, 5), 0},       {Decimal(0, -5), 0},
      {Decimal(kMax, 9), kMax}, {Decimal(kMin, -9), kMin},
      {FromInt32(kMax), kMax},  {FromInt32(kMin), kMin},
      {Bits(0x8000, 0), 0},     {Bits(0x0000, 0x0000'0000'0000'0001), 0},  // denormal
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.x));
    EXPECT_EQ(TruncToInteger(c.x), c.expected);
  }
}

TEST(TruncToInteger, OutsideThe32BitRangeIsInvalid) {
  // The first two rows are the nearest integers outside the range on either side. The unnormal has
  // the value 0.5 and is refused for its encoding, whereas the denormal in the test above gives 0.
  const Extended80 cases[] = {
      Bits(0x401E, 0x8000'0000'0000'0000),  // 2147483648
      Bits(0xC01E, 0x8000'0001'0000'0000),  // -2147483649
      Add(FromInt32(kMin), FromInt32(-1)), Multiply(FromInt32(100000), FromInt32(100000)),  // 1e10
      Bits(0x7FFF, 0x8000'0000'0000'0000),  // infinity
      Bits(0xFFFF, 0xC000'0000'0000'0000),  // NaN
      Bits(0x3FFF, 0x4000'0000'0000'0000),  // unnormal
  };
  for (const Extended80& x : cases) {
    SCOPED_TRACE(Describe(x));
    EXPECT_EQ(testing_support::RaisedBy([&] { TruncToInteger(x); }), MathErrorKind::EInvalidOp);
  }
}

}  // namespace
}  // namespace vorwiderstand
