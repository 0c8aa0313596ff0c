/*
 * Checks the 80-bit arithmetic against exact bit images, so a wrong last bit or a wrong zero sign
 * counts as a failure. Three tables of operand pairs feed one parameterised test, which runs an
 * operation through Apply and compares the Outcome, either a value or a kind of math error.
 * Integer conversion and ordering have their own tables further down, because they return their
 * result directly. The named constants are shared by all the tables.
 */
#include "core/number/extended80.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/number/math_error.h"
#include "tests/support/outcome.h"

namespace vorwiderstand {
namespace {

using testing_support::Apply;
using testing_support::Operation;
using testing_support::Outcome;

// The first argument of Bits holds the sign in its top bit and the exponent, biased by 0x3FFF,
// below it; the second is the significand with its integer bit explicit. Ten is 0x4002, so 2^3,
// times 0xA000... read as 1.25.
constexpr Extended80 kOne = Bits(0x3FFF, 0x8000'0000'0000'0000);
constexpr Extended80 kTwo = Bits(0x4000, 0x8000'0000'0000'0000);
constexpr Extended80 kHalf = Bits(0x3FFE, 0x8000'0000'0000'0000);
constexpr Extended80 kThree = Bits(0x4000, 0xC000'0000'0000'0000);
constexpr Extended80 kTen = Bits(0x4002, 0xA000'0000'0000'0000);
constexpr Extended80 kPlusZero = Bits(0x0000, 0);
constexpr Extended80 kMinusZero = Bits(0x8000, 0);
constexpr Extended80 kInfinity = Bits(0x7FFF, 0x8000'0000'0000'0000);
constexpr Extended80 kMinusInfinity = Bits(0xFFFF, 0x8000'0000'0000'0000);
constexpr Extended80 kLargest = Bits(0x7FFE, 0xFFFF'FFFF'FFFF'FFFF);
constexpr Extended80 kSmallestNormal = Bits(0x0001, 0x8000'0000'0000'0000);
// Exponent field 0 scales like field 1 but without an integer bit, so this is 2^-16445, one unit
// of the denormal range.
constexpr Extended80 kSmallestDenormal = Bits(0x0000, 1);
// Bit 62 marks a NaN as quiet. The low bits 1 and 5 differ so that a result shows which of two NaN
// operands was passed on.
constexpr Extended80 kQuietNaN1 = Bits(0x7FFF, 0xC000'0000'0000'0001);
constexpr Extended80 kQuietNaN5 = Bits(0x7FFF, 0xC000'0000'0000'0005);
constexpr Extended80 kMinusQuietNaN5 = Bits(0xFFFF, 0xC000'0000'0000'0005);
// Bit 62 is clear and the fraction is not zero, which makes this signalling; with a zero fraction
// it would be infinity.
constexpr Extended80 kSignallingNaN = Bits(0x7FFF, 0x8000'0000'0000'0001);

// The name becomes part of the test name, so it must be unique within its table and hold only
// letters, digits or underscores.
struct ArithmeticCase {
  const char* name;
  Operation op;
  Extended80 a;
  Extended80 b;
  Outcome expected;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// ArithmeticCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const ArithmeticCase& c, std::ostream* out) {
  *out << Describe(c.a) << " op" << static_cast<int>(c.op) << " " << Describe(c.b);
}

Outcome Is(Extended80 x) {
  return Outcome::Value(x);
}
Outcome Raises(MathErrorKind kind) {
  return Outcome::Fault(kind);
}

class Arithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

// A fault is compared like a value, so a case also fails when a number arrives where an error was
// expected, or the other way round.
TEST_P(Arithmetic, GivesTheRoundedResultOrTheFault) {
  const ArithmeticCase& c = GetParam();
  EXPECT_EQ(Apply(c.op, c.a, c.b), c.expected);
}

constexpr auto kAdd = Operation::kAdd;
constexpr auto kSub = Operation::kSubtract;
constexpr auto kMul = Operation::kMultiply;
constexpr auto kDiv = Operation::kDivide;
constexpr auto kInvalid = MathErrorKind::EInvalidOp;
constexpr auto kZeroDivide = MathErrorKind::EZeroDivide;
constexpr auto kOverflow = MathErrorKind::EOverflow;

// The last place of 1 is worth 2^-63, and exponent 0x3FBF is 64 below 0x3FFF, so that operand is
// exactly half a unit. Below 1 the spacing halves to 2^-64: subtracting 2^-64 is therefore exact,
// while subtracting 2^-65 is a tie that returns to the even 1. In the product case (1 + 2^-32)^2
// is 1 + 2^-31 + 2^-64, again a tie, and the last term is dropped.
const ArithmeticCase kRoundingCases[] = {
    // Half a unit in the last place: ties go to the even neighbour.
    {"TieToEvenStaysDown", kAdd, kOne, Bits(0x3FBF, 0x8000'0000'0000'0000), Is(kOne)},
    {"TieToEvenGoesUp", kAdd, Bits(0x3FFF, 0x8000'0000'0000'0001),
     Bits(0x3FBF, 0x8000'0000'0000'0000), Is(Bits(0x3FFF, 0x8000'0000'0000'0002))},
    {"AboveHalfGoesUp", kAdd, kOne, Bits(0x3FBF, 0x8000'0000'0000'0001),
     Is(Bits(0x3FFF, 0x8000'0000'0000'0001))},
    {"BorrowThenTieRoundsBackToOne", kSub, kOne, Bits(0x3FBE, 0x8000'0000'0000'0000), Is(kOne)},
    {"BorrowExact", kSub, kOne, Bits(0x3FBF, 0x8000'0000'0000'0000),
     Is(Bits(0x3FFE, 0xFFFF'FFFF'FFFF'FFFF))},
    {"OneThird", kDiv, kOne, kThree, Is(Bits(0x3FFD, 0xAAAA'AAAA'AAAA'AAAB))},
    {"TwoThirds", kDiv, kTwo, kThree, Is(Bits(0x3FFE, 0xAAAA'AAAA'AAAA'AAAB))},
    {"OneTenth", kDiv, kOne, kTen, Is(Bits(0x3FFB, 0xCCCC'CCCC'CCCC'CCCD))},
    {"TenTimesOneTenthIsOne", kMul, kTen, Bits(0x3FFB, 0xCCCC'CCCC'CCCC'CCCD), Is(kOne)},
    {"ProductTieToEven", kMul, Bits(0x3FFF, 0x8000'0000'8000'0000),
     Bits(0x3FFF, 0x8000'0000'8000'0000), Is(Bits(0x3FFF, 0x8000'0001'0000'0000))},
};

// The largest value has an odd significand, so adding half its last place (exponent 0x7FBE, 64
// below 0x7FFE) rounds up out of range, while an addend just under half leaves it unchanged. At
// the low end results lose bits instead of faulting: 3 denormal units halved are 1.5, which ties
// to 2, and half of one unit ties to zero with the sign kept. An integer bit set under exponent
// field 0 is read as exponent 1.
const ArithmeticCase kRangeCases[] = {
    {"HalfTheSmallestNormalIsDenormal", kMul, kSmallestNormal, kHalf,
     Is(Bits(0x0000, 0x4000'0000'0000'0000))},
    {"HalfTheSmallestDenormalTiesToZero", kMul, kSmallestDenormal, kHalf, Is(kPlusZero)},
    {"NegativeUnderflowKeepsSign", kDiv, Negate(kSmallestDenormal), kThree, Is(kMinusZero)},
    {"DenormalTieToEven", kMul, Bits(0x0000, 3), kHalf, Is(Bits(0x0000, 2))},
    {"DenormalsCarryIntoNormal", kAdd, Bits(0x0000, 0x7FFF'FFFF'FFFF'FFFF), kSmallestDenormal,
     Is(kSmallestNormal)},
    {"DenormalOperandScaledUp", kMul, kSmallestDenormal, Bits(0x403F, 0x8000'0000'0000'0000),
     Is(Bits(0x0002, 0x8000'0000'0000'0000))},
    {"PseudoDenormalReadAsDenormal", kAdd, Bits(0x0000, 0x8000'0000'0000'0003), kPlusZero,
     Is(Bits(0x0001, 0x8000'0000'0000'0003))},
    {"LargestTimesTwoOverflows", kMul, kLargest, kTwo, Raises(kOverflow)},
    {"RoundingUpPastLargestOverflows", kAdd, kLargest, Bits(0x7FBE, 0x8000'0000'0000'0000),
     Raises(kOverflow)},
    {"NegativeOverflow", kSub, Negate(kLargest), Bits(0x7FBE, 0x8000'0000'0000'0000),
     Raises(kOverflow)},
    {"BelowHalfStaysAtLargest", kAdd, kLargest, Bits(0x7FBD, 0xFFFF'FFFF'FFFF'FFFF), Is(kLargest)},
    {"QuotientOverflows", kDiv, kLargest, kHalf, Raises(kOverflow)},
};

// Invalid encodings and signalling NaNs fault even beside a quiet NaN, and a quiet NaN comes
// before the infinity and zero rules, so zero times NaN does not raise. Between two quiet NaNs the
// larger significand wins, and equal ones give the positive sign in either order. A NaN being
// subtracted keeps its sign, so subtraction can't simply flip the right operand first. Infinity
// over zero is a signed infinity, not a zero divide.
const ArithmeticCase kSpecialCases[] = {
    {"ZeroPlusMinusZero", kAdd, kPlusZero, kMinusZero, Is(kPlusZero)},
    {"MinusZeroPlusMinusZero", kAdd, kMinusZero, kMinusZero, Is(kMinusZero)},
    {"MinusZeroMinusZero", kSub, kMinusZero, kPlusZero, Is(kMinusZero)},
    {"ExactCancellationIsPlusZero", kSub, Negate(kTen), Negate(kTen), Is(kPlusZero)},
    {"NegativeTimesZero", kMul, Negate(kOne), kPlusZero, Is(kMinusZero)},
    {"ZeroOverNegative", kDiv, kPlusZero, Negate(kThree), Is(kMinusZero)},
    {"InfinityMinusInfinity", kSub, kInfinity, kInfinity, Raises(kInvalid)},
    {"InfinityPlusMinusInfinity", kAdd, kInfinity, kMinusInfinity, Raises(kInvalid)},
    {"InfinityPlusInfinity", kAdd, kInfinity, kInfinity, Is(kInfinity)},
    {"ZeroTimesInfinity", kMul, kPlusZero, kMinusInfinity, Raises(kInvalid)},
    {"ZeroOverZero", kDiv, kMinusZero, kPlusZero, Raises(kInvalid)},
    {"InfinityOverInfinity", kDiv, kInfinity, kMinusInfinity, Raises(kInvalid)},
    {"OneOverZero", kDiv, kOne, kPlusZero, Raises(kZeroDivide)},
    {"DenormalOverMinusZero", kDiv, kSmallestDenormal, kMinusZero, Raises(kZeroDivide)},
    {"InfinityOverZeroIsInfinity", kDiv, kInfinity, kMinusZero, Is(kMinusInfinity)},
    {"OneOverInfinity", kDiv, kOne, kMinusInfinity, Is(kMinusZero)},
    {"SignallingNaN", kAdd, kOne, kSignallingNaN, Raises(kInvalid)},
    {"SignallingBeatsQuietNaN", kMul, kQuietNaN1, kSignallingNaN, Raises(kInvalid)},
    {"Unnormal", kMul, Bits(0x3FFF, 0x4000'0000'0000'0000), kOne, Raises(kInvalid)},
    {"PseudoInfinity", kAdd, Bits(0x7FFF, 0), kOne, Raises(kInvalid)},
    {"PseudoNaN", kDiv, kQuietNaN1, Bits(0x7FFF, 0x4000'0000'0000'0001), Raises(kInvalid)},
    {"QuietNaNPassesThrough", kAdd, kQuietNaN1, kOne, Is(kQuietNaN1)},
    {"QuietNaNTimesZeroIsQuiet", kMul, kPlusZero, kQuietNaN1, Is(kQuietNaN1)},
    {"QuietNaNMinusInfinity", kSub, kQuietNaN1, kInfinity, Is(kQuietNaN1)},
    {"SubtrahendNaNKeepsItsSign", kSub, kOne, kMinusQuietNaN5, Is(kMinusQuietNaN5)},
    {"LargerSignificandWins", kMul, kQuietNaN1, kMinusQuietNaN5, Is(kMinusQuietNaN5)},
    {"EqualSignificandsGivePositive", kDiv, kMinusQuietNaN5, kQuietNaN5, Is(kQuietNaN5)},
    {"EqualSignificandsEitherOrder", kSub, kQuietNaN5, kMinusQuietNaN5, Is(kQuietNaN5)},
};

std::string CaseName(const ::testing::TestParamInfo<ArithmeticCase>& info) {
  return info.param.name;
}

// The prefixes keep the three tables apart, giving names such as
// Rounding/Arithmetic.GivesTheRoundedResultOrTheFault/OneThird, which can be picked with a test
// filter.
INSTANTIATE_TEST_SUITE_P(Rounding, Arithmetic, ::testing::ValuesIn(kRoundingCases), CaseName);
INSTANTIATE_TEST_SUITE_P(RangeEdges, Arithmetic, ::testing::ValuesIn(kRangeCases), CaseName);
INSTANTIATE_TEST_SUITE_P(SpecialOperands, Arithmetic, ::testing::ValuesIn(kSpecialCases), CaseName);

// A 64-bit significand holds any 32-bit integer without rounding. The maximum, 2^31 - 1, is 31 one
// bits moved to the top, with exponent 0x3FFF + 30 = 0x401D. The minimum is the edge case for the
// sign, as its magnitude 2^31 does not fit in int32.
TEST(FromInt32, IsExact) {
  const struct {
    std::int32_t n;
    Extended80 expected;
  } cases[] = {
      {0, kPlusZero},
      {1, kOne},
      {-3, Negate(kThree)},
      {10, kTen},
      {std::numeric_limits<std::int32_t>::max(), Bits(0x401D, 0xFFFF'FFFE'0000'0000)},
      {std::numeric_limits<std::int32_t>::min(), Bits(0xC01E, 0x8000'0000'0000'0000)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(FromInt32(c.n), c.expected);
  }
}

// Unordered operands give false in both directions and raise nothing, even for a signalling NaN,
// so a false result doesn't mean that a >= b. The two zeros are equal although their images
// differ, which rules out comparing raw bits.
TEST(IsLess, OrdersByValue) {
  const struct {
    Extended80 a;
    Extended80 b;
    bool less;
  } cases[] = {
      {Negate(kOne), kOne, true},
      {kOne, Negate(kOne), false},
      {Negate(kTen), Negate(kThree), true},
      {kMinusZero, kPlusZero, false},
      {kPlusZero, kMinusZero, false},
      {kMinusZero, kSmallestDenormal, true},
      {kSmallestDenormal, kSmallestNormal, true},
      {kLargest, kInfinity, true},
      {kMinusInfinity, Negate(kLargest), true},
      {kOne, kOne, false},
      // A pseudo-denormal equals the normal number with the same significand.
      {Bits(0x0000, 0x8000'0000'0000'0003), Bits(0x0001, 0x8000'0000'0000'0003), false},
      {Bits(0x0001, 0x8000'0000'0000'0003), Bits(0x0000, 0x8000'0000'0000'0003), false},
      {kQuietNaN1, kOne, false},
      {kOne, kQuietNaN1, false},
      {kMinusInfinity, kSignallingNaN, false},
      {Bits(0x3FFF, 0x4000'0000'0000'0000), kTen, false},  // unnormal: unordered
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.a) + " < " + Describe(c.b));
    EXPECT_EQ(IsLess(c.a, c.b), c.less);
  }
}

}  // namespace
}  // namespace vorwiderstand
