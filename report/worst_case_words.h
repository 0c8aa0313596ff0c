#pragma once

#include <string>

#include "core/circuit/worst_case.h"

namespace vorwiderstand::report {

// The worst case of one resistor and its strings as the report's lines close with it, the
// current's range and the highest power:
//   "Grenzfälle 10.16 bis 26.67 mA, höchstens 0.101 W"
std::string WorstCaseWords(const WorstCaseTexts& worst);

}  // namespace vorwiderstand::report
