#include "cli/field_run.h"

#include "core/circuit_values.h"
#include "core/commit_field.h"
#include "core/parse_number.h"

namespace vorwiderstand::cli {

std::string_view FieldCaption(InputField field) {
  switch (field) {
    case InputField::VOLT:
      return "Spannung in Volt";
    case InputField::V_F:
      return "Diodenspannung [V]";
    case InputField::I_F:
      return "Diodenstrom [mA]";
    case InputField::D_P:
      return "Anzah LED parallel";
    case InputField::D_R:
      return "Anzahl LED in Reihe";
  }
  return {};
}

std::string_view StartupText(InputField field) {
  switch (field) {
    case InputField::VOLT:
      return "9.0";
    case InputField::V_F:
      return "1.6";
    case InputField::I_F:
      return "20.0";
    case InputField::D_P:
    case InputField::D_R:
      return "1";
  }
  return {};
}

RunRecord RunFields(const PerField<std::optional<std::string>>& given) {
  RunRecord record;
  record.given = given;
  CircuitValues values = DefaultCircuitValues();

  for (const InputField field : kInputFields) {
    const std::optional<std::string>& text = given[FieldIndex(field)];
    std::string& shown = record.shown[FieldIndex(field)];
    if (!text) {
      shown = StartupText(field);
      continue;
    }
    try {
      shown = CommitField(values, field, *text);
      // The commit succeeded, so this parse cannot raise either.
      if (ParseNumber(*text).errorPosition != 0) {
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
    record.results =
        Calculate(values, [&record](std::string_view, std::string_view) { record.notice = true; });
  } catch (const EMathError& e) {
    record.error = RunError{std::nullopt, e.Kind()};
  }
  return record;
}

}  // namespace vorwiderstand::cli
