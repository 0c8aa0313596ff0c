/*
 * Writes the recommendation for the calculated resistor as JSON keys or as report lines. The two
 * forms treat missing parts differently: AppendRecommendationJson sets the same top-level keys
 * each time, with null for what is absent, while RenderRecommendationText lets the request decide
 * which sections appear and puts a placeholder where a requested figure is missing. BandsJson and
 * WorstCaseJson are also used for the groups of an arrangement plan, so a change to their keys
 * shows up in both places.
 */
#include "cli/render_extras.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "cli/json_text.h"
#include "cli/render.h"
#include "core/circuit/german_texts.h"

namespace vorwiderstand::cli {

namespace {

// A missing neighbour is a single null, not an object full of nulls as in a plan's group.
nlohmann::ordered_json ChoiceJson(const std::optional<StandardChoice>& choice) {
  if (!choice) return nullptr;
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["ohms"] = choice->ohms;
  json["bands"] = BandsJson(choice->bands);
  json["current"] = choice->current;
  json["power"] = choice->power;
  return json;
}

std::string ChoiceText(const std::optional<StandardChoice>& choice) {
  if (!choice) return std::string{kNothingText};
  std::string ohms = choice->ohms + " Ohm";
  // A value without colour bands loses the brackets as well. With bands the text reads like "150
  // Ohm (braun-grün-braun-gold), 18.00 mA je LED, 0.049 W".
  if (!choice->bands.empty()) ohms += " (" + ColourBandsText(choice->bands) + ")";
  return ohms + ", " + choice->current + " mA je LED, " + choice->power + " W";
}

// The same four figures lie flat in a plan's arrangement, where the percentage is called
// "efficiency"; here that is the name of the enclosing object and the figure is "percent".
nlohmann::ordered_json EfficiencyJson(const std::optional<PowerBalanceTexts>& efficiency) {
  if (!efficiency) return nullptr;
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["supply_current"] = efficiency->supplyCurrent;
  json["led_power"] = efficiency->ledPower;
  json["resistor_power"] = efficiency->resistorPower;
  json["percent"] = efficiency->percent;
  return json;
}

}  // namespace

// Keeps the order of the bands, which is what makes the code readable on the part. An empty list
// gives [], distinct from the null a group has when it lacks a resistor.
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

void AppendRecommendationJson(nlohmann::ordered_json& json, const Recommendation& recommendation) {
  // There are two levels of absence: "standard" is null without any choices, and inside it "below"
  // or "above" is null when only that neighbour is missing.
  if (recommendation.standard) {
    nlohmann::ordered_json standard = nlohmann::ordered_json::object();
    standard["series"] = std::string{StandardSeriesName(recommendation.standard->series)};
    standard["below"] = ChoiceJson(recommendation.standard->below);
    standard["above"] = ChoiceJson(recommendation.standard->above);
    json["standard"] = std::move(standard);
  } else {
    json["standard"] = nullptr;
  }
  json["worst_case"] = WorstCaseJson(recommendation.worstCase);
  json["rating"] = TextOrNull(recommendation.rating);
  json["reason"] = TextOrNull(recommendation.reason);
  json["efficiency"] = EfficiencyJson(recommendation.efficiency);
}

std::string RenderRecommendationText(const Recommendation& recommendation,
                                     const RecommendationRequest& request,
                                     std::size_t captionWidth) {
  std::string out;
  // Depends on the request, not the result: a series that was asked for but led to no choices
  // still gets its lines, with placeholders.
  if (request.series) {
    AppendReportLine(out, kSeriesCaption, StandardSeriesName(*request.series), captionWidth);
    // The pointer lets both kinds of absence, no choices at all and no neighbour on one side,
    // reach ChoiceText as an empty optional.
    const StandardChoices* standard = recommendation.standard ? &*recommendation.standard : nullptr;
    AppendReportLine(out, kBelowCaption, ChoiceText(standard ? standard->below : std::nullopt),
                     captionWidth);
    std::string above = ChoiceText(standard ? standard->above : std::nullopt);
    // The mark needs a real value; otherwise the placeholder would be shown as recommended.
    if (standard && standard->above) {
      above += ' ';
      above += kRecommendedMark;
    }
    AppendReportLine(out, kAboveCaption, above, captionWidth);
  }
  if (request.WorstCaseAsked()) {
    const std::optional<WorstCaseTexts>& worst = recommendation.worstCase;
    using Text = std::string WorstCaseTexts::*;
    // Builds texts like "10.16 bis 26.67 mA" from two members chosen by the caller. Unary * binds
    // tighter than .*, so *worst.*min reads as (*worst).*min, and the check for an empty optional
    // must come first.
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
  // Written whatever was requested, whereas the reason below appears only when there is one.
  AppendReportLine(
      out, kRatingCaption,
      recommendation.rating ? *recommendation.rating + " W" : std::string{kNothingText},
      captionWidth);
  if (recommendation.reason)
    AppendReportLine(out, kReasonCaption, *recommendation.reason, captionWidth);
  return out + RenderEfficiencyText(recommendation.efficiency, captionWidth);
}

std::string RenderEfficiencyText(const std::optional<PowerBalanceTexts>& efficiency,
                                 std::size_t captionWidth) {
  // Without a balance the four lines remain, each with the placeholder and no unit, so the report
  // keeps its shape.
  const auto text = [&efficiency](const std::string PowerBalanceTexts::*figure,
                                  std::string_view unit) {
    return efficiency ? (*efficiency).*figure + " " + std::string{unit} : std::string{kNothingText};
  };
  std::string out;
  AppendReportLine(out, kSupplyCurrentCaption, text(&PowerBalanceTexts::supplyCurrent, "mA"),
                   captionWidth);
  AppendReportLine(out, kLedPowerCaption, text(&PowerBalanceTexts::ledPower, "W"), captionWidth);
  AppendReportLine(out, kResistorPowerCaption, text(&PowerBalanceTexts::resistorPower, "W"),
                   captionWidth);
  AppendReportLine(out, kEfficiencyCaption, text(&PowerBalanceTexts::percent, "%"), captionWidth);
  return out;
}

}  // namespace vorwiderstand::cli
