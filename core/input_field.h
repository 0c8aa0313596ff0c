#pragma once

#include <array>
#include <string_view>

namespace vorwiderstand {

// The five fields whose text is committed to a CircuitValues.
enum class InputField { VOLT, V_F, I_F, D_P, D_R };

// In the order a script commits them: VOLT, V_F, I_F, D_P, D_R.
inline constexpr std::array<InputField, 5> kInputFields{
    InputField::VOLT, InputField::V_F, InputField::I_F, InputField::D_P, InputField::D_R};

// "VOLT", "V_F", ...: the field's name as the window and machine output use it.
std::string_view InputFieldName(InputField field);

// The caption the window shows for the field: "Spannung in Volt", "Diodenspannung [V]",
// "Diodenstrom [mA]", "Anzah LED parallel", "Anzahl LED in Reihe".
std::string_view InputFieldCaption(InputField field);

// The text the field shows at start-up, before anything is typed: "9.0", "1.6",
// "20.0", "1", "1" (the normalised texts of the defaults).
std::string_view InputFieldStartupText(InputField field);

}  // namespace vorwiderstand
