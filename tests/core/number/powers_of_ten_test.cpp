#include "core/number/powers_of_ten.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <span>
#include <string>

namespace vorwiderstand {
namespace {

// 2^n as an exact rational, n of either sign.
mpq_class PowerOfTwo(long n) {
  mpz_class magnitude = 1;
  magnitude <<= static_cast<mp_bitcnt_t>(n < 0 ? -n : n);
  return n < 0 ? mpq_class(mpz_class(1), magnitude) : mpq_class(magnitude);
}

mpz_class PowerOfTenByProducts(int n) {
  mpz_class power = 1;
  for (int i = 0; i < n; ++i) power *= 10;
  return power;
}

mpq_class ValueOf(std::uint64_t significand, long unbiasedExponent) {
  mpz_class bits;
  mpz_import(bits.get_mpz_t(), 1, 1, sizeof significand, 0, 0, &significand);
  return mpq_class(bits) * PowerOfTwo(unbiasedExponent - 63);
}

// The entry is a normal positive value, and no other 64-bit value lies closer
// to the exact power; at equal distance the even significand wins.
void ExpectNearest(Extended80 entry, int power) {
  SCOPED_TRACE("10^" + std::to_string(power));
  ASSERT_FALSE(entry.Sign());
  ASSERT_NE(entry.significand & Extended80::kIntegerBit, 0u);
  long exponent = entry.BiasedExponent() - Extended80::kExponentBias;
  mpq_class exact(PowerOfTenByProducts(power));
  mpq_class value = ValueOf(entry.significand, exponent);
  mpq_class ulp = PowerOfTwo(exponent - 63);
  // Below the smallest significand of a binade the spacing halves.
  mpq_class below = value - ulp;
  if (entry.significand == Extended80::kIntegerBit) below = value - ulp / 2;
  mpq_class above = value + ulp;

  mpq_class distance = abs(exact - value);
  EXPECT_TRUE(distance < abs(exact - below) ||
              (distance == abs(exact - below) && entry.significand % 2 == 0));
  EXPECT_TRUE(distance < abs(above - exact) ||
              (distance == abs(above - exact) && entry.significand % 2 == 0));
}

void ExpectTable(std::span<const Extended80> table, int first, int step) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    ExpectNearest(table[i], first + step * static_cast<int>(i));
  }
}

TEST(PowersOfTen, EveryEntryIsTheNearestExtendedValue) {
  ExpectTable(kPowersOfTenUnits, 0, 1);
  ExpectTable(kPowersOfTenBy32, 32, 32);
  ExpectTable(kPowersOfTenBy512, 512, 512);
}

TEST(PowersOfTen, UpToTenToTheTwentySevenAreExact) {
  for (int power = 0; power < 32; ++power) {
    SCOPED_TRACE("10^" + std::to_string(power));
    const Extended80 entry = kPowersOfTenUnits[static_cast<std::size_t>(power)];
    mpq_class value =
        ValueOf(entry.significand, entry.BiasedExponent() - Extended80::kExponentBias);
    EXPECT_EQ(value == mpq_class(PowerOfTenByProducts(power)), power <= 27);
  }
}

}  // namespace
}  // namespace vorwiderstand
