#include "cli/field_run.h"

#include <utility>

#include "core/circuit/circuit_values.h"
#include "core/circuit/commit_field.h"

namespace vorwiderstand::cli {

RunRecord RunFields(const PerField<std::optional<std::string>>& given) {
  RunRecord record;
  record.given = given;
  record.values = DefaultCircuitValues();
  CircuitValues& values = record.values;

  for (const InputField field : kInputFields) {
    const std::optional<std::string>& text = given[FieldIndex(field)];
    std::string& shown = record.shown[FieldIndex(field)];
    if (!text) {
      shown = InputFieldStartupText(field);
      continue;
    }
    try {
      CommittedText committed = CommitField(values, field, *text);
      shown = std::move(committed.Shown);
      if (committed.Defaulted) {
        record.defaulted.push_back(field);
      }
    } catch (const EMathError& e) {
      shown = *text;
      if (!record.error) {
        record.error = RunError{field, e.Kind()};
      }
    }
  }
  if (record.error) {
    return record;
  }

  try {
    record.results = Calculate(values, [&record](std::string_view text, std::string_view caption) {
      record.notice = Notice{std::string{text}, std::string{caption}};
    });
  } catch (const EMathError& e) {
    record.error = RunError{std::nullopt, e.Kind()};
  }
  return record;
}

}  // namespace vorwiderstand::cli
