#include "core/circuit/resistor_codes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace vorwiderstand {

namespace {

// Standard values are whole milliohms: the text of the number has three more
// digits than the value in ohms has before its decimal point.
constexpr std::size_t kMilliohmDigits = 3;

// The value's milliohms as decimal digits, when it lies in the decades and
// needs no more than `digits` significant digits.
std::optional<std::string> Digits(StandardValue value, std::size_t digits) {
  if (value.milliohms < kSmallestStandardValue.milliohms ||
      value.milliohms > kLargestStandardValue.milliohms) {
    return std::nullopt;
  }
  std::string text = std::to_string(value.milliohms);
  if (text.find_first_not_of('0', digits) != std::string::npos) return std::nullopt;
  return text;
}

std::size_t SignificantDigits(StandardSeries series) {
  return StandardSeriesDecade(series)[0] < 100 ? 2 : 3;
}

// The digits of `text` (milliohms) with `letter` put where the decimal point
// of the value in units of the letter stands, `point` digits from the front,
// and as many digits as `written` asks, at least the integer part.
std::string WithLetter(const std::string& text, std::size_t point, char letter,
                       std::size_t written) {
  const std::size_t end = std::max(point, written);
  return text.substr(0, point) + letter + text.substr(point, end - point);
}

// Digits of the value in ohms before its decimal point (0 below 1 ohm).
std::size_t IntegerDigits(const std::string& text) {
  return text.size() > kMilliohmDigits ? text.size() - kMilliohmDigits : 0;
}

// Written: Z Y X A B C D E F for 10^-3 ... 10^5.
constexpr std::string_view kEia96Letters = "ZYXABCDEF";
constexpr int kEia96SmallestExponent = -3;

}  // namespace

std::optional<std::string> LetterCode(StandardValue value, StandardSeries series) {
  const std::size_t digits = SignificantDigits(series);
  const std::optional<std::string> text = Digits(value, digits);
  if (!text) return std::nullopt;
  constexpr std::string_view kLetters = "RKMG";
  const std::size_t integerDigits = IntegerDigits(*text);
  const std::size_t group = integerDigits == 0 ? 0 : (integerDigits - 1) / 3;
  return WithLetter(*text, integerDigits - 3 * group, kLetters[group], digits);
}

std::optional<std::string> SmdMarking(StandardValue value, StandardSeries series) {
  const std::size_t digits = SignificantDigits(series);
  const std::optional<std::string> text = Digits(value, digits);
  if (!text) return std::nullopt;
  const std::size_t integerDigits = IntegerDigits(*text);
  if (integerDigits < digits) return WithLetter(*text, integerDigits, 'R', digits);
  // At most 10 megohms: the power is a single digit.
  const std::size_t power = integerDigits - digits;
  return text->substr(0, digits) + static_cast<char>('0' + power);
}

std::optional<std::string> Eia96Code(StandardValue value) {
  constexpr std::size_t kDigits = 3;
  const std::optional<std::string> text = Digits(value, kDigits);
  if (!text) return std::nullopt;
  const std::span<const std::uint16_t> e96 = StandardSeriesDecade(StandardSeries::E96);
  const int mantissa = std::stoi(text->substr(0, kDigits));
  const auto found = std::find(e96.begin(), e96.end(), mantissa);
  if (found == e96.end()) return std::nullopt;
  const int index = static_cast<int>(found - e96.begin()) + 1;
  // The three digits stand for mantissa x 10^-3 ohms when the text has only them.
  const int exponent = static_cast<int>(text->size()) - static_cast<int>(kDigits) -
                       static_cast<int>(kMilliohmDigits);
  std::string code;
  code += static_cast<char>('0' + index / 10);
  code += static_cast<char>('0' + index % 10);
  code += kEia96Letters[static_cast<std::size_t>(exponent - kEia96SmallestExponent)];
  return code;
}

std::optional<int> Eia96MultiplierExponent(char letter) {
  switch (letter) {
    case 'R':
      return -2;
    case 'S':
      return -1;
    case 'H':
      return 1;
    default:
      break;
  }
  const std::size_t at = kEia96Letters.find(letter);
  if (at == std::string_view::npos) return std::nullopt;
  return static_cast<int>(at) + kEia96SmallestExponent;
}

}  // namespace vorwiderstand
