// Any 6-byte real image, formatted with any width and any number of
// decimals (both over the whole int range). FormatFixed never raises; its
// text has at most 255 characters and at least the (capped) width; after its
// blanks it starts with "-" exactly when the sign bit is set; the fixed form
// has exactly the requested decimals, the exponent form its digits and four
// exponent digits; ParseNumber reads the text back as a number, and on
// x86-64 that number lies within the shown rounding of the value.
//
// Input: the six bytes of the image, then width and decimals as four
// little-endian bytes each.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/number/format_fixed.h"
#include "core/number/parse_number.h"
#include "core/number/real48.h"
#include "fuzz_check.h"
#include "tests/support/x87_oracle.h"

namespace vorwiderstand::fuzz {
namespace {

std::int32_t ReadInt32(const std::uint8_t* bytes) {
  const std::uint32_t u =
      static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
      static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  return static_cast<std::int32_t>(u);  // two's complement, defined since C++20
}

bool AllDigits(const std::string& s, std::size_t from, std::size_t count) {
  if (from + count > s.size()) return false;
  return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(from),
                     s.begin() + static_cast<std::ptrdiff_t>(from + count),
                     [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace
}  // namespace vorwiderstand::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorwiderstand;
  using namespace vorwiderstand::fuzz;
  if (size < 14) return -1;
  Real48 image;
  std::copy(data, data + 6, image.bytes.begin());
  const std::int32_t width = ReadInt32(data + 6);
  const std::int32_t decimals = ReadInt32(data + 10);
  const Extended80 x = LoadReal48(image);

  std::string text;
  try {
    text = FormatFixed(x, width, decimals);
  } catch (...) {
    Fail("FormatFixed never raises", Describe(x));
  }
  const std::string where = "FormatFixed(" + Describe(x) + ", " + std::to_string(width) + ", " +
                            std::to_string(decimals) + ") = \"" + text + "\"";
  const auto cappedWidth = static_cast<std::size_t>(std::clamp(width, 0, 255));
  const auto cappedDecimals = static_cast<std::size_t>(std::clamp(decimals, 0, 216));

  Require(text.size() <= 255, "the text has at most 255 characters", where);
  Require(text.size() >= cappedWidth, "the text is at least as wide as asked", where);
  const std::size_t start = text.find_first_not_of(' ');
  Require(start != std::string::npos, "the text holds more than blanks", where);
  Require((text[start] == '-') == x.Sign(), "\"-\" exactly when the sign bit is set", where);

  const bool exponentForm = text.find('E') != std::string::npos;
  if (exponentForm) {
    // " d.dddE+dddd": the sign slot, the digits, "E", the exponent's sign, four digits.
    const auto shown =
        static_cast<std::size_t>(std::clamp(static_cast<int>(cappedWidth) - 8, 2, 18));
    const std::size_t body = shown + 8;
    Require(text.size() == std::max(cappedWidth, body), "the exponent form is padded to width",
            where);
    const std::size_t s = text.size() - body;
    Require((text[s] == ' ' || text[s] == '-') && AllDigits(text, s + 1, 1) && text[s + 2] == '.' &&
                AllDigits(text, s + 3, shown - 1) && text[s + shown + 2] == 'E' &&
                (text[s + shown + 3] == '+' || text[s + shown + 3] == '-') &&
                AllDigits(text, s + shown + 4, 4),
            "the exponent form has its digits and four exponent digits", where);
  } else {
    // Padding only where the text is shorter than the width.
    Require(start == 0 || text.size() == cappedWidth, "blanks only up to the width", where);
    const std::size_t point = text.find('.');
    const std::size_t integerStart = start + (x.Sign() ? 1 : 0);
    const std::size_t integerEnd = point == std::string::npos ? text.size() : point;
    Require(integerEnd > integerStart && integerEnd - integerStart <= 37 &&
                AllDigits(text, integerStart, integerEnd - integerStart),
            "the fixed form has 1 to 37 integer digits", where);
    if (cappedDecimals == 0) {
      Require(point == std::string::npos, "no point without decimals", where);
    } else {
      Require(point != std::string::npos && text.size() - point - 1 == cappedDecimals &&
                  AllDigits(text, point + 1, cappedDecimals),
              "the fixed form has the requested decimals", where);
    }
  }

  ParsedNumber back;
  try {
    back = ParseNumber(text);
  } catch (...) {
    Fail("ParseNumber reads the text back without a fault", where);
  }
  Require(back.errorPosition == 0, "ParseNumber reads the text back as a number",
          where + ", error position " + std::to_string(back.errorPosition));

#if VW_HAVE_X87
  const long double value = testing_support::ToHardware(x);
  const long double read = testing_support::ToHardware(back.value);
  const long double magnitude = std::fabs(value);
  Require(!exponentForm || magnitude >= 1e35L, "the exponent form only for the largest values",
          where);
  Require(exponentForm || magnitude < 1e37L, "the fixed form only below 10^37", where);
  // The shown rounding (half a unit of the last decimal, or one unit of the
  // last digit in the exponent form, where a lead 1 cuts instead of rounding)
  // plus the 18 digits: below 10 the value is not scaled, so they end at the
  // 17th decimal; above it they end 17 places below its leading digit. A
  // little more covers the reading back.
  const long double digitsError =
      1e-16L * std::max({1.0L, magnitude, static_cast<long double>(std::fabs(read))});
  long double shownError = 0;
  if (exponentForm) {
    const int shown = std::clamp(static_cast<int>(cappedWidth) - 8, 2, 18);
    shownError = std::fabs(read) * std::pow(10.0L, -(shown - 1));
  } else {
    shownError = 0.5L * std::pow(10.0L, -static_cast<long double>(cappedDecimals));
  }
  Require(std::fabs(read - value) <= shownError + digitsError,
          "the text reads back as the value, within the shown rounding",
          where + " read back as " + Describe(back.value));
#endif
  return 0;
}
