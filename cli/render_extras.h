#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/circuit/colour_bands.h"
#include "core/circuit/recommendation.h"
#include "core/circuit/worst_case.h"

namespace vorwiderstand::cli {

// Adds the four keys of the recommendation to a run's JSON object, always all
// of them, in this order, each null when its part is empty:
//   "standard":{"series":"E12","below":{"ohms":"330","current":"22.42","power":"0.166"},
//               "above":{...} or null},
//   "worst_case":{"resistance_min":"351.50","resistance_max":"388.50",
//                 "current_min":"19.05","current_max":"21.05","power_max":"0.156"},
//   "rating":"0.5",
//   "reason":null
// With `withBands` each standard value also has its colour bands after "ohms":
//   {"ohms":"330","bands":["orange","orange","brown","silver"],"current":...}
void AppendRecommendationJson(nlohmann::ordered_json& json, const Recommendation& recommendation,
                              bool withBands = false);

// ["yellow","violet","brown","gold"]
nlohmann::ordered_json BandsJson(const std::vector<BandColour>& bands);

// The worst case's object, or null:
//   {"resistance_min":"351.50","resistance_max":"388.50","current_min":"19.05",
//    "current_max":"21.05","power_max":"0.156"}
nlohmann::ordered_json WorstCaseJson(const std::optional<WorstCaseTexts>& worst);

// The report lines for a person, "caption: text" with the texts lined up
// after `captionWidth` characters of caption, for what `request` asked:
//   Normreihe:            E12
//   Normwert darunter:    330 Ohm, 22.42 mA je LED, 0.166 W
//   Normwert darüber:     390 Ohm, 18.97 mA je LED, 0.140 W (empfohlen)
//   Widerstandsbereich:   351.50 bis 388.50 Ohm
//   Strombereich je LED:  19.05 bis 21.05 mA
//   Leistung höchstens:   0.156 W
//   Belastbarkeit:        0.5 W
//   Grund:                ... (only when a part is missing)
// A part that was asked for but is empty shows "keine Angabe". With
// `withBands` each standard value also shows its colour bands:
//   Normwert darüber:     390 Ohm (orange-weiß-braun-silber), 18.97 mA je LED, ...
std::string RenderRecommendationText(const Recommendation& recommendation,
                                     const RecommendationRequest& request, std::size_t captionWidth,
                                     bool withBands = false);

}  // namespace vorwiderstand::cli
