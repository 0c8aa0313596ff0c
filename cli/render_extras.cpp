#include "cli/render_extras.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "cli/json_text.h"
#include "cli/render.h"
#include "core/circuit/german_texts.h"

namespace vorwiderstand::cli {

namespace {

nlohmann::ordered_json ChoiceJson(const std::optional<StandardChoice>& choice, bool withBands) {
  if (!choice) return nullptr;
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["ohms"] = choice->ohms;
  if (withBands) json["bands"] = BandsJson(choice->bands);
  json["current"] = choice->current;
  json["power"] = choice->power;
  return json;
}

std::string ChoiceText(const std::optional<StandardChoice>& choice, bool withBands) {
  if (!choice) return std::string{kNoFigure};
  std::string ohms = choice->ohms + " Ohm";
  if (withBands && !choice->bands.empty()) ohms += " (" + ColourBandsText(choice->bands) + ")";
  return ohms + ", " + choice->current + " mA je LED, " + choice->power + " W";
}

}  // namespace

nlohmann::ordered_json BandsJson(const std::vector<BandColour>& bands) {
  nlohmann::ordered_json json = nlohmann::ordered_json::array();
  for (const BandColour band : bands) json.push_back(std::string{BandColourName(band)});
  return json;
}

nlohmann::ordered_json WorstCaseJson(const std::optional<WorstCaseTexts>& worst) {
  if (!worst) return nullptr;
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["resistance_min"] = worst->resistanceMin;
  json["resistance_max"] = worst->resistanceMax;
  json["current_min"] = worst->currentMin;
  json["current_max"] = worst->currentMax;
  json["power_max"] = worst->powerMax;
  return json;
}

void AppendRecommendationJson(nlohmann::ordered_json& json, const Recommendation& recommendation,
                              bool withBands) {
  if (recommendation.standard) {
    nlohmann::ordered_json standard = nlohmann::ordered_json::object();
    standard["series"] = std::string{StandardSeriesName(recommendation.standard->series)};
    standard["below"] = ChoiceJson(recommendation.standard->below, withBands);
    standard["above"] = ChoiceJson(recommendation.standard->above, withBands);
    json["standard"] = std::move(standard);
  } else {
    json["standard"] = nullptr;
  }
  json["worst_case"] = WorstCaseJson(recommendation.worstCase);
  json["rating"] = TextOrNull(recommendation.rating);
  json["reason"] = TextOrNull(recommendation.reason);
}

std::string RenderRecommendationText(const Recommendation& recommendation,
                                     const RecommendationRequest& request, std::size_t captionWidth,
                                     bool withBands) {
  std::string out;
  if (request.series) {
    AppendReportLine(out, "Normreihe", StandardSeriesName(*request.series), captionWidth);
    const StandardChoices* standard = recommendation.standard ? &*recommendation.standard : nullptr;
    AppendReportLine(out, "Normwert darunter",
                     ChoiceText(standard ? standard->below : std::nullopt, withBands),
                     captionWidth);
    std::string above = ChoiceText(standard ? standard->above : std::nullopt, withBands);
    if (standard && standard->above) above += " (empfohlen)";
    AppendReportLine(out, "Normwert darüber", above, captionWidth);
  }
  if (request.WorstCaseAsked()) {
    const std::optional<WorstCaseTexts>& worst = recommendation.worstCase;
    AppendReportLine(out, "Widerstandsbereich",
                     worst ? worst->resistanceMin + " bis " + worst->resistanceMax + " Ohm"
                           : std::string{kNoFigure},
                     captionWidth);
    AppendReportLine(
        out, "Strombereich je LED",
        worst ? worst->currentMin + " bis " + worst->currentMax + " mA" : std::string{kNoFigure},
        captionWidth);
    AppendReportLine(out, "Leistung höchstens",
                     worst ? worst->powerMax + " W" : std::string{kNoFigure}, captionWidth);
  }
  AppendReportLine(out, "Belastbarkeit",
                   recommendation.rating ? *recommendation.rating + " W" : std::string{kNoFigure},
                   captionWidth);
  if (recommendation.reason) AppendReportLine(out, "Grund", *recommendation.reason, captionWidth);
  return out;
}

}  // namespace vorwiderstand::cli
