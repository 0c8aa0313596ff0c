/*
 * Checks the text FormatScientific gives for a value rounded to a chosen number of significant
 * digits, one table row per case.
 */
#include "core/number/format_scientific.h"

#include <gtest/gtest.h>

#include "tests/support/parsed_text.h"

namespace vorwiderstand {
namespace {

TEST(FormatScientific, SignificantDigitsInSpicesForm) {
  struct Case {
    const char* value;
    int digits;
    const char* text;
  };
  // The exponent after rounding picks the layout: 9.9999999 at 3 digits carries to a plain 10,
  // while 123456 is plain at 6 digits but scientific at 3.
  const Case cases[] = {
      {"6.6877e-13", 6, "6.6877e-13"},
      {"25", 6, "25"},
      {"-0.002", 3, "-0.002"},
      {"0", 6, "0"},
      {"9.9999999", 3, "10"},
      {"123456", 6, "123456"},
      {"123456", 3, "1.23e+5"},
      {"1234567", 3, "1.23e+6"},
      {"0.00012345", 3, "1.23e-4"},
      {"9.996e-13", 3, "1e-12"},
      {"-3.7373722887987606", 12, "-3.7373722888"},
      {"2.6877155896238739e-12", 17, "2.6877155896238739e-12"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatScientific(Parsed(c.value), c.digits), c.text) << c.value;
  }
}

}  // namespace
}  // namespace vorwiderstand
