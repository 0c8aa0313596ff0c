#include "core/math_error.h"

namespace vorwiderstand {

std::string_view MathErrorMessage(MathErrorKind kind) {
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

std::string_view MathErrorKindName(MathErrorKind kind) {
  switch (kind) {
    case MathErrorKind::EInvalidOp:
      return "EInvalidOp";
    case MathErrorKind::EZeroDivide:
      return "EZeroDivide";
    case MathErrorKind::EOverflow:
      return "EOverflow";
  }
  return {};
}

// The messages are string literals, so the view's data is NUL-terminated.
const char* EMathError::what() const noexcept {
  return MathErrorMessage(kind_).data();
}

}  // namespace vorwiderstand
