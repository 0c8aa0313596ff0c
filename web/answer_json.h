#pragma once

#include <string>

#include "core/circuit/recommendation.h"
#include "form/session.h"
#include "web/designer_request.h"

// The session's answers as the page's script reads them: one JSON object each,
// texts in UTF-8 (a field's bytes through FieldTextUtf8, so the page shows what
// the window would).
namespace vorwiderstand::web {

// {"fields":[{"name":"VOLT","index":0,"text":"9.0"}, ...], "press":{...}}, the
// fields in the order start-up writes them; `index` is the InputField's value,
// which the script passes back when the field is left.
std::string StartJson(const form::StartAnswer& answer);

// {"shown":"12.0","defaulted":false,"error":null} or, on a fault,
// {"shown":null,"defaulted":false,"error":{"text":...,"caption":...,"icon":"stop"}}
std::string LeaveJson(const form::LeaveAnswer& answer);

// {"notice":box or null,"results":{"R_V":"370.0","WATT":"0.148"} or null,"error":box or null}
std::string PressJson(const form::PressAnswer& answer);

// The four parts of a recommendation under the command line's JSON keys:
// {"standard":{"series":"E12","below":{"ohms":..,"current":..,"power":..} or null,
//   "above":...} or null, "worst_case":{...} or null, "rating":"0.5" or null,
//   "reason":... or null}
std::string RecommendationJson(const Recommendation& recommendation);

// What "Bauteile wählen" shows: {"problems":{"margin":"Kleiner als 1.", ...},
// "series":"E12" or null,"worst_case":bool,"recommendation":{...} or null}; the
// recommendation is there exactly when every text fits.
std::string DesignerJson(const DesignerRequest& designer,
                         const std::optional<Recommendation>& recommendation);

}  // namespace vorwiderstand::web
