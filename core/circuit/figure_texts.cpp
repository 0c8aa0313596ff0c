/*
 * Writes figures as text through one helper over FormatFixed; the functions for a quantity differ
 * only in their decimals, while PlainText trims its three-decimal result afterwards.
 */
#include "core/circuit/figure_texts.h"

#include <algorithm>

#include "core/number/format_fixed.h"

namespace vorwiderstand {

namespace {

constexpr int kNoLeadingBlanks = 1;

std::string Text(Extended80 x, int decimals) {
  return FormatFixed(x, kNoLeadingBlanks, decimals);
}

}  // namespace

std::string OhmsText(Extended80 ohms) {
  return Text(ohms, 2);
}

std::string CurrentText(Extended80 mA) {
  return Text(mA, 2);
}

std::string PowerText(Extended80 watts) {
  return Text(watts, 3);
}

std::string PercentText(Extended80 percent) {
  return Text(percent, 1);
}

std::string VoltsText(Extended80 volts) {
  return Text(volts, 1);
}

std::string PlainText(Extended80 x) {
  std::string text = Text(x, 3);
  const std::size_t exponent = text.find('E');
  if (exponent != std::string::npos) {
    // " d.dE+dddd": the zeros to drop lead the exponent's digits.
    const std::size_t digits = exponent + 2;
    // The bound keeps one digit when the exponent is all zeros. The exponent is trimmed before the
    // leading blank, whose removal would shift these offsets.
    const std::size_t first = std::min(text.find_first_not_of('0', digits), text.size() - 1);
    text.erase(digits, first - digits);
    text.erase(0, text.find_first_not_of(' '));
    return text;
  }
  // The point stops the trimming, so "4700.000" becomes "4700." and then "4700".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace vorwiderstand
