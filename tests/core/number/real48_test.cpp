/*
 * Checks the conversions between the six-byte Real48 and Extended80 in both directions, with the
 * expected results written as bit patterns. One table goes through LoadReal48; a second, run as a
 * parameterized suite, goes through StoreReal48 and expects either six bytes or a raised
 * EOverflow. The last test chains the two and wants the original bytes back. Stored bytes are
 * compared as Hex text, which keeps a mismatch readable in the failure message.
 */
#include "core/number/real48.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/number/math_error.h"
#include "tests/support/extended80_images.h"
#include "tests/support/outcome.h"

namespace vorwiderstand {
namespace {

// Bytes in storage order: b0 is the exponent, b5 holds the sign in its top bit and the highest
// fraction bits below it. For 9.0, b0 = 0x84 is three above the 0x81 of 1.0, and b5 = 0x10 adds
// 1/8, so 1.125 * 8 = 9.
constexpr Real48 R(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3,
                   std::uint8_t b4, std::uint8_t b5) {
  return Real48{{b0, b1, b2, b3, b4, b5}};
}

std::string Hex(const Real48& r) {
  // Six pairs of digits, five blanks and the terminator need 18 characters.
  char text[24];
  std::snprintf(text, sizeof text, "%02X %02X %02X %02X %02X %02X", r.bytes[0], r.bytes[1],
                r.bytes[2], r.bytes[3], r.bytes[4], r.bytes[5]);
  return text;
}

TEST(LoadReal48, GivesTheExactValue) {
  // The exponent byte and the Extended80 exponent differ by 0x3F7E: 0x81 becomes 0x3FFF, 0xFF
  // becomes 0x407D. The leading one is implied in the six bytes and explicit in the significand,
  // whose low 24 bits stay zero, so no load has to round.
  const struct {
    Real48 stored;
    Extended80 expected;
  } cases[] = {
      {R(0x81, 0, 0, 0, 0, 0), Bits(0x3FFF, 0x8000'0000'0000'0000)},                 // 1.0
      {R(0x81, 0, 0, 0, 0, 0x80), Bits(0xBFFF, 0x8000'0000'0000'0000)},              // -1.0
      {R(0x84, 0, 0, 0, 0, 0x10), Bits(0x4002, 0x9000'0000'0000'0000)},              // 9.0
      {R(0x85, 0, 0, 0, 0, 0x20), Bits(0x4003, 0xA000'0000'0000'0000)},              // 20.0
      {R(0x81, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C), Bits(0x3FFF, 0xCCCC'CCCC'CD00'0000)},  // ~1.6
      {R(0x01, 0, 0, 0, 0, 0), Bits(0x3F7F, 0x8000'0000'0000'0000)},                 // 2^-128
      {R(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F), Bits(0x407D, 0xFFFF'FFFF'FF00'0000)},  // largest
      {R(0x81, 0x01, 0, 0, 0, 0), Bits(0x3FFF, 0x8000'0000'0100'0000)},              // lowest bit
      // Exponent byte 0 is +0 whatever the other bytes hold.
      {R(0x00, 0x12, 0x34, 0x56, 0x78, 0x9A), Bits(0x0000, 0)},
      {R(0x00, 0, 0, 0, 0, 0x80), Bits(0x0000, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Hex(c.stored));
    EXPECT_EQ(LoadReal48(c.stored), c.expected);
  }
}

struct StoreCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  Extended80 value;
  bool overflows;
  Real48 expected;
};

class StoreReal48Cases : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoreReal48Cases, RoundsOnThe41stBitOrOverflows) {
  const StoreCase& c = GetParam();
  // On overflow the raised kind is the whole result; `expected` is not read.
  if (c.overflows) {
    EXPECT_EQ(testing_support::RaisedBy([&] { StoreReal48(c.value); }), MathErrorKind::EOverflow);
  } else {
    EXPECT_EQ(Hex(StoreReal48(c.value)), Hex(c.expected));
  }
}

// As an expected result this is zero without a sign, also for negative operands. The overflow rows
// use it just to fill the field.
constexpr Real48 kZeroBytes{};

// The 40 bits kept end above the low 24 of the significand, so half a unit is 0x80'0000. Rounding
// can carry out of the top: forty ones plus a tie become 0x8000'0000'0000'0000 with the exponent
// one higher. That lifts 0x81 to 0x82, takes 0xFF out of range and turns a value just under 2^-128
// into the smallest number, so the range is decided by the rounded value.
const StoreCase kStoreCases[] = {
    {"One", Bits(0x3FFF, 0x8000'0000'0000'0000), false, R(0x81, 0, 0, 0, 0, 0)},
    {"TieRoundsAwayFromZero", Bits(0x3FFF, 0x8000'0000'0080'0000), false,
     R(0x81, 0x01, 0, 0, 0, 0)},
    {"NegativeTieRoundsAwayFromZero", Bits(0xBFFF, 0x8000'0000'0080'0000), false,
     R(0x81, 0x01, 0, 0, 0, 0x80)},
    {"BelowTieRoundsDown", Bits(0x3FFF, 0x8000'0000'007F'FFFF), false, R(0x81, 0, 0, 0, 0, 0)},
    {"AboveTieRoundsUp", Bits(0x3FFF, 0x8000'0001'00FF'FFFF), false, R(0x81, 0x01, 0x01, 0, 0, 0)},
    {"NearestOnePointSix", Bits(0x3FFF, 0xCCCC'CCCC'CCCC'CCCD), false,
     R(0x81, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C)},
    {"CarryRaisesExponent", Bits(0x3FFF, 0xFFFF'FFFF'FF80'0000), false, R(0x82, 0, 0, 0, 0, 0)},
    {"Largest", Bits(0x407D, 0xFFFF'FFFF'FF00'0000), false, R(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F)},
    {"JustBelowRoundingToTwoTo127", Bits(0x407D, 0xFFFF'FFFF'FF7F'FFFF), false,
     R(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F)},
    {"RoundsToTwoTo127", Bits(0x407D, 0xFFFF'FFFF'FF80'0000), true, kZeroBytes},
    {"TwoTo127", Bits(0x407E, 0x8000'0000'0000'0000), true, kZeroBytes},
    {"NegativeTwoTo127", Bits(0xC07E, 0x8000'0000'0000'0000), true, kZeroBytes},
    {"Infinity", Bits(0x7FFF, 0x8000'0000'0000'0000), true, kZeroBytes},
    {"QuietNaN", Bits(0xFFFF, 0xC000'0000'0000'0000), true, kZeroBytes},
    {"Smallest", Bits(0x3F7F, 0x8000'0000'0000'0000), false, R(0x01, 0, 0, 0, 0, 0)},
    {"RoundsUpToSmallest", Bits(0x3F7E, 0xFFFF'FFFF'FF80'0000), false, R(0x01, 0, 0, 0, 0, 0)},
    {"JustBelowSmallestIsZero", Bits(0x3F7E, 0xFFFF'FFFF'FF7F'FFFF), false, kZeroBytes},
    {"NegativeTinyIsPlainZero", Bits(0xBF7A, 0x8B61'313B'BABC'E2C6), false, kZeroBytes},  // -1e-40
    {"MinusZero", Bits(0x8000, 0), false, kZeroBytes},
    {"Denormal", Bits(0x0000, 0x4000'0000'0000'0000), false, kZeroBytes},
    // An unnormal is taken by its value (here 0.5).
    {"UnnormalByValue", Bits(0x3FFF, 0x4000'0000'0000'0000), false, R(0x80, 0, 0, 0, 0, 0)},
};

// Names each instance after its row, where the default would be the row's index.
std::string StoreCaseName(const ::testing::TestParamInfo<StoreCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Values, StoreReal48Cases, ::testing::ValuesIn(kStoreCases), StoreCaseName);

TEST(Real48, LoadThenStoreGivesTheSameBytes) {
  // An image with exponent byte 0 could not join this list unless its other bytes were zero too:
  // it loads as +0, which keeps nothing of them.
  const Real48 images[] = {R(0x81, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C), R(0x01, 0, 0, 0, 0, 0x80),
                           R(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF), R(0x7F, 1, 2, 3, 4, 5)};
  for (const Real48& r : images) {
    SCOPED_TRACE(Hex(r));
    EXPECT_EQ(Hex(StoreReal48(LoadReal48(r))), Hex(r));
  }
}

}  // namespace
}  // namespace vorwiderstand
