#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/circuit/colour_bands.h"
#include "core/circuit/power_balance.h"
#include "core/circuit/recommendation.h"
#include "core/circuit/worst_case.h"

namespace vorwiderstand::cli {

// Adds the five keys of the recommendation to a run's JSON object, always all
// of them, in this order, each null when its part is empty:
//   "standard":{"series":"E12",
//               "below":{"ohms":"330","bands":["orange","orange","brown","silver"],
//                        "current":"22.42","power":"0.166"},
//               "above":{...} or null},
//   "worst_case":{"resistance_min":"351.50","resistance_max":"388.50",
//                 "current_min":"19.05","current_max":"21.05","power_max":"0.156"},
//   "rating":"0.5",
//   "reason":null,
//   "efficiency":{"supply_current":"18.97","led_power":"0.030",
//                 "resistor_power":"0.140","percent":"17.8"}
void AppendRecommendationJson(nlohmann::ordered_json& json, const Recommendation& recommendation);

// ["yellow","violet","brown","gold"]
nlohmann::ordered_json BandsJson(const std::vector<BandColour>& bands);

// The worst case's object, or null:
//   {"resistance_min":"351.50","resistance_max":"388.50","current_min":"19.05",
//    "current_max":"21.05","power_max":"0.156"}
nlohmann::ordered_json WorstCaseJson(const std::optional<WorstCaseTexts>& worst);

// The report lines for a person, "caption: text" with the texts lined up
// after `captionWidth` characters of caption, for what `request` asked, each
// standard value with its colour bands, and the power balance at the end:
//   Normreihe:            E12
//   Normwert darunter:    330 Ohm (orange-orange-braun-silber), 22.42 mA je LED, 0.166 W
//   Normwert darüber:     390 Ohm (orange-weiß-braun-silber), 18.97 mA je LED, 0.140 W
//                         (empfohlen)     (one line)
//   Widerstandsbereich:   351.50 bis 388.50 Ohm
//   Strombereich je LED:  19.05 bis 21.05 mA
//   Leistung höchstens:   0.156 W
//   Belastbarkeit:        0.5 W
//   Grund:                ... (only when a part is missing)
//   Stromaufnahme:        18.97 mA
//   ... (RenderEfficiencyText)
// A part that was asked for but is empty shows "keine Angabe".
std::string RenderRecommendationText(const Recommendation& recommendation,
                                     const RecommendationRequest& request,
                                     std::size_t captionWidth);

// The four lines of the power balance, "keine Angabe" when there is none:
//   Stromaufnahme:        18.97 mA
//   Leistung der LEDs:    0.030 W
//   Leistung Widerstand:  0.140 W
//   Wirkungsgrad:         17.8 %
std::string RenderEfficiencyText(const std::optional<PowerBalanceTexts>& efficiency,
                                 std::size_t captionWidth);

}  // namespace vorwiderstand::cli
