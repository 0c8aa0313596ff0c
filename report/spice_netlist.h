#pragma once

#include <optional>
#include <string>

#include "report/parts_list.h"

namespace vorwiderstand::report {

// The calculation of `source` (and its planner's recommended arrangement when
// there is one) as an ngspice netlist that reproduces its operating points at
// 25 degrees: the LEDs as the SPICE model of their curve (.model LED D(IS= N=
// RS= EG= XTI= TNOM=), 17 digits), the calculation's supply V1 through the
// resistor it recommends (the standard value above when a series was asked,
// else the exact one) into D_P strings of D_R LEDs (m=D_P), and each group of
// the arrangement with its own source V2, V3, ... through its resistor into
// its strings (m=count on the resistor and the LEDs). Before each source a
// comment "* erwartet: I A" carries the current the designer computed for it
// (all its strings together, 12 digits), and the netlist ends by printing
// every source's current. Empty when the LEDs follow the constant model or no
// calculation with a resistor above 0 ohms completed.
std::optional<std::string> SpiceNetlist(const PartsSource& source);

}  // namespace vorwiderstand::report
