#include "core/math_error.h"

#include <array>
#include <cstddef>

namespace vorwiderstand {

namespace {

struct KindText {
  std::string_view name;
  std::string_view message;
};

// In the order of MathErrorKind.
constexpr std::array<KindText, 3> kKindTexts{{
    {"EInvalidOp", "Fehler bei Fließkommaoperation"},
    {"EZeroDivide", "Fließkommadivision durch Null"},
    {"EOverflow", "Überlauf bei Fließkommaoperation"},
}};

constexpr KindText TextsOf(MathErrorKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  return index < kKindTexts.size() ? kKindTexts[index] : KindText{};
}

}  // namespace

std::string_view MathErrorMessage(MathErrorKind kind) {
  return TextsOf(kind).message;
}

std::string_view MathErrorKindName(MathErrorKind kind) {
  return TextsOf(kind).name;
}

// The messages are string literals, so the view's data is NUL-terminated.
const char* EMathError::what() const noexcept {
  return MathErrorMessage(kind_).data();
}

}  // namespace vorwiderstand
