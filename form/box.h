#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "core/number/math_error.h"

namespace vorwiderstand::form {

// A modal box as a front end shows it: one OK button, the text, the caption
// and an icon. Texts are UTF-8.
struct Box {
  enum class Icon { None, Stop };
  std::string text;
  std::string caption;
  Icon icon = Icon::None;
  friend bool operator==(const Box&, const Box&) = default;
};

// The error box of a fault: the fault's German message with the closing period
// of ErrorBoxText, captioned with the program's title, with the stop icon.
//   (EZeroDivide, "Vorwiderstand") -> {"Fließkommadivision durch Null.", "Vorwiderstand", Stop}
Box ErrorBox(MathErrorKind kind, std::string_view applicationTitle);

// The error box for anything a front end caught escaping a handler: an
// EMathError reads as its fault; any other error shows its what() (taken as
// UTF-8) by the same period rule. Never throws.
Box ErrorBoxFor(const std::exception& error, std::string_view applicationTitle) noexcept;

}  // namespace vorwiderstand::form
