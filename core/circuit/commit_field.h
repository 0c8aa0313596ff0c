#pragma once

#include <string>
#include <string_view>

#include "core/circuit/circuit_values.h"
#include "core/circuit/input_field.h"

namespace vorwiderstand {

// What committing a field's text did.
struct CommittedText {
  std::string Shown;       // the text the field shows from then on
  bool Defaulted = false;  // the text was not a number, so the field's default was stored
};

// Parses `text`, stores it into the field's quantity and returns the text the
// field shows from then on. The value is rounded to a Real48 before the parse
// result is judged, so a text that is not a number still overflows when its
// digits read so far are too large. Text that is not a number stores the
// field's default (InputFieldDefault: 9.0, 1.6, 20.0, 1, 1) without a message
// and says so in Defaulted. Real fields show one decimal ("12" -> "12.0");
// count fields are truncated toward zero after the rounding ("2.9" -> 2, "2").
// Raises EMathError (EOverflow beyond the Real48 range, EInvalidOp for a count
// outside 32 bits); then `values` is left exactly as it was.
CommittedText CommitField(CircuitValues& values, InputField field, std::string_view text);

// The text the field shows at start-up, before anything is typed: its default
// as a commit shows it ("9.0", "1.6", "20.0", "1", "1"). Never raises.
std::string InputFieldStartupText(InputField field);

}  // namespace vorwiderstand
