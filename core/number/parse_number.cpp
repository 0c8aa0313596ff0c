#include "core/number/parse_number.h"

#include <array>
#include <limits>

#include "core/number/powers_of_ten.h"
#include "core/number/scale_by_power_of_ten.h"

namespace vorwiderstand {

namespace {

constexpr std::uint64_t kLargestWhole = std::numeric_limits<std::uint64_t>::max();

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsSign(char c) {
  return c == '+' || c == '-';
}
bool IsExponentLetter(char c) {
  return c == 'E' || c == 'e';
}
int DigitValue(char c) {
  return c - '0';
}

// 10^0 .. 10^19, every power of ten below 2^64.
constexpr int kExactPowers = 20;
constexpr auto kWholePowersOfTen = [] {
  std::array<std::uint64_t, kExactPowers> powers{};
  std::uint64_t power = 1;
  for (auto& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

// The digit accumulator acc := acc*10 + d, each step rounded to Extended80.
// While acc stays below 2^64 both steps are exact, so it is kept as an integer
// and rounding starts only once it grows beyond; the bits are the same.
class DigitAccumulator {
 public:
  void Append(int digit) {
    const auto d = static_cast<std::uint64_t>(digit);
    if (isWhole_ && whole_ <= (kLargestWhole - d) / 10) {
      whole_ = whole_ * 10 + d;
      return;
    }
    if (isWhole_) {
      value_ = FromUint64(whole_);
      isWhole_ = false;
    }
    value_ = Multiply(value_, kPowersOfTenUnits[1]);
    value_ = Add(value_, FromInt32(digit));
  }

  Extended80 Value() const { return isWhole_ ? FromUint64(whole_) : value_; }

  // ScaleByPowerOfTen(Value(), scale). Typical texts ("9.0", "370.0") are
  // whole numbers whose scaling is exact in 64-bit integers; that result is
  // the one the rounded step would give, found without it.
  Extended80 Scaled(std::int32_t scale) const {
    if (isWhole_ && scale != 0 && scale > -kExactPowers && scale < kExactPowers) {
      const std::uint64_t power =
          kWholePowersOfTen[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
      if (scale < 0 && whole_ % power == 0) return FromUint64(whole_ / power);
      if (scale > 0 && whole_ <= kLargestWhole / power) return FromUint64(whole_ * power);
    }
    return ScaleByPowerOfTen(Value(), scale);
  }

 private:
  bool isWhole_ = true;
  std::uint64_t whole_ = 0;
  Extended80 value_;
};

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
  return a > kLargestWhole - b ? kLargestWhole : a + b;
}

// exponent - fractionDigits, clamped to [-kScaleLimit, kScaleLimit]: any scale
// beyond gives the same result, so the clamp changes nothing and the scale never
// overflows. The
// exponent's magnitude arrives already saturated by ExponentCap, which keeps
// the sign and the clamp exact.
std::int32_t Scale(bool negativeExponent, std::uint64_t exponent, std::uint64_t fractionDigits) {
  const auto limit = static_cast<std::uint64_t>(kScaleLimit);
  if (negativeExponent) {
    const std::uint64_t down = SaturatingAdd(exponent, fractionDigits);
    return -static_cast<std::int32_t>(down < limit ? down : limit);
  }
  if (exponent >= fractionDigits) {
    const std::uint64_t up = exponent - fractionDigits;
    return static_cast<std::int32_t>(up < limit ? up : limit);
  }
  const std::uint64_t down = fractionDigits - exponent;
  return -static_cast<std::int32_t>(down < limit ? down : limit);
}

// An exponent magnitude above this value cannot change the clamped scale: a
// negative one is past the limit on its own, and a positive one stays past it
// after the fraction digits are taken off.
std::uint64_t ExponentCap(bool negativeExponent, std::uint64_t fractionDigits) {
  const auto limit = static_cast<std::uint64_t>(kScaleLimit);
  return negativeExponent ? limit : SaturatingAdd(fractionDigits, limit);
}

// 1-based. A text too long for a 32-bit position reports the largest one,
// which still marks it as not a number.
std::int32_t ErrorPosition(std::size_t index) {
  constexpr auto kLargest = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
  return index < kLargest ? static_cast<std::int32_t>(index + 1)
                          : std::numeric_limits<std::int32_t>::max();
}

}  // namespace

ParsedNumber ParseNumber(std::string_view text) {
  const std::size_t end = text.size();
  std::size_t at = 0;
  DigitAccumulator acc;
  auto notANumber = [&acc](std::size_t index) {
    return ParsedNumber{acc.Value(), ErrorPosition(index)};
  };

  while (at < end && text[at] == ' ') ++at;
  bool negative = false;
  if (at < end && IsSign(text[at])) negative = text[at++] == '-';
  if (at == end) return notANumber(at);

  while (at < end && IsDigit(text[at])) acc.Append(DigitValue(text[at++]));
  std::uint64_t fractionDigits = 0;
  if (at < end && text[at] == '.') {
    ++at;
    for (; at < end && IsDigit(text[at]); ++at, ++fractionDigits) acc.Append(DigitValue(text[at]));
  }

  bool negativeExponent = false;
  std::uint64_t exponent = 0;
  if (at < end && IsExponentLetter(text[at])) {
    ++at;
    if (at < end && IsSign(text[at])) negativeExponent = text[at++] == '-';
    if (at == end || !IsDigit(text[at])) return notANumber(at);
    const std::uint64_t cap = ExponentCap(negativeExponent, fractionDigits);
    for (; at < end && IsDigit(text[at]); ++at) {
      const auto d = static_cast<std::uint64_t>(DigitValue(text[at]));
      exponent = exponent > (cap - d) / 10 ? cap : exponent * 10 + d;
    }
  }
  if (at != end) return notANumber(at);

  Extended80 value = acc.Scaled(Scale(negativeExponent, exponent, fractionDigits));
  if (negative) value = Negate(value);
  return {value, 0};
}

}  // namespace vorwiderstand
