#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/circuit/calculate.h"
#include "core/circuit/circuit_values.h"
#include "core/circuit/input_field.h"
#include "core/number/math_error.h"

namespace vorwiderstand::cli {

inline constexpr std::size_t kFieldCount = kInputFields.size();

// One slot per field, indexed by InputField.
template <typename T>
using PerField = std::array<T, kFieldCount>;

constexpr std::size_t FieldIndex(InputField field) {
  return static_cast<std::size_t>(field);
}

// What the calculation asked to show the user, as it put it.
struct Notice {
  std::string text;
  std::string caption;

  friend bool operator==(const Notice&, const Notice&) = default;
};

struct RunError {
  std::optional<InputField> field;  // empty when the calculation raised
  MathErrorKind kind;

  friend bool operator==(const RunError&, const RunError&) = default;
};

// Everything a front end reports about one run.
struct RunRecord {
  PerField<std::optional<std::string>> given;  // the texts typed, as bytes
  PerField<std::string> shown;                 // what each field shows afterwards
  std::optional<ResultTexts> results;          // set when the calculation completed
  std::optional<Notice> notice;                // set when the calculation gave a notice
  std::optional<RunError> error;               // the first fault only
  std::vector<InputField> defaulted;  // fields whose text was not a number, in commit order
  CircuitValues values;               // the stored quantities afterwards
};

// Starts from the defaults, commits each given text as leaving its field
// would, in the order VOLT, V_F, I_F, D_P, D_R, and calculates as a press of
// the button would. A field not given keeps its start-up text and default.
// Every commit is attempted even after one raised; the calculation runs only
// when none did. Never throws EMathError.
//   {VOLT "12", V_F "3.3", D_P "2", D_R "3"} -> shown "12.0" "3.3" "20.0" "2" "3",
//                                               results " 52.5" "0.084"
RunRecord RunFields(const PerField<std::optional<std::string>>& given);

}  // namespace vorwiderstand::cli
