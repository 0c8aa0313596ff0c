#pragma once

#include <string>

#include "core/number/extended80.h"

namespace vorwiderstand {

// How the figures beyond the window's two results are written: FormatFixed
// with width 1, so no text carries leading blanks, and a fixed number of
// decimals for each kind of quantity. One place, so every report and every
// front end shows the same figure alike.
//   OhmsText(142.5) -> "142.50"        CurrentText(18.974...) -> "18.97"
//   PowerText(0.14041) -> "0.140"      PercentText(17.777...) -> "17.8"
//   VoltsText(1) -> "1.0"
// The last shown digit is rounded half away from zero. Never raises.
std::string OhmsText(Extended80 ohms);        // 2 decimals
std::string CurrentText(Extended80 mA);       // 2 decimals
std::string PowerText(Extended80 watts);      // 3 decimals
std::string PercentText(Extended80 percent);  // 1 decimal
std::string VoltsText(Extended80 volts);      // 1 decimal, as a field shows volts
// A value read from a person, as plain as it reads: at most three decimals,
// no trailing zeros; from 1e36 on in exponent form, without blanks or the
// exponent's leading zeros.
//   4700 -> "4700";  0.22 -> "0.22";  0.25 -> "0.25";  1e40 -> "1.0E+40";  4.7e36 -> "4.7E+36"
std::string PlainText(Extended80 x);

}  // namespace vorwiderstand
