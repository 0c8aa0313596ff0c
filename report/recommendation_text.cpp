#include "report/recommendation_text.h"

#include <string_view>

#include "core/circuit/german_texts.h"
#include "core/circuit/units.h"
#include "report/report_line.h"
#include "report/value_codes.h"

namespace vorwiderstand::report {

std::string StandardChoiceText(const std::optional<StandardChoice>& choice, StandardSeries series) {
  if (!choice) return std::string{kNothingText};
  std::string ohms = WithUnit(choice->ohms, kOhmUnit) + " (";
  if (!choice->bands.empty()) ohms += ColourBandsText(choice->bands) + "; ";
  ohms += ValueCodesText(choice->value, series) + ")";
  return ohms + ", " + WithUnit(choice->current, kMilliampereUnit) + " je LED, " +
         WithUnit(choice->power, kWattUnit);
}

std::string RenderRecommendationText(const Recommendation& recommendation,
                                     const RecommendationRequest& request,
                                     std::size_t captionWidth) {
  std::string out;
  if (request.series) {
    AppendReportLine(out, kSeriesCaption, StandardSeriesName(*request.series), captionWidth);
    const StandardChoices* standard = recommendation.standard ? &*recommendation.standard : nullptr;
    AppendReportLine(out, kBelowCaption,
                     StandardChoiceText(standard ? standard->below : std::nullopt, *request.series),
                     captionWidth);
    std::string above =
        StandardChoiceText(standard ? standard->above : std::nullopt, *request.series);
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
      return *worst.*min + ' ' + std::string{kRangeTo} + ' ' + WithUnit(*worst.*max, unit);
    };
    AppendReportLine(
        out, kResistanceRangeCaption,
        range(&WorstCaseTexts::resistanceMin, &WorstCaseTexts::resistanceMax, kOhmUnit),
        captionWidth);
    AppendReportLine(
        out, kCurrentRangeCaption,
        range(&WorstCaseTexts::currentMin, &WorstCaseTexts::currentMax, kMilliampereUnit),
        captionWidth);
    AppendReportLine(out, kPowerMaxCaption,
                     worst ? WithUnit(worst->powerMax, kWattUnit) : std::string{kNothingText},
                     captionWidth);
  }
  AppendReportLine(out, kRatingCaption,
                   recommendation.rating ? WithUnit(*recommendation.rating, kWattUnit)
                                         : std::string{kNothingText},
                   captionWidth);
  if (recommendation.reason) {
    AppendReportLine(out, kReasonCaption, *recommendation.reason, captionWidth);
  }
  return out + RenderEfficiencyText(recommendation.efficiency, captionWidth);
}

std::string RenderEfficiencyText(const std::optional<PowerBalanceTexts>& efficiency,
                                 std::size_t captionWidth) {
  const auto text = [&efficiency](const std::string PowerBalanceTexts::*figure,
                                  std::string_view unit) {
    return efficiency ? WithUnit((*efficiency).*figure, unit) : std::string{kNothingText};
  };
  std::string out;
  AppendReportLine(out, kSupplyCurrentCaption,
                   text(&PowerBalanceTexts::supplyCurrent, kMilliampereUnit), captionWidth);
  AppendReportLine(out, kLedPowerCaption, text(&PowerBalanceTexts::ledPower, kWattUnit),
                   captionWidth);
  AppendReportLine(out, kResistorPowerCaption, text(&PowerBalanceTexts::resistorPower, kWattUnit),
                   captionWidth);
  AppendReportLine(out, kEfficiencyCaption, text(&PowerBalanceTexts::percent, kPercentUnit),
                   captionWidth);
  return out;
}

}  // namespace vorwiderstand::report
