#pragma once

#include <string>
#include <string_view>

namespace vorwiderstand {

// The exact resistance a circuit asks for, told apart from the standard value beside it, as
// the report's plan lines and the circuit drawing write it:
//   "135.00" -> "exakt 135.00 Ohm"
std::string ExactValueWords(std::string_view ohms);

}  // namespace vorwiderstand
