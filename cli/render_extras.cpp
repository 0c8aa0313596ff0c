#include "cli/render_extras.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace vorwiderstand::cli {

namespace {

constexpr std::string_view kNothing = "keine Angabe";

nlohmann::ordered_json ChoiceJson(const std::optional<StandardChoice>& choice) {
  if (!choice) return nullptr;
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["ohms"] = choice->ohms;
  json["current"] = choice->current;
  json["power"] = choice->power;
  return json;
}

nlohmann::ordered_json TextOrNull(const std::optional<std::string>& text) {
  return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

// Characters, not bytes: the captions hold umlauts.
std::size_t CodePoints(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

void AppendLine(std::string& out, std::string_view caption, std::string_view text,
                std::size_t captionWidth) {
  out += caption;
  out += ':';
  const std::size_t width = CodePoints(caption);
  out.append(captionWidth > width ? captionWidth - width + 1 : 1, ' ');
  out += text;
  out += '\n';
}

std::string ChoiceText(const std::optional<StandardChoice>& choice) {
  if (!choice) return std::string{kNothing};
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
    AppendLine(out, "Normreihe", StandardSeriesName(*request.series), captionWidth);
    const StandardChoices* standard = recommendation.standard ? &*recommendation.standard : nullptr;
    AppendLine(out, "Normwert darunter", ChoiceText(standard ? standard->below : std::nullopt),
               captionWidth);
    std::string above = ChoiceText(standard ? standard->above : std::nullopt);
    if (standard && standard->above) above += " (empfohlen)";
    AppendLine(out, "Normwert darüber", above, captionWidth);
  }
  if (request.WorstCaseAsked()) {
    const std::optional<WorstCaseTexts>& worst = recommendation.worstCase;
    AppendLine(out, "Widerstandsbereich",
               worst ? worst->resistanceMin + " bis " + worst->resistanceMax + " Ohm"
                     : std::string{kNothing},
               captionWidth);
    AppendLine(
        out, "Strombereich je LED",
        worst ? worst->currentMin + " bis " + worst->currentMax + " mA" : std::string{kNothing},
        captionWidth);
    AppendLine(out, "Leistung höchstens", worst ? worst->powerMax + " W" : std::string{kNothing},
               captionWidth);
  }
  AppendLine(out, "Belastbarkeit",
             recommendation.rating ? *recommendation.rating + " W" : std::string{kNothing},
             captionWidth);
  if (recommendation.reason) AppendLine(out, "Grund", *recommendation.reason, captionWidth);
  return out;
}

}  // namespace vorwiderstand::cli
