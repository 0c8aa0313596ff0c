#pragma once

#include <cstdint>
#include <string_view>

#include "core/circuit/calculate.h"
#include "core/circuit/circuit_values.h"
#include "tests/support/stored_text.h"

namespace vorwiderstand {

// A circuit as a test writes it: the real quantities as field texts, the counts as numbers.
// The defaults are the window's start-up values.
struct CircuitInputs {
  std::string_view supply = "9";
  std::string_view forwardVoltage = "1.6";
  std::string_view forwardCurrent = "20";
  std::int32_t parallel = 1;
  std::int32_t series = 1;
};

// The stored input quantities of `in`; the derived ones are left as a fresh record has them.
inline CircuitValues ValuesOf(const CircuitInputs& in) {
  CircuitValues values;
  values.SupplyVoltage = Stored(in.supply);
  values.ForwardVoltage = Stored(in.forwardVoltage);
  values.ForwardCurrent = Stored(in.forwardCurrent);
  values.ParallelCount = in.parallel;
  values.SeriesCount = in.series;
  return values;
}

// `in` calculated, its messages left unread: the values every answer beyond the two results
// starts from.
inline CircuitValues Calculated(const CircuitInputs& in) {
  CircuitValues values = ValuesOf(in);
  Calculate(values, [](std::string_view, std::string_view) {});
  return values;
}

}  // namespace vorwiderstand
