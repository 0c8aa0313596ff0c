#pragma once

#include <string>
#include <string_view>

#include "core/circuit/arrangement_plan.h"

namespace vorwiderstand {

// One group of strings with the words of its resistor, as the report's plan and the circuit
// drawing's description both begin it; each goes on in its own way after the parenthesis.
//   ({2, 3}, "150 Ohm") -> "2 × (3 LED + 150 Ohm)"
//   ({1, 4}, "keine Angabe") -> "1 × (4 LED + keine Angabe)"
std::string GroupWords(const StringGroup& strings, std::string_view resistor);

// The current in each string of a group, in milliamperes:
//   "18.00" -> "18.00 mA je Strang"
std::string PerStringWords(std::string_view current);

}  // namespace vorwiderstand
