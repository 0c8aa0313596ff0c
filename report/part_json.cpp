/*
 * Turns the pieces that a recommendation and a plan share into JSON. An absent piece becomes null
 * instead of losing its key, so a reader can rely on the keys being there. Json keeps insertion
 * order, so the order of the assignments is the order of the output, and moving one changes what
 * scripts and golden files see.
 */
#include "report/part_json.h"

#include <string>

#include "core/circuit/german_texts.h"
#include "report/value_codes.h"

namespace vorwiderstand::report {

// No bands give [], not null; a caller that wants null has to test first, as PartsListJson does.
Json BandsJson(const std::vector<BandColour>& bands) {
  Json json = Json::array();
  for (const BandColour band : bands) json.push_back(TextJson(BandColourName(band)));
  return json;
}

void AppendChoiceMembers(Json& object, const std::optional<StandardChoice>& choice,
                         StandardSeries series, JsonFlavour flavour) {
  object["ohms"] = choice ? TextJson(choice->ohms) : nullptr;
  object["bands"] = choice ? BandsJson(choice->bands) : nullptr;
  if (flavour == JsonFlavour::Page) {
    object["bands_text"] = choice ? TextJson(ColourBandsText(choice->bands)) : nullptr;
  }
  // Called without a value too, because it has to add its keys as null then.
  AppendValueCodes(object, choice ? std::optional{choice->value} : std::nullopt, series);
  if (flavour == JsonFlavour::Page) {
    object["codes_text"] = choice ? TextJson(ValueCodesText(choice->value, series)) : nullptr;
  }
  object["current"] = choice ? TextJson(choice->current) : nullptr;
  object["power"] = choice ? TextJson(choice->power) : nullptr;
}

Json WorstCaseJson(const std::optional<WorstCaseTexts>& worst) {
  if (!worst) return nullptr;
  Json json = Json::object();
  json["resistance_min"] = TextJson(worst->resistanceMin);
  json["resistance_max"] = TextJson(worst->resistanceMax);
  json["current_min"] = TextJson(worst->currentMin);
  json["current_max"] = TextJson(worst->currentMax);
  json["power_max"] = TextJson(worst->powerMax);
  return json;
}

// The reason decides, not the codes: a reason without codes gives [], and codes without a reason
// are dropped.
Json ReasonCodesJson(const std::optional<std::string>& reason,
                     const std::vector<ReasonCode>& codes) {
  if (!reason) return nullptr;
  Json json = Json::array();
  for (const ReasonCode code : codes) json.push_back(TextJson(ReasonCodeName(code)));
  return json;
}

}  // namespace vorwiderstand::report
