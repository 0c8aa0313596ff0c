/*
 * Checks Exp, Log, ExpMinusOne and LogOnePlus against MPFR references computed at 256 bits. A
 * double becomes an Extended80 through Decimal, or an image is built from its bits;
 * ExpectWithinBound then calls the function, and UlpError measures the result against the MPFR
 * value for that same argument, so rounding while the argument was made does not count as an
 * error. Exact points and faults are compared directly. The random sweep also carries the largest
 * error per function from call to call and prints it at the end.
 */
#include "core/number/extended80_exp_log.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>

#include "core/number/math_error.h"
#include "tests/support/outcome.h"

namespace vorwiderstand {
namespace {

// The bound the header promises, in units in the last place of the result.
constexpr double kBoundUlps = 2.0;

// Exact value of a finite Extended80 in an MPFR number of 64 bits.
void SetExact(mpfr_t out, Extended80 x) {
  mpfr_set_uj(out, x.significand, MPFR_RNDN);
  // Biased exponent 0 has the scale of exponent 1, and the 63 is there because the significand is
  // read as an integer. For 1.0 the significand is 2^63 and the exponent is 16383 - 16383 - 63 =
  // -63, which gives 1.
  const long exponent =
      (x.BiasedExponent() == 0 ? 1 : x.BiasedExponent()) - Extended80::kExponentBias - 63;
  mpfr_mul_2si(out, out, exponent, MPFR_RNDN);
  if (x.Sign()) mpfr_neg(out, out, MPFR_RNDN);
}

using MpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// |computed - exact| in units of the computed value's last place (the
// denormal spacing below the normal range).
double UlpError(Extended80 computed, Extended80 argument, MpfrFunction exact) {
  mpfr_t x, reference, value, difference;
  // The variadic list ends at a null mpfr_ptr, here and in mpfr_clears. At 256 bits a 64-bit
  // significand loads without rounding, and the reference's own error is negligible beside one
  // ulp.
  mpfr_inits2(256, x, reference, value, difference, static_cast<mpfr_ptr>(nullptr));
  SetExact(x, argument);
  exact(reference, x, MPFR_RNDN);
  SetExact(value, computed);
  mpfr_sub(difference, value, reference, MPFR_RNDN);
  mpfr_abs(difference, difference, MPFR_RNDN);
  const int biased = computed.BiasedExponent() == 0 ? 1 : computed.BiasedExponent();
  // Dividing by the weight of the computed value's last bit turns the difference into ulps. For a
  // result of 1.0 that weight is 2^-63, so a difference of 2^-64 counts as 0.5.
  mpfr_mul_2si(difference, difference, -(biased - Extended80::kExponentBias - 63), MPFR_RNDN);
  const double ulps = mpfr_get_d(difference, MPFR_RNDN);
  mpfr_clears(x, reference, value, difference, static_cast<mpfr_ptr>(nullptr));
  return ulps;
}

// Ties a function under test to the MPFR function that serves as its reference; the name appears
// in failure messages.
struct Function {
  const char* name;
  Extended80 (*ours)(Extended80);
  MpfrFunction exact;
};
const Function kExp{"Exp", Exp, mpfr_exp};
const Function kLog{"Log", Log, mpfr_log};
const Function kExpMinusOne{"ExpMinusOne", ExpMinusOne, mpfr_expm1};
const Function kLogOnePlus{"LogOnePlus", LogOnePlus, mpfr_log1p};

std::string Image(Extended80 x) {
  char text[40];
  std::snprintf(text, sizeof text, "%04X:%016llX", x.signExponent,
                static_cast<unsigned long long>(x.significand));
  return text;
}

void ExpectWithinBound(const Function& f, Extended80 x, double* worst = nullptr) {
  const Extended80 y = f.ours(x);
  const double ulps = UlpError(y, x, f.exact);
  // Recorded before the check, so an error above the bound also shows in the printed maximum.
  if (worst != nullptr && ulps > *worst) *worst = ulps;
  EXPECT_LE(ulps, kBoundUlps) << f.name << "(" << Image(x) << ") = " << Image(y);
}

Extended80 Decimal(double value) {
  // Test inputs only: doubles convert exactly into the wider format.
  mpfr_t m;
  mpfr_init2(m, 64);
  mpfr_set_d(m, value, MPFR_RNDN);
  mpfr_exp_t e = 0;
  // Read before mpfr_abs discards the sign; Pack takes sign and magnitude separately.
  const double sign = mpfr_sgn(m);
  mpfr_abs(m, m, MPFR_RNDN);
  // Zero has no leading bit to normalise, so it leaves before the split into fraction and
  // exponent.
  if (mpfr_zero_p(m)) {
    mpfr_clear(m);
    return sign < 0 ? Negate(kExtendedZero) : kExtendedZero;
  }
  mpfr_frexp(&e, m, m, MPFR_RNDN);  // m in [0.5, 1)
  // A double has at most 53 significant bits, so m * 2^64 is an integer in [2^63, 2^64) with its
  // top bit set. For 10, m is 0.625 and e is 4: the significand is 0xA000000000000000 and the
  // biased exponent 4 - 1 + 16383 = 16386.
  mpfr_mul_2si(m, m, 64, MPFR_RNDN);
  const std::uint64_t significand = mpfr_get_uj(m, MPFR_RNDN);
  mpfr_clear(m);
  return Extended80::Pack(sign < 0, static_cast<int>(e) - 1 + Extended80::kExponentBias,
                          significand);
}

// Infinities cannot go through UlpError, because SetExact reads an image as a finite number.
TEST(ExpLog, ExactPointsAreExact) {
  EXPECT_EQ(Exp(kExtendedZero), kExtendedOne);
  EXPECT_EQ(Exp(Negate(kExtendedZero)), kExtendedOne);
  EXPECT_EQ(Log(kExtendedOne), kExtendedZero);
  EXPECT_EQ(ExpMinusOne(Negate(kExtendedZero)), Negate(kExtendedZero));
  EXPECT_EQ(LogOnePlus(kExtendedZero), kExtendedZero);
  EXPECT_EQ(Exp(kExtendedInfinity), kExtendedInfinity);
  EXPECT_EQ(Exp(Negate(kExtendedInfinity)), kExtendedZero);
  EXPECT_EQ(ExpMinusOne(Negate(kExtendedInfinity)), Negate(kExtendedOne));
  EXPECT_EQ(Log(kExtendedInfinity), kExtendedInfinity);
}

// Hand-picked arguments where such functions go wrong: the ends of the
// reduction intervals, where the plain forms cancel, the edges of the format.
TEST(ExpLog, TableAgreesWithMpfr) {
  // The format ends at 2^16384, and 16384 * ln 2 is about 11356.52, so exp(11356.5) is still
  // finite. At the low end exp(-11398) is near 2^-16443.8, about two units of the smallest
  // denormal, 2^-16445.
  const double expArguments[] = {1,
                                 -1,
                                 0.5,
                                 1e-30,
                                 -1e-30,
                                 0.34657359027997264,
                                 -0.34657359027997264,
                                 0.6931471805599453,
                                 -0.6931471805599453,
                                 2,
                                 10,
                                 -10,
                                 88.7,
                                 709.7,
                                 -745.1,
                                 11356.5,
                                 -11355,
                                 -11390,
                                 -11398,
                                 100.25,
                                 3.3 / 0.0514,
                                 1e-5,
                                 0.25,
                                 -0.3};
  for (double a : expArguments) {
    ExpectWithinBound(kExp, Decimal(a));
    // For 1e-30 the exponential rounds to 1, so subtracting 1 afterwards would leave 0 where about
    // 1e-30 is wanted.
    ExpectWithinBound(kExpMinusOne, Decimal(a));
  }
  const double logArguments[] = {2,         0.5,       10,         0.1,     1.0000001,
                                 0.9999999, 1.4142135, 0.70710678, 1e-300,  1e300,
                                 3.2,       0.02,      1e-19,      7.5e-17, 4.9e-324};
  for (double a : logArguments) ExpectWithinBound(kLog, Decimal(a));
  // The tiny arguments vanish if 1 is added first, and -0.999 lies close to the pole at -1.
  const double log1pArguments[] = {1e-30, -1e-30, 0.4142, -0.2928,    0.5,         -0.5,
                                   1e10,  -0.999, 3.0,    0.41421356, -0.29289321, 1e-10};
  for (double a : log1pArguments) ExpectWithinBound(kLogOnePlus, Decimal(a));
  // The extremes of the format: the largest value, the smallest normal and the
  // smallest denormal.
  ExpectWithinBound(kLog, Extended80::FromBits(0x7FFE, 0xFFFF'FFFF'FFFF'FFFF));
  ExpectWithinBound(kLog, Extended80::FromBits(0x0001, Extended80::kIntegerBit));
  ExpectWithinBound(kLog, Extended80::FromBits(0x0000, 1));
}

// A fixed seed: the same arguments on every run and machine.
TEST(ExpLog, RandomSweepAgreesWithMpfr) {
  std::mt19937_64 random(20270104);
  // Stays inside the range where Exp gives a finite, nonzero result: 11357 already overflows.
  std::uniform_real_distribution<double> wide(-11398.0, 11356.0);
  std::uniform_real_distribution<double> reduced(-0.35, 0.35);
  std::uniform_int_distribution<int> exponent(-70, 4);
  std::uniform_int_distribution<int> anyExponent(1, 0x7FFE);
  // Default bounds cover the full 64-bit range.
  std::uniform_int_distribution<std::uint64_t> bits;
  // Indexed in the order of the final printf: Exp, Log, ExpMinusOne, LogOnePlus.
  double worst[4] = {0, 0, 0, 0};
  for (int i = 0; i < 20000; ++i) {
    ExpectWithinBound(kExp, Decimal(wide(random)), &worst[0]);
    ExpectWithinBound(kExp, Decimal(std::ldexp(reduced(random), exponent(random))), &worst[0]);
    const Extended80 small = Decimal(std::ldexp(reduced(random), exponent(random)));
    ExpectWithinBound(kExpMinusOne, small, &worst[2]);
    ExpectWithinBound(kExpMinusOne, Decimal(reduced(random) * 40), &worst[2]);
    // Exponents 1 to 0x7FFE with the integer bit forced on give normal finite numbers; without
    // that bit the image would be an unnormal.
    ExpectWithinBound(
        kLog, Extended80::Pack(false, anyExponent(random), bits(random) | Extended80::kIntegerBit),
        &worst[1]);
    // The draw reaches magnitudes up to 0.35 * 2^4 = 5.6, so it can fall at or below -1, where
    // both logarithms would raise. Above -1 a double is at least 2^-53 away, so the sum cannot
    // become 0.
    if (IsLess(Negate(kExtendedOne), small)) {
      ExpectWithinBound(kLog, Add(kExtendedOne, small), &worst[1]);
      ExpectWithinBound(kLogOnePlus, small, &worst[3]);
    }
    // Positive arguments from about 2^-11 to 2^65, which the small draws above do not reach.
    ExpectWithinBound(kLogOnePlus,
                      Decimal(std::ldexp(1.0 + reduced(random), exponent(random) + 60)), &worst[3]);
  }
  std::printf("worst errors in ulps: Exp %.3f, Log %.3f, ExpMinusOne %.3f, LogOnePlus %.3f\n",
              worst[0], worst[1], worst[2], worst[3]);
}

TEST(ExpLog, FaultsAreThoseOfTheArithmetic) {
  // Just past the limit of about 11356.52. The lambdas drop the result because the fault alone is
  // tested.
  EXPECT_EQ(testing_support::RaisedBy([] { Exp(Decimal(11357)); }), MathErrorKind::EOverflow);
  EXPECT_EQ(testing_support::RaisedBy([] { Exp(Decimal(1e6)); }), MathErrorKind::EOverflow);
  // Underflow is not a fault: a far negative argument gives zero quietly.
  EXPECT_EQ(Exp(Decimal(-1e6)), kExtendedZero);
  // A pole raises EZeroDivide, whichever sign the zero has, while an argument below the domain
  // raises EInvalidOp. For LogOnePlus the pole sits at -1.
  EXPECT_EQ(testing_support::RaisedBy([] { Log(kExtendedZero); }), MathErrorKind::EZeroDivide);
  EXPECT_EQ(testing_support::RaisedBy([] { Log(Negate(kExtendedZero)); }),
            MathErrorKind::EZeroDivide);
  EXPECT_EQ(testing_support::RaisedBy([] { Log(Decimal(-1)); }), MathErrorKind::EInvalidOp);
  EXPECT_EQ(testing_support::RaisedBy([] { Log(Negate(kExtendedInfinity)); }),
            MathErrorKind::EInvalidOp);
  EXPECT_EQ(testing_support::RaisedBy([] { LogOnePlus(Decimal(-1)); }), MathErrorKind::EZeroDivide);
  EXPECT_EQ(testing_support::RaisedBy([] { LogOnePlus(Decimal(-1.5)); }),
            MathErrorKind::EInvalidOp);
  // The low bit makes this a NaN; with a zero fraction the image would be infinity. The quiet bit
  // is clear, so using it must raise, while the quiet NaN below comes back unchanged.
  const Extended80 signalling = Extended80::FromBits(0x7FFF, 0x8000'0000'0000'0001);
  EXPECT_EQ(testing_support::RaisedBy([&] { Exp(signalling); }), MathErrorKind::EInvalidOp);
  EXPECT_EQ(testing_support::RaisedBy([&] { Log(signalling); }), MathErrorKind::EInvalidOp);
  const Extended80 quiet = Extended80::FromBits(0x7FFF, 0xC000'0000'0000'0000);
  EXPECT_EQ(Exp(quiet), quiet);
  EXPECT_EQ(Log(quiet), quiet);
}

}  // namespace
}  // namespace vorwiderstand
