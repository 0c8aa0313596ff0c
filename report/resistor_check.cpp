/*
 * Presents the check of a resistor in hand, as JSON and as report lines. Both forms hang on the
 * fit's verdict: without one the resistor itself is still described, but the figures calculated
 * for it are withheld. ResistorCheckLine is the shared sentence, used by the text report and by
 * the page's JSON, so the two show the same words. An ambiguous input is handled by running the
 * same single-check functions once for each reading.
 */
#include "report/resistor_check.h"

#include <optional>
#include <string_view>

#include "core/circuit/figure_texts.h"
#include "core/circuit/german_texts.h"
#include "core/circuit/units.h"
#include "report/part_json.h"
#include "report/report_line.h"
#include "report/worst_case_words.h"

namespace vorwiderstand::report {
namespace {

// A figure of the fit, there only with a verdict.
Json FitFigure(const ResistorFit& fit, const std::string& figure) {
  // The figures are plain strings and cannot say by themselves that they are absent; the verdict
  // decides for them.
  return fit.verdict ? TextJson(figure) : Json(nullptr);
}

std::optional<std::string> ReasonText(const ResistorFit& fit) {
  // An empty list becomes nullopt rather than an empty text, so that the JSON gives null and the
  // report leaves the line out.
  if (fit.reasons.empty()) return std::nullopt;
  return TextOf(fit.reasons);
}

// Puts a plus before a rise: "12.1" becomes "+12.1", while "-5.1" and "0.0" stay as they are. Only
// the line for a person uses it; the JSON keeps the figure without a plus.
std::string Signed(const std::string& percent) {
  return percent.starts_with('-') || percent == "0.0" ? percent : "+" + percent;
}

}  // namespace

Json ResistorCheckJson(const ResistorCheck& check, JsonFlavour flavour) {
  const ResistorFit& fit = check.fit;
  Json json = Json::object();
  json["text"] = TextJson(check.text);
  json["kind"] = TextJson(ResistorCodeKindName(check.resistor.kind));
  json["ohms"] = TextJson(PlainText(check.resistor.ohms));
  json["tolerance"] = TextJson(PlainText(fit.tolerancePercent));
  json["temperature_coefficient"] = check.resistor.temperatureCoefficient
                                        ? Json(*check.resistor.temperatureCoefficient)
                                        : Json(nullptr);
  json["current"] = FitFigure(fit, fit.current);
  json["deviation_percent"] = FitFigure(fit, fit.deviation);
  // This figure, the worst case and the rating are optional in their own right, so they may be
  // null beside a verdict.
  json["worst_deviation_percent"] = TextOrNull(fit.worstDeviation);
  json["power"] = FitFigure(fit, fit.power);
  json["worst_case"] = WorstCaseJson(fit.worstCase);
  json["rating"] = TextOrNull(fit.rating);
  json["verdict"] = fit.verdict ? TextJson(fit.verdictText) : Json(nullptr);
  json["verdict_code"] = fit.verdict ? TextJson(FitVerdictName(*fit.verdict)) : Json(nullptr);
  // Kept in a variable because the text and its codes must agree on whether there is a reason.
  const std::optional<std::string> reason = ReasonText(fit);
  json["reason"] = TextOrNull(reason);
  json["reason_code"] = ReasonCodesJson(reason, CodesOf(fit.reasons));
  if (flavour == JsonFlavour::Page) json["line"] = TextJson(ResistorCheckLine(check));
  return json;
}

std::string ResistorCheckLine(const ResistorCheck& check) {
  const ResistorFit& fit = check.fit;
  std::string line = WithUnit(PlainText(check.resistor.ohms), kOhmUnit) + " (" +
                     std::string{ResistorCodeKindGermanName(check.resistor.kind)};
  // Shows the tolerance the resistor itself states, not the one the fit used. A plain number
  // without one gives "330 Ohm (Zahl)", although the JSON's "tolerance" still carries the fit's
  // value.
  if (check.resistor.tolerancePercent) {
    line += ", " + WithUnit(PlainText(*check.resistor.tolerancePercent), kPercentUnit);
  }
  if (check.resistor.temperatureCoefficient) {
    line += ", " + WithUnit(std::to_string(*check.resistor.temperatureCoefficient),
                            kTemperatureCoefficientUnit);
  }
  line += ')';
  // The bracket is closed before this return, so the short form is a complete line. Everything
  // after it reads figures that count only with a verdict.
  if (!fit.verdict) return line;
  line += ", " + WithUnit(fit.current, kMilliampereUnit) + " " + std::string{kPerLed} + " (" +
          WithUnit(Signed(fit.deviation), kPercentUnit) + "), " + WithUnit(fit.power, kWattUnit) +
          ", " + std::string{kRatingCaption} + " " +
          (fit.rating ? WithUnit(*fit.rating, kWattUnit) : std::string{kNothingText});
  // The limits come last after a semicolon, so a fit without a worst case ends neatly at the
  // rating.
  if (fit.worstCase) {
    line += "; ";
    line += WorstCaseWords(*fit.worstCase);
  }
  return line;
}

std::string RenderResistorCheckText(const ResistorCheck& check, std::size_t captionWidth) {
  std::string out;
  AppendReportLine(out, kResistorInHandCaption, ResistorCheckLine(check), captionWidth);
  AppendReportLine(out, kFitCaption,
                   check.fit.verdict ? check.fit.verdictText : std::string{kNothingText},
                   captionWidth);
  if (const std::optional<std::string> reason = ReasonText(check.fit)) {
    AppendReportLine(out, kReasonCaption, *reason, captionWidth);
  }
  return out;
}

Json ResistorReadingsJson(const ResistorReadings& readings, JsonFlavour flavour) {
  Json json = Json::object();
  json["text"] = TextJson(readings.text);
  json["note"] = TextJson(readings.note);
  // The code is fixed because this object exists only for a text with more than one reading.
  json["note_code"] = TextJson(ResistorCodeRefusalName(ResistorCodeRefusal::Ambiguous));
  Json each = Json::array();
  for (const ResistorCheck& check : readings.readings) {
    each.push_back(ResistorCheckJson(check, flavour));
  }
  json["readings"] = std::move(each);
  return json;
}

std::string RenderResistorReadingsText(const ResistorReadings& readings, std::size_t captionWidth) {
  std::string out;
  AppendReportLine(out, kResistorInHandCaption, readings.note, captionWidth);
  // Each reading brings its own resistor line and verdict, plus a reason where it has one; nothing
  // is merged between them.
  for (const ResistorCheck& check : readings.readings) {
    out += RenderResistorCheckText(check, captionWidth);
  }
  return out;
}

}  // namespace vorwiderstand::report
