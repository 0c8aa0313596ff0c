/*
 * Pins down what ParseNumber makes of a text: the 80-bit value and the position where the text
 * stops being a number. Tables of texts go through ExpectParses, which compares both; overflow is
 * checked as a raised EOverflow instead. The remaining tests try stray bytes in each place of the
 * pattern, store parsed values as Real48 and, where the x86 unit exists, compare random texts with
 * its results.
 */
#include "core/number/parse_number.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "core/number/math_error.h"
#include "core/number/real48.h"
#include "tests/support/extended80_images.h"
#include "tests/support/outcome.h"
#include "tests/support/x87_oracle.h"

namespace vorwiderstand {
namespace {

// Bits takes sign and biased exponent first, then the significand with its explicit leading one.
// 0x3FFF stands for 2^0, so 0x4002 with 0xC000000000000000 is 1.5 * 2^3 = 12.
constexpr Extended80 kZero = Bits(0x0000, 0);
constexpr Extended80 kMinusZero = Bits(0x8000, 0);
constexpr Extended80 kOne = Bits(0x3FFF, 0x8000000000000000);
constexpr Extended80 kInfinity = Bits(0x7FFF, 0x8000000000000000);
constexpr Extended80 kMinusInfinity = Bits(0xFFFF, 0x8000000000000000);

struct Case {
  // A std::string because one case holds a NUL byte, where a C string would end.
  std::string text;
  Extended80 value;
  // Counted from 1, and one past the end when the text breaks off too early; 0 means the whole
  // text was accepted.
  std::int32_t errorPosition;
};

void ExpectParses(const Case& c) {
  SCOPED_TRACE("text \"" + c.text + "\"");
  const ParsedNumber parsed = ParseNumber(c.text);
  EXPECT_EQ(parsed.errorPosition, c.errorPosition);
  EXPECT_EQ(Describe(parsed.value), Describe(c.value));
}

// After a misfit the value is the bare run of digits, with sign, point and exponent left
// unapplied: "1e5 " gives 1, not 100000. Blanks are skipped only in front, and a tab does not
// count as one.
TEST(ParseNumber, TextThatIsNotANumberGivesFirstMisfitAndDigitsSoFar) {
  const Case cases[] = {
      {"", kZero, 1},
      {"   ", kZero, 4},  // ends after the blanks
      {"-", kZero, 2},
      {"  +", kZero, 4},
      {"e", kZero, 2},  // ends after the exponent letter
      {"1,6", kOne, 2},
      {"5 ", Bits(0x4001, 0xA000000000000000), 2},
      {" 5 ", Bits(0x4001, 0xA000000000000000), 3},
      {"\t5", kZero, 1},
      {"+-1", kZero, 2},
      {"1e", kOne, 3},
      {"1e+", kOne, 4},
      {"1E-", kOne, 4},
      {"1ex", kOne, 3},
      {"1e+x", kOne, 4},
      {"1e5 ", kOne, 4},
      {"1e5.5", kOne, 4},
      {"..", kZero, 2},
      {"1.2.3", Bits(0x4002, 0xC000000000000000), 4},  // 12
      {"12.5x", Bits(0x4005, 0xFA00000000000000), 5},  // 125, neither scaled nor signed
      {"-12.5x", Bits(0x4005, 0xFA00000000000000), 6},
      {std::string("1\0", 2), kOne, 2},
      {"1" + std::string(39, '0') + "x", Bits(0x4080, 0xBC143FA4E250EB32), 41},
  };
  for (const Case& c : cases) ExpectParses(c);
}

// A point or a complete exponent is enough without any digit. The scale is the exponent less the
// digits after the point; from 5120 up the result is a signed infinity without an exception, even
// for zero digits. Denormals are about 3.6e-4951 apart, so 1e-4950 is 2.7 steps and rounds to 3.
TEST(ParseNumber, NumbersGiveTheirSignedScaledValue) {
  const Case cases[] = {
      {".", kZero, 0},
      {"-.", kMinusZero, 0},
      {"-0", kMinusZero, 0},
      {"+0", kZero, 0},
      {"E5", kZero, 0},
      {"-e-5", kMinusZero, 0},
      {".5", Bits(0x3FFE, 0x8000000000000000), 0},
      {"5.", Bits(0x4001, 0xA000000000000000), 0},
      {"  -2.5E+1", Bits(0xC003, 0xC800000000000000), 0},
      {"1.6", Bits(0x3FFF, 0xCCCCCCCCCCCCCCCD), 0},
      {"0.148", Bits(0x3FFC, 0x978D4FDF3B645A1D), 0},
      {"370.0", Bits(0x4007, 0xB900000000000000), 0},
      {"00012e-0", Bits(0x4002, 0xC000000000000000), 0},
      {"7e-1", Bits(0x3FFE, 0xB333333333333333), 0},
      {"10000000000000000000e-19", kOne, 0},
      {"7e19", Bits(0x4040, 0xF2DC7D47F1560000), 0},
      {"18446744073709551615e1", Bits(0x4042, 0x9FFFFFFFFFFFFFFF), 0},      // the product rounds
      {"1230000000000000000000e-20", Bits(0x4002, 0xC4CCCCCCCCCCCCCD), 0},  // 12.3
      {"1e35", Bits(0x4073, 0x9A130B963A6C115C), 0},
      {"1e4932", Bits(0x7FFE, 0xD72CB2A95C7EF6CD), 0},
      {"1e-4950", Bits(0x0000, 0x0000000000000003), 0},  // denormal, no fault
      {"1e6000", kInfinity, 0},
      {"0e6000", kInfinity, 0},
      {"-1e6000", kMinusInfinity, 0},
      {"-0e5120", kMinusInfinity, 0},
      {"1e-6000", kZero, 0},
      {"-1e-6000", kMinusZero, 0},
  };
  for (const Case& c : cases) ExpectParses(c);
}

// In the last case values lie 4 apart. The product ending in 370 ties between 368 and 372 and goes
// to the even significand, 368; adding 4 gives 372. A single rounding of 374 would tie to 376.
TEST(ParseNumber, EachDigitRoundsTwice) {
  const Case cases[] = {
      {"18446744073709551615", Bits(0x403E, 0xFFFFFFFFFFFFFFFF), 0},  // 2^64 - 1, exact
      {"18446744073709551616", Bits(0x403F, 0x8000000000000000), 0},  // 2^64
      {"36893488147419103231", Bits(0x4040, 0x8000000000000000), 0},  // 2^65 - 1 ties to even
      // Rounded once, this text would give ...FE38; rounding after each
      // multiplication and addition gives ...FE37.
      {"60080636083778353374", Bits(0x4040, 0xD072530CA147FE37), 0},
  };
  for (const Case& c : cases) ExpectParses(c);
}

// The fraction digits must be subtracted before the exponent is limited: cutting e6000 to 5120
// first would leave tinyOne at a scale of -880 instead of 0.
TEST(ParseNumber, ScaleIsExactHoweverManyDigits) {
  const std::string tinyOne = "0." + std::string(5999, '0') + "1";  // 10^-6000
  const std::string zeros(1'000'000, '0');
  const Case cases[] = {
      {tinyOne, kZero, 0},
      {tinyOne + "e6000", kOne, 0},
      {tinyOne + "e6001", Bits(0x4002, 0xA000000000000000), 0},
      {tinyOne + "e11120", kInfinity, 0},  // scale 5120; one less would overflow
      {tinyOne + "e99999999999999999999999999999", kInfinity, 0},
      {"-" + tinyOne + "e-99999999999999999999999999999", kMinusZero, 0},
      {"1e-99999999999999999999999999999", kZero, 0},
      {"0e99999999999999999999999999999", kInfinity, 0},
      {zeros + "1", kOne, 0},
      {"0." + zeros + "1e1000001", kOne, 0},
      {zeros + "x", kZero, 1'000'001},
  };
  for (const Case& c : cases) ExpectParses(c);
}

// These scales stay below 5120, so the arithmetic really runs and passes the largest finite value,
// about 1.19e4932.
TEST(ParseNumber, OverflowOfDigitsOrScalingRaises) {
  const std::string cases[] = {
      "1e5000",
      "-1e5000",
      "1.0000000000e5129",                        // scale 5119: a real step, and it overflows
      "0." + std::string(5999, '0') + "1e11118",  // exactly 10^5118 after a scale of 5118
      std::string(5000, '9'),
      std::string(5000, '9') + "x",  // the digits overflow before the misfit is met
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 40));
    EXPECT_EQ(testing_support::RaisedBy([&] { ParseNumber(text); }), MathErrorKind::EOverflow);
  }
}

// Every byte that is not part of the pattern stops the text where it stands.
TEST(ParseNumber, AnyOtherByteIsAMisfit) {
  const std::string pattern = " +-.0123456789Ee";
  for (int code = 0; code < 256; ++code) {
    const char c = static_cast<char>(code);
    // A std::string search does not match the terminator, so code 0 is tested as a misfit too.
    if (pattern.find(c) != std::string::npos) continue;
    SCOPED_TRACE("byte " + std::to_string(code));
    // One check for each place a byte can stand: at the start, after the sign, among the digits,
    // after the exponent letter and after its sign.
    EXPECT_EQ(ParseNumber(std::string(1, c)).errorPosition, 1);
    EXPECT_EQ(ParseNumber(std::string("-") + c).errorPosition, 2);
    EXPECT_EQ(ParseNumber(std::string("7") + c + "1").errorPosition, 2);
    EXPECT_EQ(ParseNumber(std::string("7.5e") + c).errorPosition, 5);
    EXPECT_EQ(ParseNumber(std::string("7.5e-") + c).errorPosition, 6);
  }
}

// The exponent byte comes first, then the significand from its lowest byte. For 1.6 the 40 bits
// round up to CCCCCCCCCD, and the leading one is dropped, turning the top CC into 4C.
TEST(ParseNumber, StoresTheFieldDefaultsAsTheirKnownImages) {
  struct StoreCase {
    const char* text;
    Real48 image;
  };
  const StoreCase cases[] = {
      {"1.6", {{0x81, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}}},
      {"9.0", {{0x84, 0x00, 0x00, 0x00, 0x00, 0x10}}},
      {"20.0", {{0x85, 0x00, 0x00, 0x00, 0x00, 0x20}}},
      {"1", {{0x81, 0x00, 0x00, 0x00, 0x00, 0x00}}},
  };
  for (const StoreCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StoreReal48(ParseNumber(c.text).value), c.image);
  }
}

// The 80-bit unit, which rounds to 64 bits by default on this platform, as a
// second opinion on random digit texts.
#if VW_HAVE_X87
TEST(ParseNumber, AgreesWithTheHardwareUnit) {
  using testing_support::FromHardware;
  using testing_support::HardwareDigits;
  using testing_support::HardwareScale;
  // A fixed seed and plain remainders give the same texts on every run, so a failure can be
  // repeated.
  std::mt19937 random(20240611);
  for (int round = 0; round < 20000; ++round) {
    std::string digits;
    const int count = 1 + static_cast<int>(random() % 30);
    // Ranges from 0 to count; at count no point is inserted and the text is a whole number.
    const int point = static_cast<int>(random() % static_cast<unsigned>(count + 1));
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + random() % 10);
    // With at most 30 digits and exponents from -300 to 300, no case comes near overflow or the
    // denormals.
    const int exponent = static_cast<int>(random() % 601) - 300;
    std::string text = digits;
    if (point < count) text.insert(static_cast<std::size_t>(point), 1, '.');
    text += 'e';
    text += std::to_string(exponent);
    const int fractionDigits = count - point;
    SCOPED_TRACE(text);
    // The unit gets the digits without their point, so the scale makes up for it: 12.345e7 becomes
    // 12345 at scale 7 - 3 = 4.
    const Extended80 expected =
        FromHardware(HardwareScale(HardwareDigits(digits), exponent - fractionDigits));
    ASSERT_EQ(Describe(ParseNumber(text).value), Describe(expected));
  }
}
#else
TEST(ParseNumber, AgreesWithTheHardwareUnit) {
  GTEST_SKIP() << "needs the x86 80-bit long double";
}
#endif

}  // namespace
}  // namespace vorwiderstand
