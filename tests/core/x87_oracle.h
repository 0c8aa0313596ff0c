#pragma once

// The processor's own 80-bit unit as an independent oracle, where long double
// is that format (x86-64 and i386). Test and benchmark code only: the core
// never uses long double.

#include <cfenv>
#include <cfloat>
#include <cstring>

#include "core/extended80.h"
#include "core/math_error.h"
#include "tests/core/extended80_test_support.h"

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define VW_HAVE_X87 1
#else
#define VW_HAVE_X87 0
#endif

#if VW_HAVE_X87

namespace vorwiderstand::testing_support {

inline long double ToHardware(Extended80 x) {
  long double h = 0;
  std::memcpy(&h, &x.significand, sizeof x.significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&h) + sizeof x.significand, &x.signExponent,
              sizeof x.signExponent);
  return h;
}

inline Extended80 FromHardware(long double h) {
  Extended80 x;
  std::memcpy(&x.significand, &h, sizeof x.significand);
  std::memcpy(&x.signExponent, reinterpret_cast<const unsigned char*>(&h) + sizeof x.significand,
              sizeof x.signExponent);
  return x;
}

// The first fault among the flags raised since the last clear, in the order
// the unit checks them; no fault when none of the three is up.
inline bool FaultFromFlags(MathErrorKind* kind) {
  const int flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  if ((flags & FE_INVALID) != 0) {
    *kind = MathErrorKind::EInvalidOp;
  } else if ((flags & FE_DIVBYZERO) != 0) {
    *kind = MathErrorKind::EZeroDivide;
  } else if ((flags & FE_OVERFLOW) != 0) {
    *kind = MathErrorKind::EOverflow;
  } else {
    return false;
  }
  return true;
}

// Apply on the unit. It runs with every exception masked (the process
// default); the volatile operands and result keep the operation between
// clearing and reading the flags.
inline Outcome HardwareApply(Operation op, Extended80 a, Extended80 b) {
  volatile long double x = ToHardware(a);
  volatile long double y = ToHardware(b);
  volatile long double r = 0;
  std::feclearexcept(FE_ALL_EXCEPT);
  switch (op) {
    case Operation::kAdd:
      r = x + y;
      break;
    case Operation::kSubtract:
      r = x - y;
      break;
    case Operation::kMultiply:
      r = x * y;
      break;
    case Operation::kDivide:
      r = x / y;
      break;
  }
  Outcome outcome;
  outcome.faulted = FaultFromFlags(&outcome.kind);
  if (!outcome.faulted) outcome.value = FromHardware(r);
  return outcome;
}

}  // namespace vorwiderstand::testing_support

#endif
