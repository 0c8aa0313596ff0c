/*
 * Estimates a decimal exponent from the binary one, corrects it toward a mantissa in [1, 10), and
 * leaves the rounding to FormatFixed. The exponent that holds after rounding then picks plain or
 * exponent form.
 */
#include "core/number/format_scientific.h"

#include <algorithm>

#include "core/number/format_fixed.h"
#include "core/number/scale_by_power_of_ten.h"

namespace vorwiderstand {

namespace {

// Drops the fraction's trailing zeros, and its point when nothing is left.
std::string Trimmed(std::string text) {
  // Zeros ending a whole number such as "20" carry value and must stay.
  if (text.find('.') == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

std::string FormatScientific(Extended80 x, int digits) {
  digits = std::clamp(digits, 1, 18);
  if (x.IsZero()) return "0";
  const bool negative = x.Sign();
  const Extended80 magnitude = Abs(x);
  // 19728 / 65536 lies just above log10(2): the estimate is off by at most one.
  const int binary = (magnitude.BiasedExponent() == 0 ? 1 : magnitude.BiasedExponent()) -
                     Extended80::kExponentBias;
  // The shift floors negative products too: 0.5 has binary -1, giving exponent -1 and mantissa 5.
  int exponent = (binary * 19728) >> 16;
  Extended80 mantissa = ScaleByPowerOfTen(magnitude, -exponent);
  for (int step = 0; step < 4 && !IsLess(mantissa, FromInt32(10)); ++step) {
    ++exponent;
    // Scaled afresh from magnitude, so rounding errors do not pile up over the steps.
    mantissa = ScaleByPowerOfTen(magnitude, -exponent);
  }
  for (int step = 0; step < 4 && IsLess(mantissa, kExtendedOne); ++step) {
    --exponent;
    mantissa = ScaleByPowerOfTen(magnitude, -exponent);
  }
  std::string text = FormatFixed(mantissa, 0, digits - 1);
  // With 3 digits, 9.996 gives "10.00"; rescaled to 0.9996 it gives "1.00".
  if (text.starts_with("10")) {  // rounded up to the next power
    ++exponent;
    mantissa = ScaleByPowerOfTen(magnitude, -exponent);
    text = FormatFixed(mantissa, 0, digits - 1);
  }
  std::string sign = negative ? "-" : "";
  if (exponent >= -3 && exponent <= std::min(5, digits - 1)) {
    // 25 with 6 digits gets 4 decimals, "25.0000", trimmed to "25".
    return sign + Trimmed(FormatFixed(magnitude, 0, std::max(0, digits - 1 - exponent)));
  }
  return sign + Trimmed(text) + (exponent < 0 ? "e-" : "e+") +
         std::to_string(exponent < 0 ? -exponent : exponent);
}

}  // namespace vorwiderstand
