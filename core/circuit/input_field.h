#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/circuit/circuit_values.h"
#include "core/number/real48.h"

namespace vorwiderstand {

// The five fields whose text is committed to a CircuitValues.
enum class InputField { VOLT, V_F, I_F, D_P, D_R };

// In the order a script commits them: VOLT, V_F, I_F, D_P, D_R.
inline constexpr std::array<InputField, 5> kInputFields{
    InputField::VOLT, InputField::V_F, InputField::I_F, InputField::D_P, InputField::D_R};

// "VOLT", "V_F", ...: the field's name as the window and machine output use it.
std::string_view InputFieldName(InputField field);

// Where a field's quantity is kept: a Real48 for VOLT, V_F and I_F
// (SupplyVoltage, ForwardVoltage, ForwardCurrent), a count for D_P and D_R
// (ParallelCount, SeriesCount). Exactly one of the two is set.
struct InputFieldQuantity {
  Real48 CircuitValues::*real = nullptr;
  std::int32_t CircuitValues::*count = nullptr;
};
InputFieldQuantity QuantityOf(InputField field);

// The field's default: what it stores when its text is not a number, and what
// its quantity holds at start-up. The Real48 that StoreReal48 makes of 9.0,
// 1.6 and 20.0; for the two counts the Real48 1.0, which truncates to 1.
Real48 InputFieldDefault(InputField field);

}  // namespace vorwiderstand
