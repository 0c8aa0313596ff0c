#pragma once

#include <optional>
#include <vector>

#include "core/circuit/colour_bands.h"
#include "core/circuit/power_balance.h"
#include "core/circuit/reason_code.h"
#include "core/circuit/recommendation.h"
#include "core/circuit/worst_case.h"
#include "report/json_flavour.h"
#include "report/json_text.h"

// The parts the recommendation and the plan both hold, as JSON.
namespace vorwiderstand::report {

// ["yellow","violet","brown","gold"]
Json BandsJson(const std::vector<BandColour>& bands);

// Adds the keys of a standard value of `series` to `object`, each null without a value:
//   "ohms":"330","bands":["orange","orange","brown","silver"],"letter_code":"330R",
//   "smd":"331","eia96":null,"current":"22.42","power":"0.166"
// and for the page "bands_text":"orange-orange-braun-silber" right after "bands" and
// "codes_text":"330R, SMD 331" (ValueCodesText) right after "eia96".
void AppendChoiceMembers(Json& object, const std::optional<StandardChoice>& choice,
                         StandardSeries series, JsonFlavour flavour);

// The worst case's object, or null:
//   {"resistance_min":"351.50","resistance_max":"388.50","current_min":"19.05",
//    "current_max":"21.05","power_max":"0.156"}
Json WorstCaseJson(const std::optional<WorstCaseTexts>& worst);

// What goes under "reason_code" beside a "reason": null without a reason,
// else the codes' names in the order of the reasons in the text.
//   "Vorwiderstand unter 0.1 Ohm: ...; Belastbarkeit über 10 W nötig: ..."
//     -> ["below_smallest","rating_above_largest"]
Json ReasonCodesJson(const std::optional<std::string>& reason,
                     const std::vector<ReasonCode>& codes);

}  // namespace vorwiderstand::report
