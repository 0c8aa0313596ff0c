#include <gmpxx.h>
#include <gtest/gtest.h>

#include <string>

#include "core/number/format_fixed.h"

namespace vorwiderstand {
namespace {

struct Shown {
  int exponent;        // the decimal exponent the text states or implies
  std::string digits;  // its first 18 significant digits
};

// Reads "  d.ddd…E+dddd" or a plain integer text.
Shown ReadText(const std::string& text) {
  const std::size_t start = text.find_first_not_of(' ');
  const std::size_t e = text.find('E');
  if (e == std::string::npos) {
    const std::string whole = text.substr(start);
    return {static_cast<int>(whole.size()) - 1, whole.substr(0, 18)};
  }
  return {std::stoi(text.substr(e + 1)),
          text.substr(start, 1) + text.substr(start + 2, e - start - 2)};
}

// Every power of two the 80-bit format holds (binary exponents 0 to 16383) against its exact
// decimal text from GMP. The digits come from a scaling by tabled powers of ten, each rounded
// to 64 bits, so the 18th digit may be one unit off the exact rounding; the decimal exponent,
// and with it the number of digits, must be exact: an estimate of log10(2) that is too large
// scales below 1 and loses a digit.
TEST(FormatFixed, EveryPowerOfTwoHasItsExactDecimalExponentAndDigits) {
  for (int b = 0; b <= 16383; ++b) {
    SCOPED_TRACE("2^" + std::to_string(b));
    const Extended80 x =
        Extended80::Pack(false, b + Extended80::kExponentBias, Extended80::kIntegerBit);
    const Shown shown = ReadText(FormatFixed(x, 30, 0));

    mpz_class power = 1;
    power <<= static_cast<mp_bitcnt_t>(b);
    const std::string exact = power.get_str();
    ASSERT_EQ(shown.exponent, static_cast<int>(exact.size()) - 1);
    ASSERT_NE(shown.digits[0], '0');

    const std::size_t kept = std::min<std::size_t>(18, exact.size());
    mpz_class rounded(exact.substr(0, kept));
    if (exact.size() > kept && exact[kept] >= '5') ++rounded;
    const mpz_class difference = mpz_class(shown.digits.substr(0, kept)) - rounded;
    ASSERT_LE(abs(difference), 1) << shown.digits << " against " << exact.substr(0, 19);
  }
}

}  // namespace
}  // namespace vorwiderstand
