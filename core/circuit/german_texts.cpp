#include "core/circuit/german_texts.h"

namespace vorwiderstand {

std::string_view FaultMessage(MathErrorKind kind) {
  switch (kind) {
    case MathErrorKind::EInvalidOp:
      return "Fehler bei Fließkommaoperation";
    case MathErrorKind::EZeroDivide:
      return "Fließkommadivision durch Null";
    case MathErrorKind::EOverflow:
      return "Überlauf bei Fließkommaoperation";
  }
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

std::string_view RequestTextProblemText(RequestTextProblem problem) {
  switch (problem) {
    case RequestTextProblem::None:
      return {};
    case RequestTextProblem::NotANumber:
      return "Keine Zahl.";
    case RequestTextProblem::TooLarge:
      return "Zu groß.";
    case RequestTextProblem::BelowOne:
      return "Kleiner als 1.";
    case RequestTextProblem::Negative:
      return "Negativ.";
    case RequestTextProblem::NotBelowHundred:
      return "Nicht kleiner als 100.";
    case RequestTextProblem::UnknownSeries:
      return "Keine Normreihe.";
    case RequestTextProblem::MinAboveMax:
      return "„von“ ist größer als „bis“.";
  }
  return {};
}

}  // namespace vorwiderstand
