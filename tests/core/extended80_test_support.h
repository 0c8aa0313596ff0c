#pragma once

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include "core/extended80.h"
#include "core/math_error.h"

namespace vorwiderstand {

// An image written out by hand: sign and biased exponent, then the significand.
constexpr Extended80 Bits(std::uint16_t signExponent, std::uint64_t significand) {
  return Extended80::FromBits(signExponent, significand);
}

// Shown as "SEEE:SIGNIFICAND" in failure messages.
inline std::string Describe(Extended80 x) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X:%016llX", x.signExponent,
                static_cast<unsigned long long>(x.significand));
  return text;
}

inline void PrintTo(const Extended80& x, std::ostream* out) {
  *out << Describe(x);
}

namespace testing_support {

enum class Operation { kAdd, kSubtract, kMultiply, kDivide };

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
  return o.faulted ? std::string(MathErrorKindName(o.kind)) : Describe(o.value);
}

inline void PrintTo(const Outcome& o, std::ostream* out) {
  *out << Describe(o);
}

inline Outcome Apply(Operation op, Extended80 a, Extended80 b) {
  try {
    switch (op) {
      case Operation::kAdd:
        return Outcome::Value(Add(a, b));
      case Operation::kSubtract:
        return Outcome::Value(Subtract(a, b));
      case Operation::kMultiply:
        return Outcome::Value(Multiply(a, b));
      case Operation::kDivide:
        return Outcome::Value(Divide(a, b));
    }
  } catch (const EMathError& e) {
    return Outcome::Fault(e.Kind());
  }
  return {};
}

}  // namespace testing_support
}  // namespace vorwiderstand
