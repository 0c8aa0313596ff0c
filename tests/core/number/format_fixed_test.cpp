/*
 * Compares the text FormatFixed returns with literal strings, for 6-byte reals widened by
 * LoadReal48 and for 80-bit images given bit by bit. The tables pin down rounding, padding, the
 * change from fixed to exponent form, and the caps that keep a text within 255 characters.
 * Infinities, NaNs and other special encodings have no expected text; they must only format
 * without raising and give a text that is neither empty nor too long.
 */
#include "core/number/format_fixed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/number/real48.h"
#include "tests/support/extended80_images.h"

namespace vorwiderstand {
namespace {

// One row: a 6-byte real, the requested width and decimals, and the exact text, leading blanks
// included.
struct StoredCase {
  const char* what;
  Real48 stored;
  int width;
  int decimals;
  const char* text;
};

// Values as the system formats them: straight from a stored 6-byte real.
TEST(FormatFixed, StoredValuesGiveTheirFieldAndResultTexts) {
  // Rows near a tie depend on the stored value, not on the decimal it stands for: 0.25 is held
  // exactly and rounds away from zero to 0.3, while the neighbour just below 0.35 is under the
  // halfway point and stays at 0.3.
  const StoredCase cases[] = {
      {"370", {{0x89, 0x00, 0x00, 0x00, 0x00, 0x39}}, 5, 1, "370.0"},
      {"12", {{0x84, 0x00, 0x00, 0x00, 0x00, 0x40}}, 5, 1, " 12.0"},
      {"6.25: a tie goes away from zero", {{0x83, 0x00, 0x00, 0x00, 0x00, 0x48}}, 5, 1, "  6.3"},
      {"-6.25", {{0x83, 0x00, 0x00, 0x00, 0x00, 0xC8}}, 5, 1, " -6.3"},
      {"0", {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}, 5, 1, "  0.0"},
      {"-10: longer than the width, not cut",
       {{0x84, 0x00, 0x00, 0x00, 0x00, 0xA0}},
       5,
       1,
       "-10.0"},
      {"0.0625", {{0x7D, 0x00, 0x00, 0x00, 0x00, 0x00}}, 5, 3, "0.063"},
      {"nearest 0.148, below it", {{0x7E, 0x3B, 0xDF, 0x4F, 0x8D, 0x17}}, 5, 3, "0.148"},
      {"nearest -0.0002", {{0x74, 0xE2, 0x58, 0x17, 0xB7, 0xD1}}, 5, 3, "-0.000"},
      {"nearest 9.96: carry into a new digit",
       {{0x84, 0xC3, 0xF5, 0x28, 0x5C, 0x1F}},
       1,
       1,
       "10.0"},
      {"nearest 0.35, below it", {{0x7F, 0x33, 0x33, 0x33, 0x33, 0x33}}, 1, 1, "0.3"},
      {"0.25", {{0x7F, 0x00, 0x00, 0x00, 0x00, 0x00}}, 1, 1, "0.3"},
      {"nearest -0.04", {{0x7C, 0x71, 0x3D, 0x0A, 0xD7, 0xA3}}, 1, 1, "-0.0"},
      {"nearest 10^35, below it: 18 significant digits",
       {{0xF5, 0x3A, 0x96, 0x0B, 0x13, 0x1A}},
       1,
       1,
       "99999999999936208000000000000000000.0"},
      {"nearest 10^37", {{0xFB, 0xBB, 0x1A, 0xC2, 0xBD, 0x70}}, 1, 1, " 1.0E+0037"},
      {"nearest 1.06e37: the digit after a lead 1 is cut",
       {{0xFB, 0xD1, 0x30, 0x8B, 0x2F, 0x7F}},
       1,
       1,
       " 1.0E+0037"},
      {"smallest", {{0x01, 0x00, 0x00, 0x00, 0x00, 0x00}}, 5, 3, "0.000"},
      // Exactly 34599999999991349248: the 18-digit integer of its scaled value falls on a
      // half in the 64-bit arithmetic, and ties go to even (...492, not ...493).
      {"nearest 346e17: the 18-digit integer ties to even",
       {{0xC1, 0x36, 0x57, 0xF2, 0x15, 0x70}},
       1,
       1,
       "34599999999991349200.0"},
  };
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FormatFixed(LoadReal48(c.stored), c.width, c.decimals), c.text);
  }
}

// Takes the 80-bit value directly, so that denormals and magnitudes such as 10^4932, beyond a
// 6-byte real, can be tested. The text is a std::string because the cap cases build it from
// repeated characters.
struct Case {
  const char* what;
  Extended80 x;
  int width;
  int decimals;
  std::string text;
};

// Two roundings follow each other: to 18 significant digits with ties to even, then to the
// requested decimals with ties away from zero. The value just below 0.25 first becomes
// 250000000000000000 and then 0.3. In exponent form the width sets the digit count: 12 less a sign
// place, a point and six characters of exponent leaves 4. Width 1 still gives two digits, and
// width 30 stops at 18 and pads.
TEST(FormatFixed, DigitsSignAndForm) {
  const Case cases[] = {
      {"-0 keeps its sign", Bits(0x8000, 0), 1, 1, "-0.0"},
      {"0.5 without decimals", Bits(0x3FFE, 0x8000000000000000), 1, 0, "1"},
      {"1.5, negative width and decimals count as 0", Bits(0x3FFF, 0xC000000000000000), -3, -2,
       "2"},
      {"just below 0.25: y*10^17 rounds up to a tie first", Bits(0x3FFC, 0xFFFFFFFFFFFFFFFF), 1, 1,
       "0.3"},
      {"smallest denormal", Bits(0x0000, 1), 5, 3, "0.000"},
      // 1.000003814697265625 exactly: the 19th digit is a 5 with nothing after it.
      {"1 + 2^-18: the 18-digit integer ties to even", Bits(0x3FFF, 0x8000200000000000), 1, 20,
       "1.00000381469726562000"},
      {"1.2345...e23: digits after the 18th are zeros", Bits(0x404B, 0xD124D8F8850364B5), 1, 1,
       "123456789012345678900000.0"},
      {"10^36: decimal exponent 35 with lead 1, 37 digits", Bits(0x4076, 0xC097CE7BC90715B3), 1, 1,
       "1000000000000000000000000000000000000.0"},
      {"1.2345...e40, width 12: four digits", Bits(0x4084, 0x911F6D1266225E15), 12, 1,
       " 1.235E+0040"},
      {"1.2345...e40, width 30: eighteen digits", Bits(0x4084, 0x911F6D1266225E15), 30, 1,
       "     1.23456789012345679E+0040"},
      // 9.946464728195732843...e86: the estimate of the decimal exponent must not overshoot.
      {"2^289, width 30", Bits(0x4120, 0x8000000000000000), 30, 1,
       "     9.94646472819573284E+0086"},
      {"9.96e40: carry into the lead raises the exponent", Bits(0x4087, 0x92595B1F801A2A35), 1, 1,
       " 1.0E+0041"},
      {"10^4932", Bits(0x7FFE, 0xD72CB2A95C7EF6CD), 1, 1, " 1.0E+4932"},
      {"largest negative", Bits(0xFFFE, 0xFFFFFFFFFFFFFFFF), 1, 1, "-1.1E+4932"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FormatFixed(c.x, c.width, c.decimals), c.text);
  }
}

// Width is capped at 255 and decimals at 216. The longest fixed form needs a sign, 37 digits and a
// point, 39 characters, and 39 + 216 = 255. In the first row "1." and 216 decimals take 218
// characters, which leaves 37 blanks. Raising either cap would let a text outgrow the limit.
TEST(FormatFixed, WidthAndDecimalsAreCappedSoTextsStayWithin255) {
  const Case cases[] = {
      {"width 300, decimals 300", Bits(0x3FFF, 0xC000000000000000), 300, 300,
       std::string(37, ' ') + "1.5" + std::string(215, '0')},
      {"longest fixed form: -1.2e36 with 216 decimals", Bits(0xC076, 0xE71C916157A21A0A), 0, 1000,
       "-12" + std::string(35, '0') + "." + std::string(216, '0')},
      {"exponent form padded to 255", Bits(0x7FFE, 0xFFFFFFFFFFFFFFFF), 1000, 216,
       std::string(229, ' ') + " 1.18973149535723176E+4932"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = FormatFixed(c.x, c.width, c.decimals);
    EXPECT_EQ(text, c.text);
    // Checked apart from the text, so a miscounted run of blanks or zeros in the table shows up as
    // well.
    EXPECT_EQ(text.size(), 255u);
  }
}

// Never stored, so their text is free; it must still be a short string and
// formatting must not raise.
TEST(FormatFixed, InfinitiesAndNaNsGiveSomeText) {
  const Extended80 specials[] = {
      Bits(0x7FFF, 0x8000000000000000),  // +infinity
      Bits(0xFFFF, 0x8000000000000000),  // -infinity
      Bits(0x7FFF, 0xC000000000000000),  // quiet NaN
      Bits(0x7FFF, 0xA000000000000000),  // signalling NaN
      Bits(0x4000, 0x0000000000000001),  // unnormal
      Bits(0x7FFF, 0x0000000000000000),  // pseudo-infinity
  };
  for (const Extended80& x : specials) {
    // No width, a small one and the largest that is not cut down.
    for (int width : {0, 5, 255}) {
      // Declared outside the macro so that it outlives the call; if formatting raises, it stays
      // empty and the next check fails too.
      std::string text;
      EXPECT_NO_THROW(text = FormatFixed(x, width, 3));
      EXPECT_FALSE(text.empty());
      EXPECT_LE(text.size(), 255u);
    }
  }
}

}  // namespace
}  // namespace vorwiderstand
