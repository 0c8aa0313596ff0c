#include "core/commit_field.h"

#include <cstdint>

#include "core/format_fixed.h"
#include "core/format_integer.h"
#include "core/parse_number.h"
#include "core/real48.h"
#include "core/trunc_to_integer.h"

namespace vorwiderstand {

namespace {

// A count field falls back to the real 1.0, which truncates to 1.
constexpr Real48 kCountDefault{{0x81, 0x00, 0x00, 0x00, 0x00, 0x00}};

constexpr int kFieldWidth = 1;
constexpr int kFieldDecimals = 1;

Real48 FieldDefault(InputField field) {
  const CircuitValues defaults = DefaultCircuitValues();
  switch (field) {
    case InputField::VOLT:
      return defaults.SupplyVoltage;
    case InputField::V_F:
      return defaults.ForwardVoltage;
    case InputField::I_F:
      return defaults.ForwardCurrent;
    case InputField::D_P:
    case InputField::D_R:
      break;
  }
  return kCountDefault;
}

Real48* RealTarget(CircuitValues& values, InputField field) {
  switch (field) {
    case InputField::VOLT:
      return &values.SupplyVoltage;
    case InputField::V_F:
      return &values.ForwardVoltage;
    case InputField::I_F:
      return &values.ForwardCurrent;
    case InputField::D_P:
    case InputField::D_R:
      break;
  }
  return nullptr;
}

std::int32_t& CountTarget(CircuitValues& values, InputField field) {
  return field == InputField::D_P ? values.ParallelCount : values.SeriesCount;
}

}  // namespace

std::string CommitField(CircuitValues& values, InputField field, std::string_view text) {
  const ParsedNumber parsed = ParseNumber(text);
  // Rounded before the error position is looked at: the digits of a text that
  // is not a number can still overflow here.
  Real48 candidate = StoreReal48(parsed.value);
  if (parsed.errorPosition != 0) {
    candidate = FieldDefault(field);
  }

  // Everything that can raise runs before the target is written.
  if (Real48* target = RealTarget(values, field)) {
    std::string shown = FormatFixed(LoadReal48(candidate), kFieldWidth, kFieldDecimals);
    *target = candidate;
    return shown;
  }
  const std::int32_t count = TruncToInteger(LoadReal48(candidate));
  std::string shown = FormatInteger(count);
  CountTarget(values, field) = count;
  return shown;
}

}  // namespace vorwiderstand
