#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/circuit/calculate.h"
#include "core/circuit/circuit_values.h"
#include "core/circuit/input_field.h"
#include "core/number/math_error.h"
#include "form/box.h"
#include "form/designer_session.h"
#include "form/session.h"

namespace vorwiderstand::cli {

// The first fault of a run and the error box the window would show for it.
struct RunError {
  std::optional<InputField> field;  // empty when the calculation raised
  MathErrorKind kind;
  form::Box box;

  friend bool operator==(const RunError&, const RunError&) = default;
};

// Everything a front end reports about one run, as the form's session answered it.
struct RunRecord {
  form::PerField<std::optional<std::string>> given;  // the texts typed, as bytes
  form::PerField<std::string> shown;                 // what each field shows afterwards
  std::optional<ResultTexts> results;                // set when the calculation completed
  std::optional<form::Box> notice;                   // set when the calculation gave a notice
  std::optional<RunError> error;                     // the first fault only
  std::vector<InputField> defaulted;  // fields whose text was not a number, in commit order
  CircuitValues values;               // the stored quantities afterwards
};

// The window's session, driven as a person would: start-up, then leaving each
// field given a text after typing it, in the order VOLT, V_F, I_F, D_P, D_R, and
// then a press of Berechnen. A field not given keeps its start-up text and
// default. Every commit is attempted even after one faulted; the button is
// pressed only when none did, and `designer`, when given, hears of that press
// (start-up's own press is not the run's). Never throws EMathError.
//   {VOLT "12", V_F "3.3", D_P "2", D_R "3"} -> shown "12.0" "3.3" "20.0" "2" "3",
//                                               results " 52.5" "0.084"
RunRecord RunFields(const form::PerField<std::optional<std::string>>& given,
                    form::DesignerSession* designer = nullptr);

}  // namespace vorwiderstand::cli
