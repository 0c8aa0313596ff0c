#include "cli/render_extras.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "cli/json_text.h"
#include "cli/render.h"
#include "core/circuit/german_texts.h"

namespace vorwiderstand::cli {

namespace {

nlohmann::ordered_json ChoiceJson(const std::optional<StandardChoice>& choice) {
  if (!choice) return nullptr;
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["ohms"] = choice->ohms;
  json["current"] = choice->current;
  json["power"] = choice->power;
  return json;
}

std::string ChoiceText(const std::optional<StandardChoice>& choice) {
  if (!choice) return std::string{kNothingText};
  return choice->ohms + " Ohm, " + choice->current + " mA je LED, " + choice->power + " W";
}

}  // namespace

void AppendRecommendationJson(nlohmann::ordered_json& json, const Recommendation& recommendation) {
  if (recommendation.standard) {
    nlohmann::ordered_json standard = nlohmann::ordered_json::object();
    standard["series"] = std::string{StandardSeriesName(recommendation.standard->series)};
    standard["below"] = ChoiceJson(recommendation.standard->below);
    standard["above"] = ChoiceJson(recommendation.standard->above);
    json["standard"] = std::move(standard);
  } else {
    json["standard"] = nullptr;
  }
  if (recommendation.worstCase) {
    const WorstCaseTexts& worst = *recommendation.worstCase;
    nlohmann::ordered_json worstCase = nlohmann::ordered_json::object();
    worstCase["resistance_min"] = worst.resistanceMin;
    worstCase["resistance_max"] = worst.resistanceMax;
    worstCase["current_min"] = worst.currentMin;
    worstCase["current_max"] = worst.currentMax;
    worstCase["power_max"] = worst.powerMax;
    json["worst_case"] = std::move(worstCase);
  } else {
    json["worst_case"] = nullptr;
  }
  json["rating"] = TextOrNull(recommendation.rating);
  json["reason"] = TextOrNull(recommendation.reason);
}

std::string RenderRecommendationText(const Recommendation& recommendation,
                                     const RecommendationRequest& request,
                                     std::size_t captionWidth) {
  std::string out;
  if (request.series) {
    AppendReportLine(out, kSeriesCaption, StandardSeriesName(*request.series), captionWidth);
    const StandardChoices* standard = recommendation.standard ? &*recommendation.standard : nullptr;
    AppendReportLine(out, kBelowCaption, ChoiceText(standard ? standard->below : std::nullopt),
                     captionWidth);
    std::string above = ChoiceText(standard ? standard->above : std::nullopt);
    if (standard && standard->above) {
      above += ' ';
      above += kRecommendedMark;
    }
    AppendReportLine(out, kAboveCaption, above, captionWidth);
  }
  if (request.WorstCaseAsked()) {
    const std::optional<WorstCaseTexts>& worst = recommendation.worstCase;
    using Text = std::string WorstCaseTexts::*;
    const auto range = [&worst](Text min, Text max, std::string_view unit) {
      if (!worst) return std::string{kNothingText};
      return *worst.*min + ' ' + std::string{kRangeTo} + ' ' + *worst.*max + ' ' +
             std::string{unit};
    };
    AppendReportLine(out, kResistanceRangeCaption,
                     range(&WorstCaseTexts::resistanceMin, &WorstCaseTexts::resistanceMax, "Ohm"),
                     captionWidth);
    AppendReportLine(out, kCurrentRangeCaption,
                     range(&WorstCaseTexts::currentMin, &WorstCaseTexts::currentMax, "mA"),
                     captionWidth);
    AppendReportLine(out, kPowerMaxCaption,
                     worst ? worst->powerMax + " W" : std::string{kNothingText}, captionWidth);
  }
  AppendReportLine(
      out, kRatingCaption,
      recommendation.rating ? *recommendation.rating + " W" : std::string{kNothingText},
      captionWidth);
  if (recommendation.reason)
    AppendReportLine(out, kReasonCaption, *recommendation.reason, captionWidth);
  return out;
}

}  // namespace vorwiderstand::cli
