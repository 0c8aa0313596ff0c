#include "core/number/extended80_round_pack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/number/math_error.h"
#include "tests/support/extended80_images.h"

namespace vorwiderstand {
namespace {

constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// The whole int32 range of exponents is taken, also where normalising moves
// the exponent further down by up to 127 places.
TEST(RoundPack, TakesAnyExponent) {
  struct Case {
    bool sign;
    std::int32_t exponent;
    std::uint64_t high;
    std::uint64_t low;
    Extended80 expected;
  };
  const Case cases[] = {
      {false, kLowest, kTop, 0, Bits(0x0000, 0)},
      {true, kLowest, 0, 1, Bits(0x8000, 0)},
      {false, kLowest + 5, 1, 0, Bits(0x0000, 0)},
      // 1 * 2^(e - 16383 - 63) with e = 16382 + 63: the largest exponent after a
      // shift of 63 places.
      {true, 0x7FFE + 63, 1, 0, Bits(0xFFFE, kTop)},
      // The smallest denormal, 2^-16445, from a value a shift of 127 places normalises.
      {false, 1 - 63 + 127, 0, 1, Bits(0x0000, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.exponent << ' ' << c.high << ' ' << c.low);
    EXPECT_EQ(detail::RoundPack(c.sign, c.exponent, c.high, c.low), c.expected);
  }
}

TEST(RoundPack, OverflowsAtTheHighEnd) {
  // 1 * 2^(e - 16383 - 63) normalises to exponent e - 63.
  for (const std::int32_t exponent : {0x7FFE + 64, kHighest}) {
    SCOPED_TRACE(exponent);
    EXPECT_THROW(detail::RoundPack(false, exponent, 1, 0), EMathError);
  }
}

}  // namespace
}  // namespace vorwiderstand
