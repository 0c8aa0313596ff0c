#include "core/number/format_fixed.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "core/number/extended80_operands.h"
#include "core/number/powers_of_ten.h"
#include "core/number/scale_by_power_of_ten.h"

namespace vorwiderstand {

namespace {

constexpr int kMaxWidth = 255;
constexpr int kMaxDecimals = 216;
// Beyond this decimal exponent the fixed form would need more than 37 integer
// digits, so the exponent form takes over.
constexpr int kLargestFixedExponent = 35;
constexpr int kSignificantDigits = 18;
constexpr int kExponentFormOverhead = 8;  // sign, point, "E", exponent sign, four digits
constexpr int kMinExponentFormDigits = 2;
constexpr int kExponentDigits = 4;
constexpr std::uint64_t kLeadThreshold = 1'000'000'000'000'000'000;  // 10^18

// est = floor(b * 19728 / 65536) estimates floor(b * log10(2)) from below:
// 19728/65536 = 0.301025390625 lies just under log10(2) = 0.30102999..., so
// 10^est never exceeds 2^b <= y and the scaled y never drops below 1. The
// shortfall over the whole exponent range (b < 16384) is under 0.08, so y is
// below 24 after the first round and below 16 after the second.
constexpr int kLog2TenNumerator = 19728;
constexpr int kLog2TenDenominator = 65536;

// The decimal exponent E and y with y * 10^E = a (up to the rounding of the
// scaling steps): E = 0 and y = a below 10, otherwise y in [1, 16).
struct Scaled {
  int exponent = 0;
  Extended80 y;
};

Scaled ScaleIntoRange(Extended80 a) {
  Scaled s{0, a};
  if (IsLess(a, kPowersOfTenUnits[1])) return s;
  for (;;) {
    const int binaryExponent = s.y.BiasedExponent() - Extended80::kExponentBias;
    // y >= 1 here, so the exponent is not negative and division floors.
    const int estimate = binaryExponent * kLog2TenNumerator / kLog2TenDenominator;
    if (estimate == 0) return s;
    s.exponent += estimate;
    s.y = ScaleByPowerOfTen(s.y, -estimate);
  }
}

// v rounded to a whole number, ties to even. v is finite, not negative and
// below 2^64.
std::uint64_t RoundToWhole(Extended80 v) {
  constexpr int kFractionBitsAtOne = 63;  // significand bits below the integer bit
  const int exponent = v.BiasedExponent() - Extended80::kExponentBias;
  if (v.BiasedExponent() == 0 || exponent < -1) return 0;  // below 1/2
  if (exponent >= kFractionBitsAtOne) return v.significand;
  const int shift = kFractionBitsAtOne - exponent;  // 1 .. 64
  std::uint64_t whole = shift == 64 ? 0 : v.significand >> shift;
  const std::uint64_t dropped = shift == 64 ? v.significand : v.significand & ((1ull << shift) - 1);
  const std::uint64_t half = 1ull << (shift - 1);
  if (dropped > half || (dropped == half && (whole & 1) != 0)) ++whole;
  return whole;
}

// At most the lead, 37 integer digits and 216 decimals.
constexpr std::size_t kMaxDigitString = 1 + (kLargestFixedExponent + 1) + kMaxDecimals;

// The lead digit ("0" or "1") followed by the first `wanted` digits of y, the
// 18 significant ones padded with zeros, rounded on the first dropped digit.
// Kept in a fixed buffer: formatting is on the path of every field and label,
// and this spares it a heap allocation.
class DigitString {
 public:
  DigitString(Extended80 y, int wanted) {
    std::uint64_t n = RoundToWhole(Multiply(y, kPowersOfTenUnits[17]));
    length_ = 1 + static_cast<std::size_t>(std::max(wanted, kSignificantDigits));
    std::fill_n(digits_.begin(), length_, '0');
    if (n >= kLeadThreshold) {
      digits_[0] = '1';
      n -= kLeadThreshold;
    }
    for (int i = kSignificantDigits; i >= 1; --i, n /= 10) {
      digits_[static_cast<std::size_t>(i)] = static_cast<char>('0' + n % 10);
    }
    if (wanted < kSignificantDigits) {
      // Only the first dropped digit counts, so an exact half goes up.
      if (digits_[static_cast<std::size_t>(wanted) + 1] >= '5') {
        // Never carries past the lead: after a lead "1" the next digit is at most 5.
        for (auto i = static_cast<std::size_t>(wanted);; --i) {
          if (digits_[i] != '9') {
            ++digits_[i];
            break;
          }
          digits_[i] = '0';
        }
      }
      length_ = 1 + static_cast<std::size_t>(wanted);
    }
  }

  char operator[](std::size_t i) const { return digits_[i]; }
  std::string_view View() const { return {digits_.data(), length_}; }

 private:
  std::array<char, kMaxDigitString> digits_;
  std::size_t length_;
};

std::string PadToWidth(std::string text, int width) {
  const auto wanted = static_cast<std::size_t>(width);
  if (text.size() < wanted) text.insert(0, wanted - text.size(), ' ');
  return text;
}

std::string FixedForm(bool negative, const Scaled& s, int decimals) {
  const DigitString digits(s.y, s.exponent + 1 + decimals);
  const std::size_t integerStart = digits[0] == '1' ? 0 : 1;
  const auto integerEnd = static_cast<std::size_t>(s.exponent) + 2;
  std::string text;
  if (negative) text.push_back('-');
  text.append(digits.View().substr(integerStart, integerEnd - integerStart));
  if (decimals > 0) {
    text.push_back('.');
    text.append(digits.View().substr(integerEnd, static_cast<std::size_t>(decimals)));
  }
  return text;
}

std::string ExponentForm(bool negative, Scaled s, int width) {
  const int shown =
      std::clamp(width - kExponentFormOverhead, kMinExponentFormDigits, kSignificantDigits);
  const DigitString digits(s.y, shown);
  // With a lead "1" the last rounded digit is cut, not rounded again.
  std::size_t first = 1;
  if (digits[0] == '1') {
    ++s.exponent;
    first = 0;
  }
  std::string text(1, negative ? '-' : ' ');
  text.push_back(digits[first]);
  text.push_back('.');
  text.append(digits.View().substr(first + 1, static_cast<std::size_t>(shown) - 1));
  text.push_back('E');
  text.push_back(s.exponent < 0 ? '-' : '+');
  int magnitude = s.exponent < 0 ? -s.exponent : s.exponent;
  std::string exponentDigits(kExponentDigits, '0');
  for (int i = kExponentDigits - 1; i >= 0; --i, magnitude /= 10) {
    exponentDigits[static_cast<std::size_t>(i)] = static_cast<char>('0' + magnitude % 10);
  }
  return text + exponentDigits;
}

// For infinities, NaNs and encodings the arithmetic refuses as operands. None
// comes from a stored value; any honest text will do, as long as formatting
// never raises.
std::string SpecialForm(Extended80 x) {
  if (x.IsInfinity()) return x.Sign() ? "-INF" : "INF";
  return "NAN";
}

}  // namespace

std::string FormatFixed(Extended80 x, int width, int decimals) {
  width = std::clamp(width, 0, kMaxWidth);
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  if (!detail::IsFiniteOperand(x)) return PadToWidth(SpecialForm(x), width);

  const bool negative = x.Sign();
  const Scaled s = ScaleIntoRange(Abs(x));
  if (s.exponent > kLargestFixedExponent) {
    return PadToWidth(ExponentForm(negative, s, width), width);
  }
  return PadToWidth(FixedForm(negative, s, decimals), width);
}

}  // namespace vorwiderstand
