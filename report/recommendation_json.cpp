/*
 * Turns a recommendation into JSON members on an object the caller supplies. The public function
 * assigns the keys in the order readers of the answer expect, handing each nested part to a small
 * helper that returns null when the optional behind it is empty. A client therefore finds the same
 * outer keys whatever could be calculated. The flavour is passed down to the standard values and
 * also decides whether a joined text of the warnings is added.
 */
#include "report/recommendation_json.h"

#include <optional>
#include <utility>

#include "core/number/format_scientific.h"
#include "report/part_json.h"

namespace vorwiderstand::report {
namespace {

Json ChoiceJson(const std::optional<StandardChoice>& choice, StandardSeries series,
                JsonFlavour flavour) {
  // Each neighbour is null by itself, so an object with "below" filled and "above" null is a
  // normal answer.
  if (!choice) return nullptr;
  Json json = Json::object();
  AppendChoiceMembers(json, choice, series, flavour);
  return json;
}

Json StandardJson(const std::optional<StandardChoices>& standard, JsonFlavour flavour) {
  if (!standard) return nullptr;
  Json json = Json::object();
  json["series"] = TextJson(StandardSeriesName(standard->series));
  json["below"] = ChoiceJson(standard->below, standard->series, flavour);
  json["above"] = ChoiceJson(standard->above, standard->series, flavour);
  return json;
}

Json EfficiencyJson(const std::optional<PowerBalanceTexts>& efficiency) {
  if (!efficiency) return nullptr;
  Json json = Json::object();
  json["supply_current"] = TextJson(efficiency->supplyCurrent);
  json["led_power"] = TextJson(efficiency->ledPower);
  json["resistor_power"] = TextJson(efficiency->resistorPower);
  json["percent"] = TextJson(efficiency->percent);
  return json;
}

}  // namespace

void AppendRecommendationJson(Json& json, const Recommendation& recommendation,
                              JsonFlavour flavour) {
  json["standard"] = StandardJson(recommendation.standard, flavour);
  json["worst_case"] = WorstCaseJson(recommendation.worstCase);
  json["rating"] = TextOrNull(recommendation.rating);
  json["reason"] = TextOrNull(recommendation.reason);
  json["reason_code"] = ReasonCodesJson(recommendation.reason, recommendation.reasonCodes);
  json["efficiency"] = EfficiencyJson(recommendation.efficiency);
  // Without warnings this stays an empty array rather than null, so a reader can loop over it
  // unchecked; the page's joined "warnings_text" is null in that case.
  Json warnings = Json::array();
  for (const Reason& warning : recommendation.warnings) {
    Json entry = Json::object();
    entry["code"] = TextJson(ReasonCodeName(warning.code));
    entry["text"] = TextJson(warning.text);
    warnings.push_back(std::move(entry));
  }
  json["warnings"] = std::move(warnings);
  if (flavour == JsonFlavour::Page) {
    json["warnings_text"] =
        recommendation.warnings.empty() ? Json(nullptr) : TextJson(TextOf(recommendation.warnings));
  }
  Json model = Json::object();
  // The kind is written for both models, but the six diode parameters only when a diode model is
  // there; the two temperatures follow either way.
  model["kind"] = TextJson(LedModelKindName(recommendation.ledModel));
  if (recommendation.diode) {
    // 17 digits: a netlist written from them gives back the same currents.
    constexpr int kDigits = 17;
    const DiodeModel& d = *recommendation.diode;
    model["is"] = TextJson(FormatScientific(d.is, kDigits));
    model["n"] = TextJson(FormatScientific(d.n, kDigits));
    model["rs"] = TextJson(FormatScientific(d.rs, kDigits));
    model["eg"] = TextJson(FormatScientific(d.eg, kDigits));
    model["xti"] = TextJson(FormatScientific(d.xti, kDigits));
    model["tnom"] = TextJson(FormatScientific(d.tnom, kDigits));
  }
  model["temperature_min"] = TextJson(FormatScientific(recommendation.temperature.min, 6));
  model["temperature_max"] = TextJson(FormatScientific(recommendation.temperature.max, 6));
  json["led_model"] = std::move(model);
}

}  // namespace vorwiderstand::report
