#include "cli/option_text.h"

#include "core/number/math_error.h"
#include "core/number/parse_number.h"

namespace vorwiderstand::cli {

std::string Shown(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      constexpr char kHex[] = "0123456789ABCDEF";
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xF];
    } else {
      shown += c;
    }
  }
  return shown;
}

std::string Quoted(std::string_view text) {
  return '"' + Shown(text) + '"';
}

OptionReading<Extended80> ReadNumber(std::string_view text, std::string_view what) {
  const std::string named = what.empty() ? std::string{} : std::string{what} + ' ';
  OptionReading<Extended80> reading;
  ParsedNumber parsed;
  try {
    parsed = ParseNumber(text);
  } catch (const EMathError&) {
    reading.problem = named + Shown(text) + " is too large";
    return reading;
  }
  if (parsed.errorPosition != 0) {
    reading.problem = named + Quoted(text) + " is not a number";
  } else if (parsed.value.IsInfinity()) {
    reading.problem = named + Shown(text) + " is too large";
  } else {
    reading.value = parsed.value;
  }
  return reading;
}

}  // namespace vorwiderstand::cli
