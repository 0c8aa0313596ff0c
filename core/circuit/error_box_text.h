#pragma once

#include <string>
#include <string_view>

namespace vorwiderstand {

// The text of an error box: the message with a closing period, appended when
// the message is not empty and its last character's code lies above that of
// "." (46). The message is UTF-8; every byte of a character beyond ASCII lies
// above "." too, so the last byte decides as the last character would.
//   "Fließkommadivision durch Null" -> "Fließkommadivision durch Null."
//   "Fertig." -> "Fertig.",  "a-" -> "a-",  "a/" -> "a/.",  "" -> ""
std::string ErrorBoxText(std::string_view message);

}  // namespace vorwiderstand
