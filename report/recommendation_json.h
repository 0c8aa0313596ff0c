#pragma once

#include "core/circuit/recommendation.h"
#include "report/json_flavour.h"
#include "report/json_text.h"

namespace vorwiderstand::report {

// Adds the recommendation's keys to `json`, always all of them, in this order,
// each null when its part is empty:
//   "standard":{"series":"E12",
//               "below":{"ohms":"330","bands":["orange","orange","brown","silver"],
//                        "current":"22.42","power":"0.166"},
//               "above":{...} or null},
//   "worst_case":{"resistance_min":"351.50","resistance_max":"388.50",
//                 "current_min":"19.05","current_max":"21.05","power_max":"0.156"},
//   "rating":"0.5",
//   "reason":null,
//   "reason_code":null (with a reason its codes: ["above_largest"], ReasonCodesJson),
//   "efficiency":{"supply_current":"18.97","led_power":"0.030",
//                 "resistor_power":"0.140","percent":"17.8"}
// The page's flavour has "bands_text" after each "bands" (AppendChoiceMembers).
void AppendRecommendationJson(Json& json, const Recommendation& recommendation,
                              JsonFlavour flavour);

}  // namespace vorwiderstand::report
