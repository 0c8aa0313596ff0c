#pragma once

#include <string>
#include <string_view>

#include "core/circuit_values.h"
#include "core/input_field.h"

namespace vorwiderstand {

// Parses `text`, stores it into the field's quantity and returns the text the
// field shows from then on. The value is rounded to a Real48 before the parse
// result is judged, so a text that is not a number still overflows when its
// digits read so far are too large. Text that is not a number stores the
// field's default (9.0, 1.6, 20.0, 1, 1) without a message. Real fields show
// one decimal ("12" -> "12.0"); count fields are truncated toward zero after
// the rounding ("2.9" -> 2, "2").
// Raises EMathError (EOverflow beyond the Real48 range, EInvalidOp for a count
// outside 32 bits); then `values` is left exactly as it was.
std::string CommitField(CircuitValues& values, InputField field, std::string_view text);

}  // namespace vorwiderstand
