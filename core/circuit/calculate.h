#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/circuit/circuit_values.h"

namespace vorwiderstand {

// Told (text, caption) of the low-voltage notice; returns once acknowledged.
using NoticeSink = std::function<void(std::string_view text, std::string_view caption)>;

struct ResultTexts {
  std::string Resistance;  // for R_V: width 5, 1 decimal
  std::string Power;       // for WATT: width 5, 3 decimals
  friend bool operator==(const ResultTexts&, const ResultTexts&) = default;
};

// Computes TotalCurrent, the resistor voltage, Resistance and Power from the
// five inputs, storing each as a Real48 before it is used again. A strictly
// negative resistor voltage calls `notice` once (kNoticeText "Spannung zu
// klein", kNoticeCaption "Hinweis") and the calculation goes on. Raises EMathError at the failing
// step; what earlier steps stored stays stored and no texts are returned.
//   defaults -> TotalCurrent 20, Resistance 370, Power 0.148; texts "370.0", "0.148"
ResultTexts Calculate(CircuitValues& values, const NoticeSink& notice);

}  // namespace vorwiderstand
