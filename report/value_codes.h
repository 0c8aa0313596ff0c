#pragma once

#include <optional>
#include <string>

#include "core/circuit/standard_series.h"
#include "report/json_text.h"

// The codes a standard value is printed with besides its bands
// (resistor_codes.h), as the command line's lines and the JSON show them.
namespace vorwiderstand::report {

// The letter code, the SMD marking and, where the value has one, the EIA-96
// code, comma-separated; a code the value does not have is left out:
//   390 of E12 -> "390R, SMD 391";  150 of E12 -> "150R, SMD 151, EIA-96 18A"
//   4990 of E96 -> "4K99, SMD 4991, EIA-96 68B"
std::string ValueCodesText(StandardValue value, StandardSeries series);

// Adds "letter_code", "smd" and "eia96" to `object`, each null where the
// value has no such code, all three null without a value:
//   390 of E12 -> "letter_code":"390R","smd":"391","eia96":null
void AppendValueCodes(Json& object, const std::optional<StandardValue>& value,
                      StandardSeries series);

}  // namespace vorwiderstand::report
