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
  return {};
}

}  // namespace vorwiderstand
