#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "core/number/extended80.h"
#include "core/number/math_error.h"
#include "tests/support/extended80_images.h"

namespace vorwiderstand {

// Failure messages name the kind ("EOverflow") instead of its number.
inline void PrintTo(MathErrorKind kind, std::ostream* out) {
  *out << MathErrorKindName(kind);
}

namespace testing_support {

// The kind of EMathError that `operation` raised, or nothing when it returned.
// Anything else thrown goes on to the caller.
template <typename Operation>
std::optional<MathErrorKind> RaisedBy(Operation&& operation) {
  try {
    std::forward<Operation>(operation)();
  } catch (const EMathError& e) {
    return e.Kind();
  }
  return std::nullopt;
}

// What an operation gave: a result, or the fault it raised.
struct Outcome {
  bool faulted = false;
  MathErrorKind kind = MathErrorKind::EInvalidOp;
  Extended80 value;

  static Outcome Value(Extended80 x) { return {false, MathErrorKind::EInvalidOp, x}; }
  static Outcome Fault(MathErrorKind k) { return {true, k, {}}; }

  friend bool operator==(const Outcome&, const Outcome&) = default;
};

// The fault's name, or the value as Describe shows it.
inline std::string Describe(const Outcome& o) {
  return o.faulted ? std::string(MathErrorKindName(o.kind)) : vorwiderstand::Describe(o.value);
}

inline void PrintTo(const Outcome& o, std::ostream* out) {
  *out << Describe(o);
}

// Runs `operation`, which returns an Extended80; an EMathError becomes a fault
// outcome, anything else thrown goes on to the caller.
template <typename Operation>
Outcome Capture(Operation&& operation) {
  Extended80 value;
  const std::optional<MathErrorKind> fault =
      RaisedBy([&] { value = std::forward<Operation>(operation)(); });
  return fault ? Outcome::Fault(*fault) : Outcome::Value(value);
}

enum class Operation { kAdd, kSubtract, kMultiply, kDivide };

// One of the four operations of the core.
inline Outcome Apply(Operation op, Extended80 a, Extended80 b) {
  return Capture([&] {
    switch (op) {
      case Operation::kAdd:
        return Add(a, b);
      case Operation::kSubtract:
        return Subtract(a, b);
      case Operation::kMultiply:
        return Multiply(a, b);
      case Operation::kDivide:
        break;
    }
    return Divide(a, b);
  });
}

}  // namespace testing_support
}  // namespace vorwiderstand
