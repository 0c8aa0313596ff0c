#pragma once

#include <exception>
#include <string_view>

namespace vorwiderstand {

// The three faults of arithmetic and conversion. Underflow, denormal operands
// and inexact results are never faults.
enum class MathErrorKind {
  EInvalidOp,   // 0/0, inf-inf, 0*inf, a signalling NaN, a count out of 32-bit range
  EZeroDivide,  // a finite non-zero value divided by zero
  EOverflow,    // a rounded result beyond the largest finite value of its format
};

// The kind's name as written in code and in machine output: "EInvalidOp", ...
std::string_view MathErrorKindName(MathErrorKind kind);

// Raised by an operation at the moment it meets a fault; the operation returns
// nothing. There is no floating-point state to restore afterwards: every
// operation is a pure function of its operands.
class EMathError : public std::exception {
 public:
  explicit EMathError(MathErrorKind kind) noexcept : kind_(kind) {}
  MathErrorKind Kind() const noexcept { return kind_; }
  // The kind's name, as MathErrorKindName ("EOverflow"): for logs and programmers. The
  // words a user reads for a fault are looked up by its kind where the texts live.
  const char* what() const noexcept override;

 private:
  MathErrorKind kind_;
};

}  // namespace vorwiderstand
