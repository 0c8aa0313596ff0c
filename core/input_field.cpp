/*
 * Maps each input field to its fixed name, caption and start-up text through three independent
 * switches. The returned views point at string literals, so they stay valid for the whole run.
 */
#include "core/input_field.h"

namespace vorwiderstand {

std::string_view InputFieldName(InputField field) {
  switch (field) {
    case InputField::VOLT:
      return "VOLT";
    case InputField::V_F:
      return "V_F";
    case InputField::I_F:
      return "I_F";
    case InputField::D_P:
      return "D_P";
    case InputField::D_R:
      return "D_R";
  }
  // Reached only by a value outside the enumerators, which gives an empty view.
  return {};
}

std::string_view InputFieldCaption(InputField field) {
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

std::string_view InputFieldStartupText(InputField field) {
  // Keep these in step with DefaultCircuitValues and CommitField's formatting, one decimal for
  // real fields and none for counts.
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

}  // namespace vorwiderstand
