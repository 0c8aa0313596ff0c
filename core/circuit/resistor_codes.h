#pragma once

#include <optional>
#include <string>

#include "core/circuit/standard_series.h"

// The codes a standard value is printed with besides its colour bands. The
// letter code and the SMD marking write exactly the significant digits of the
// value's series (two for E3 to E24, three for E48 to E192), so a code says
// which series the part belongs to as the bands do; a value with more
// significant digits than its series has gets neither. A value outside 0.1
// ohm to 10 megohms has no code of any kind. None of these raises.
namespace vorwiderstand {

// The letter-and-digit code (IEC 60062): the letter stands where the decimal
// point would, and gives the multiplier: R x1, K x10^3, M x10^6 (G x10^9 is
// never needed below 10 megohms). The letter is the largest that leaves at
// least one digit in front of it; below 1 ohm the code begins with R. The
// digits are the series' significant digits, and more only where the
// integer part needs them (470 ohms in E24 is "470R"; "K47" would say the
// same but nobody reads it that way).
//   E24: 0.47 -> "R47"   4.7 -> "4R7"   47 -> "47R"   470 -> "470R"
//        1 -> "1R0"      4700 -> "4K7"  47000 -> "47K"  1e6 -> "1M0"  1e7 -> "10M"
//   E96: 0.1 -> "R100"   4990 -> "4K99"  10000 -> "10K0"  100000 -> "100K"
std::optional<std::string> LetterCode(StandardValue value, StandardSeries series);

// The SMD marking: for E3 to E24 three characters, two significant digits and
// the power of ten ("471" is 47 x 10^1), for E48 to E192 four, three digits
// and the power. Where the power would be negative (below 10 ohms with three
// characters, below 100 with four) R stands for the decimal point. Below 1 ohm
// the marking begins with R ("R47", not "0R47"): it keeps the marking's
// length, so a three-character marking still shows two significant digits;
// reading takes "0R47" as well.
//   E24: 470 -> "471"   10 -> "100"   4.7 -> "4R7"   1 -> "1R0"   0.47 -> "R47"
//        1e7 -> "106"
//   E96: 4700 -> "4701" (E192)   49.9 -> "49R9"   10 -> "10R0"   100 -> "1000"
//        0.1 -> "R100"   1e7 -> "1005"
std::optional<std::string> SmdMarking(StandardValue value, StandardSeries series);

// The EIA-96 code of a value of E96, whatever series it was picked from: the
// value's two-digit index in the E96 decade (01 = 100 ... 96 = 976) and the
// multiplier letter Z x0.001, Y x0.01, X x0.1, A x1, B x10, C x100, D x1000,
// E x10^4, F x10^5 (the other spellings R, S and H for Y, X and B are read,
// never written). Empty for a value whose three digits are not in E96.
//   100 -> "01A"   10000 -> "01C"   4990 -> "68B"   0.1 -> "01Z"   1e7 -> "01F"
//   4700 -> empty (470 is only in E192);  1000 (E24) -> "01B"
std::optional<std::string> Eia96Code(StandardValue value);

// The power of ten an EIA-96 multiplier letter stands for, upper case only:
//   'Z' -> -3;  'Y', 'R' -> -2;  'X', 'S' -> -1;  'A' -> 0;  'B', 'H' -> 1;
//   'C' -> 2;  'D' -> 3;  'E' -> 4;  'F' -> 5;  any other -> empty
std::optional<int> Eia96MultiplierExponent(char letter);

}  // namespace vorwiderstand
