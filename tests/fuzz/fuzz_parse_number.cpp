// Any byte string through ParseNumber. Only EOverflow may escape; the error
// position is 0 or lies in 1 .. length + 1; the position and the value agree
// with a second, deliberately plain reader of the same grammar, which on
// x86-64 computes with the 80-bit unit (two roundings per digit, then the
// scaling steps through the same power tables).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/number/extended80.h"
#include "core/number/math_error.h"
#include "core/number/parse_number.h"
#include "fuzz_check.h"
#include "tests/support/x87_oracle.h"

namespace vorwiderstand::fuzz {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The grammar read once more, by index, without sharing code with the core:
//   blank* [+|-] (something) digit* [. digit*] [(E|e) [+|-] digit+] end
struct Reading {
  std::int32_t errorPosition = 0;
  bool negative = false;
  std::string digits;      // integer and fraction digits in order
  std::int64_t scale = 0;  // exponent minus fraction digits, saturated far out
};

Reading Read(std::string_view text) {
  Reading r;
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto misfit = [&](std::size_t at) {
    r.errorPosition = static_cast<std::int32_t>(at + 1);
    return r;
  };
  while (i < n && text[i] == ' ') ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) r.negative = text[i++] == '-';
  if (i == n) return misfit(i);
  std::int64_t fractionDigits = 0;
  while (i < n && IsDigit(text[i])) r.digits += text[i++];
  if (i < n && text[i] == '.') {
    for (++i; i < n && IsDigit(text[i]); ++i, ++fractionDigits) r.digits += text[i];
  }
  std::int64_t exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    if (i == n || !IsDigit(text[i])) return misfit(i);
    for (; i < n && IsDigit(text[i]); ++i) {
      // Far beyond any scale that changes the result; the texts are short
      // enough that the fraction digits cannot pull it back.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != n) return misfit(i);
  r.scale = exponent - fractionDigits;
  return r;
}

#if VW_HAVE_X87

using testing_support::FaultFromFlags;
using testing_support::FromHardware;
using testing_support::HardwareDigits;
using testing_support::HardwareScale;

// What the unit makes of the reading: the value, or EOverflow when a step
// overflowed (the digits of a text that is not a number included).
Outcome HardwareValue(const Reading& r) {
  std::feclearexcept(FE_ALL_EXCEPT);
  long double value = HardwareDigits(r.digits);
  if (r.errorPosition == 0) {
    value = HardwareScale(value, r.scale);
    if (r.negative) value = -value;
  }
  Outcome outcome;
  outcome.faulted = FaultFromFlags(&outcome.kind);
  if (!outcome.faulted) outcome.value = FromHardware(value);
  return outcome;
}

#endif

}  // namespace
}  // namespace vorwiderstand::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorwiderstand;
  using namespace vorwiderstand::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::int32_t position = 0;
  const Outcome parsed = Capture([&] {
    const ParsedNumber p = ParseNumber(text);
    position = p.errorPosition;
    return p.value;
  });
  const std::string shown = "\"" + Printable(text) + "\"";
  Require(!parsed.faulted || parsed.kind == MathErrorKind::EOverflow,
          "ParseNumber raises only EOverflow", shown + " raised " + Describe(parsed));

  const Reading expected = Read(text);
  if (!parsed.faulted) {
    Require(position == 0 || (position >= 1 && static_cast<std::size_t>(position) <= size + 1),
            "the error position is 0 or in 1 .. length + 1",
            shown + " gave " + std::to_string(position));
    Require(position == expected.errorPosition, "the error position is the first misfit",
            shown + " gave " + std::to_string(position) + ", expected " +
                std::to_string(expected.errorPosition));
    Require(!parsed.value.IsNaN(), "a text never reads as a NaN", shown);
    if (position == 0) {
      Require(parsed.value.Sign() == expected.negative, "the value has the text's sign",
              shown + " gave " + Describe(parsed.value));
    } else {
      Require(!parsed.value.Sign(), "the digits of a text that is not a number are unsigned",
              shown + " gave " + Describe(parsed.value));
    }
  }

#if VW_HAVE_X87
  const Outcome unit = HardwareValue(expected);
  Require(parsed == unit, "ParseNumber agrees with the 80-bit unit",
          shown + ": unit " + Describe(unit) + ", software " + Describe(parsed));
#endif
  return 0;
}
