#pragma once

#include <cstdint>

#include "core/number/extended80.h"

namespace vorwiderstand {

// Compares the exact value of x with the decimal `thousandths` / 1000, without
// rounding either side: -1, 0 or 1 as x is below, equal to or above it. Used
// where a binary result must be placed among decimal values (standard resistor
// values are whole milliohms), and a rounded comparison would put a value that
// lies a hair off a decimal on the wrong side. x must be positive and finite
// (x.IsFinite(), not zero, sign clear); `thousandths` below 2^64.
//   CompareWithThousandths(1.5, 1500) -> 0
//   CompareWithThousandths(0.1 (the binary value nearest), 100) -> 1 (it lies above 1/10)
//   CompareWithThousandths(1000.0, 999'999) -> 1
int CompareWithThousandths(Extended80 x, std::uint64_t thousandths);

}  // namespace vorwiderstand
