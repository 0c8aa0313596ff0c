/*
 * Turns a fault kind or a caught exception into a stop-icon box, both worded through ErrorBoxText.
 */
#include "form/box.h"

#include "core/circuit/error_box_text.h"
#include "core/circuit/german_texts.h"

namespace vorwiderstand::form {

Box ErrorBox(MathErrorKind kind, std::string_view applicationTitle) {
  return {ErrorBoxText(FaultMessage(kind)), std::string{applicationTitle}, Box::Icon::Stop};
}

Box ErrorBoxFor(const std::exception& error, std::string_view applicationTitle) noexcept {
  try {
    if (const auto* fault = dynamic_cast<const EMathError*>(&error)) {
      return ErrorBox(fault->Kind(), applicationTitle);
    }
    return {ErrorBoxText(error.what()), std::string{applicationTitle}, Box::Icon::Stop};
  } catch (...) {
    // Building the strings can itself throw, for instance when memory runs out; leaving this
    // noexcept function that way would terminate the program.
    return {};
  }
}

}  // namespace vorwiderstand::form
