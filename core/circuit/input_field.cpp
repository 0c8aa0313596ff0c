#include "core/circuit/input_field.h"

#include <cstddef>

namespace vorwiderstand {

namespace {

struct FieldRow {
  InputField field;
  std::string_view name;
  InputFieldQuantity quantity;
  Real48 defaultValue;  // byte image, exponent byte first
};

// One row a field, in the order of InputField. Each default is what
// StoreReal48 makes of the decimal number, so typing it into its field stores
// the same bits.
constexpr std::array<FieldRow, kInputFields.size()> kRows{{
    {InputField::VOLT,
     "VOLT",
     {&CircuitValues::SupplyVoltage, nullptr},
     {{0x84, 0x00, 0x00, 0x00, 0x00, 0x10}}},  // 9.0
    {InputField::V_F,
     "V_F",
     {&CircuitValues::ForwardVoltage, nullptr},
     {{0x81, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}}},  // 1.6 + 3.6e-13
    {InputField::I_F,
     "I_F",
     {&CircuitValues::ForwardCurrent, nullptr},
     {{0x85, 0x00, 0x00, 0x00, 0x00, 0x20}}},  // 20.0
    {InputField::D_P,
     "D_P",
     {nullptr, &CircuitValues::ParallelCount},
     {{0x81, 0x00, 0x00, 0x00, 0x00, 0x00}}},  // 1.0
    {InputField::D_R,
     "D_R",
     {nullptr, &CircuitValues::SeriesCount},
     {{0x81, 0x00, 0x00, 0x00, 0x00, 0x00}}},  // 1.0
}};

constexpr bool RowsInFieldOrder() {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (static_cast<std::size_t>(kRows[i].field) != i) return false;
  }
  return true;
}
static_assert(RowsInFieldOrder());

const FieldRow& RowOf(InputField field) {
  return kRows[static_cast<std::size_t>(field)];
}

}  // namespace

std::string_view InputFieldName(InputField field) {
  return RowOf(field).name;
}

InputFieldQuantity QuantityOf(InputField field) {
  return RowOf(field).quantity;
}

Real48 InputFieldDefault(InputField field) {
  return RowOf(field).defaultValue;
}

}  // namespace vorwiderstand
