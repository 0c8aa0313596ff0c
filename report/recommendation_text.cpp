/*
 * Renders a recommendation as German caption lines, each appended to one string through
 * AppendReportLine. The request decides which blocks appear, and the recommendation decides
 * whether a block shows figures or the "nothing" text, so something asked for but not found stays
 * visible. The order is series and neighbours, worst case, rating, reason, warnings and LED model,
 * with the power balance last. The one-line builders for a standard value and for the LED model
 * return text without a caption.
 */
#include "report/recommendation_text.h"

#include <string_view>

#include "core/circuit/german_texts.h"
#include "core/circuit/range_words.h"
#include "core/circuit/units.h"
#include "core/number/format_scientific.h"
#include "report/report_line.h"
#include "report/value_codes.h"

namespace vorwiderstand::report {

std::string StandardChoiceText(const std::optional<StandardChoice>& choice, StandardSeries series) {
  if (!choice) return std::string{kNothingText};
  std::string ohms = WithUnit(choice->ohms, kOhmUnit) + " (";
  // A choice without bands skips them together with their "; ", so the bracket then opens directly
  // with the codes: "(390R, ..." instead of "(orange-...; 390R, ...".
  if (!choice->bands.empty()) ohms += ColourBandsText(choice->bands) + "; ";
  ohms += ValueCodesText(choice->value, series) + ")";
  return ohms + ", " + WithUnit(choice->current, kMilliampereUnit) + " je LED, " +
         WithUnit(choice->power, kWattUnit);
}

std::string LedModelText(const Recommendation& recommendation) {
  // Without diode parameters only the kind can be named: the curve text alone or the constant one.
  // The parameters and the ambient range below need the diode.
  if (!recommendation.diode) {
    return std::string{recommendation.ledModel == LedModelKind::Curve ? kLedModelCurveText
                                                                      : kLedModelConstantText};
  }
  const DiodeModel& d = *recommendation.diode;
  // Six digits suit a line that is read by a person; the JSON writes the same parameters with 17.
  constexpr int kDigits = 6;
  return std::string{kLedModelCurveText} + " (" + std::string{kLedModelSpice} +
         ": IS=" + FormatScientific(d.is, kDigits) + " N=" + FormatScientific(d.n, kDigits) +
         " RS=" + FormatScientific(d.rs, kDigits) + " EG=" + FormatScientific(d.eg, kDigits) +
         " XTI=" + FormatScientific(d.xti, kDigits) + " TNOM=" + FormatScientific(d.tnom, kDigits) +
         "), " + std::string{kAmbientCaption} + ' ' +
         RangeWords(FormatScientific(recommendation.temperature.min, kDigits),
                    FormatScientific(recommendation.temperature.max, kDigits), kCelsiusUnit);
}

std::string RenderRecommendationText(const Recommendation& recommendation,
                                     const RecommendationRequest& request,
                                     std::size_t captionWidth) {
  std::string out;
  if (request.series) {
    AppendReportLine(out, kSeriesCaption, StandardSeriesName(*request.series), captionWidth);
    // A null pointer stands for "no standard values", which lets the tests below check one thing
    // before reaching either neighbour. It points into `recommendation` and copies nothing.
    const StandardChoices* standard = recommendation.standard ? &*recommendation.standard : nullptr;
    // A resistance that is a standard value itself is both neighbours: said once, as the one
    // to buy.
    const bool exact = standard && standard->below && standard->above &&
                       standard->below->value == standard->above->value;
    // For 360 ohms in E24 both neighbours hold the same value, so this line is dropped and only
    // the one under kAboveCaption is printed. With one neighbour missing `exact` is false, and the
    // missing one is shown as "keine Angabe".
    if (!exact) {
      AppendReportLine(
          out, kBelowCaption,
          StandardChoiceText(standard ? standard->below : std::nullopt, *request.series),
          captionWidth);
    }
    std::string above =
        StandardChoiceText(standard ? standard->above : std::nullopt, *request.series);
    // The mark belongs to a real value only; without this test "keine Angabe" would be labelled as
    // recommended. Any warning switches to the mark that mentions it.
    if (standard && standard->above) {
      above += ' ';
      above += recommendation.warnings.empty() ? kRecommendedMark : kRecommendedWithWarningMark;
    }
    AppendReportLine(out, kAboveCaption, above, captionWidth);
  }
  if (request.WorstCaseAsked()) {
    const std::optional<WorstCaseTexts>& worst = recommendation.worstCase;
    using Text = std::string WorstCaseTexts::*;
    // A range whose ends are the same figure says nothing varies there (no tolerance: the
    // resistance), and is left out.
    const auto range = [&](std::string_view caption, Text min, Text max, std::string_view unit) {
      // Three outcomes: no worst case prints the "nothing" text, differing ends print the range,
      // and equal ends print no line at all. The ends are compared as texts, so "330.00" and
      // "330.00" count as equal even if the figures behind them differed in later digits.
      if (!worst) {
        AppendReportLine(out, caption, kNothingText, captionWidth);
      } else if (*worst.*min != *worst.*max) {
        AppendReportLine(out, caption, RangeWords(*worst.*min, *worst.*max, unit), captionWidth);
      }
    };
    range(kResistanceRangeCaption, &WorstCaseTexts::resistanceMin, &WorstCaseTexts::resistanceMax,
          kOhmUnit);
    range(kCurrentRangeCaption, &WorstCaseTexts::currentMin, &WorstCaseTexts::currentMax,
          kMilliampereUnit);
    // The largest power is a single figure, not a range, so it is printed even where both ranges
    // above were left out.
    AppendReportLine(out, kPowerMaxCaption,
                     worst ? WithUnit(worst->powerMax, kWattUnit) : std::string{kNothingText},
                     captionWidth);
  }
  // Not tied to anything in the request: the rating line always appears, with "keine Angabe" when
  // there is none.
  AppendReportLine(out, kRatingCaption,
                   recommendation.rating ? WithUnit(*recommendation.rating, kWattUnit)
                                         : std::string{kNothingText},
                   captionWidth);
  if (recommendation.reason) {
    AppendReportLine(out, kReasonCaption, *recommendation.reason, captionWidth);
  }
  if (!recommendation.warnings.empty()) {
    AppendReportLine(out, kWarningCaption, TextOf(recommendation.warnings), captionWidth);
  }
  AppendReportLine(out, kLedModelCaption, LedModelText(recommendation), captionWidth);
  return out + RenderEfficiencyText(recommendation.efficiency, captionWidth);
}

std::string RenderEfficiencyText(const std::optional<PowerBalanceTexts>& efficiency,
                                 std::size_t captionWidth) {
  // A pointer to member picks the figure, so the test for a missing balance stands in one place
  // and all four lines fall back together.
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
