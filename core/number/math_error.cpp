#include "core/number/math_error.h"

namespace vorwiderstand {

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

// The names are string literals, so the view's data is NUL-terminated.
const char* EMathError::what() const noexcept {
  const std::string_view name = MathErrorKindName(kind_);
  return name.empty() ? "EMathError" : name.data();
}

}  // namespace vorwiderstand
