#pragma once

#include <string>
#include <string_view>

namespace vorwiderstand {

// A range of two figures and their unit, written once after the upper end, as the report, the
// plot and its description all give a range:
//   ("10.16", "26.67", "mA") -> "10.16 bis 26.67 mA"
std::string RangeWords(std::string_view low, std::string_view high, std::string_view unit);

}  // namespace vorwiderstand
