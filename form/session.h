#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/circuit/calculate.h"
#include "core/circuit/circuit_values.h"
#include "core/circuit/input_field.h"
#include "core/number/math_error.h"
#include "form/box.h"

// What the window does, without a window: a front end tells the session what
// the user did and shows what the session answers. The session never blocks,
// never calls back and never throws an EMathError: everything to show comes
// back as data, in the order a person sees it.
namespace vorwiderstand::form {

// One slot per field, indexed by the InputField's value.
template <typename T>
using PerField = std::array<T, kInputFields.size()>;

constexpr std::size_t FieldIndex(InputField field) {
  return static_cast<std::size_t>(field);
}

// What pressing Berechnen gives. The front end shows, in this order:
//   1. the notice box, when `notice` is set; the result labels still show the
//      old texts while it is open;
//   2. then either the new results (written into R_V and WATT), or the error
//      box, when the calculation met a fault: the labels keep their texts.
// The calculation ran to its end (or to its fault) before this is returned, as
// it would with a box that blocks: nothing can run between its steps.
struct PressAnswer {
  std::optional<Box> notice;
  std::optional<ResultTexts> results;  // set exactly when `fault` is not
  std::optional<MathErrorKind> fault;
  std::optional<Box> error;  // the error box of `fault`
};

// What leaving a field gives: the text the field shows from then on, or a
// fault, after which the field keeps what was typed and the error box is shown.
struct LeaveAnswer {
  std::optional<std::string> shown;  // bytes, as the core writes them; unset on a fault
  bool defaulted = false;            // the text was not a number: the default was stored
  std::optional<MathErrorKind> fault;
  std::optional<Box> error;
};

// What start-up gives: the five fields' texts and the first press of Berechnen.
struct StartAnswer {
  PerField<std::string> fields;  // "9.0", "1.6", "20.0", "1", "1", by InputField
  PressAnswer press;             // with the defaults: "370.0", "0.148", no notice
};

class Session {
 public:
  // `applicationTitle` captions the error box (UTF-8).
  explicit Session(std::string applicationTitle);

  // Stores the defaults and calculates once, as the window does before it is
  // first shown. The front end writes the texts into the fields in StartupOrder()
  // (writing a text from the program commits nothing), then handles `press`
  // as for a press of Berechnen.
  StartAnswer Start();

  // The focus leaves `field`, which shows `text` (the bytes of FieldBytes):
  // commits it. On a fault the stored quantity keeps its old value.
  //   "12" into VOLT -> shown "12.0";  "abc" -> shown "9.0", defaulted;
  //   "1e39" -> fault EOverflow, error box "Überlauf bei Fließkommaoperation."
  LeaveAnswer Leave(InputField field, std::string_view text);

  // Berechnen is pressed: calculates from the stored quantities (never from
  // the texts). What the calculation stored before a fault stays stored.
  PressAnswer Press();

  const CircuitValues& values() const { return values_; }
  const std::string& applicationTitle() const { return applicationTitle_; }

 private:
  CircuitValues values_;
  std::string applicationTitle_;
};

}  // namespace vorwiderstand::form
