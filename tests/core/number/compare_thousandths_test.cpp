/*
 * Checks a three-way comparison of an Extended80 with a whole number of thousandths, using bit
 * images so that no decimal parsing blurs the operands. Rows sit on a tie or one thousandth beside
 * it, then move to the ends of the range.
 */
#include "core/number/compare_thousandths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace vorwiderstand {
namespace {

// Byte images written out by hand; the exact values they hold are in the comments.
TEST(CompareWithThousandths, ComparesExactValues) {
  struct Case {
    const char* what;
    Extended80 x;
    std::uint64_t thousandths;
    // Must match exactly, so -1, 0 or 1 and not just the sign.
    int expected;
  };
  constexpr Extended80 kOneAndAHalf = Extended80::FromBits(0x3FFF, 0xC000'0000'0000'0000);
  // Exponent 0x4008 - 0x3FFF = 9 and significand 0xFA/0x80 = 1.953125, so 1.953125 * 512 = 1000.
  constexpr Extended80 kThousand = Extended80::FromBits(0x4008, 0xFA00'0000'0000'0000);
  // 0.1 rounded to 64 bits: 0xCCCC...CCCD * 2^-67 lies 2^-67 * 0.2 above 1/10.
  constexpr Extended80 kNearestTenth = Extended80::FromBits(0x3FFB, 0xCCCC'CCCC'CCCC'CCCD);
  constexpr Extended80 kSmallestDenormal = Extended80::FromBits(0x0000, 1);
  constexpr Extended80 kTwoTo100 = Extended80::FromBits(0x3FFF + 100, 0x8000'0000'0000'0000);
  // As thousandths this is about 1.8e16, far below 2^100, whose own count of thousandths would not
  // fit in 64 bits.
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  const Case cases[] = {
      {"1.5 = 1500/1000", kOneAndAHalf, 1500, 0},
      {"1.5 > 1499/1000", kOneAndAHalf, 1499, 1},
      {"1.5 < 1501/1000", kOneAndAHalf, 1501, -1},
      {"1000 = 1000000/1000", kThousand, 1'000'000, 0},
      {"1000 > 999999/1000", kThousand, 999'999, 1},
      {"binary 0.1 lies above 1/10", kNearestTenth, 100, 1},
      {"binary 0.1 lies below 101/1000", kNearestTenth, 101, -1},
      {"anything positive is above 0", kSmallestDenormal, 0, 1},
      {"the smallest denormal is below 1/1000", kSmallestDenormal, 1, -1},
      {"1.5 is below the largest right side", kOneAndAHalf, kMax, -1},
      {"2^100 is above the largest right side", kTwoTo100, kMax, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareWithThousandths(c.x, c.thousandths), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace vorwiderstand
