#pragma once

#include <cstdint>
#include <string_view>

#include "core/number/extended80.h"

namespace vorwiderstand {

struct ParsedNumber {
  Extended80 value;
  // 0 when the whole text is a number; otherwise the 1-based position of the
  // first character that does not fit (length + 1 when the text ends too early).
  // A position past INT32_MAX, possible only in a text of over 2 GiB, is
  // reported as INT32_MAX, which still marks the text as not a number.
  std::int32_t errorPosition = 0;
};

// Reads an 8-bit text of the form
//   blank* [+|-] digit* [. digit*] [(E|e) [+|-] digit+]
// with at least one character after the blanks and sign. "." is the only
// decimal point, in every locale. Each digit costs two roundings
// (acc = acc*10, acc = acc+d); the scale is applied by ScaleByPowerOfTen.
//   "1.6"   -> (nearest 1.6, 0)        "."   -> (+0, 0)      "-0" -> (-0, 0)
//   "E5"    -> (+0, 0)                 "1,6" -> (1, 2)       ""   -> (0, 1)
//   "1.2.3" -> (12, 4)                 "1e+" -> (1, 4)       "1e6000" -> (+inf, 0)
// For a text that is not a number the value is the digits read so far as one
// whole number, neither scaled nor signed. Never raises for a bad text; raises
// EMathError(EOverflow) only when the digits or a scaling step overflow.
ParsedNumber ParseNumber(std::string_view text);

}  // namespace vorwiderstand
