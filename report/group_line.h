#pragma once

#include <string>

#include "core/circuit/arrangement_plan.h"

namespace vorwiderstand::report {

// The wiring of one group of strings and its resistor of `series`, in German,
// as the command line prints it under its arrangement and the page shows it:
//   "2 × (3 LED + 150 Ohm) braun-grün-braun-gold (150R, SMD 151, EIA-96 18A),
//    exakt 135.00 Ohm: 18.00 mA je
//    Strang, 0.049 W, Belastbarkeit 0.125 W; Grenzfälle 10.16 bis 26.67 mA,
//    höchstens 0.101 W"     (one line)
// Without a standard value: "1 × (1 LED + keine Angabe), exakt 74000000000.00 Ohm";
// "Belastbarkeit keine Angabe" without a rating, no "; Grenzfälle ..." without
// a worst case; no bands where the series has none.
std::string GroupLine(const PlannedGroup& group, StandardSeries series);

}  // namespace vorwiderstand::report
