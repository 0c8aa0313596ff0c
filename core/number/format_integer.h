#pragma once

#include <cstdint>
#include <string>

namespace vorwiderstand {

// Decimal digits of n, "-" in front when negative, no blanks.
//   0 -> "0";  -2147483648 -> "-2147483648"
std::string FormatInteger(std::int32_t n);

}  // namespace vorwiderstand
