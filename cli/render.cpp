/*
 * Renders a finished run either as one JSON object or as aligned report lines with separate stderr
 * text. Both forms walk kInputFields and use FieldIndex to pick each field's text from the same
 * RunRecord, so the fields come in the same order in both. Neither prints anything; the caller
 * gets strings.
 */
#include "cli/render.h"

#include <array>
#include <cstddef>

#include "core/circuit/german_texts.h"
#include "report/json_text.h"
#include "report/recommendation_json.h"
#include "report/report_line.h"
#include "report/utf8_text.h"

namespace vorwiderstand::cli {

namespace {

// "VOLT (Spannung in Volt)": how a message names a field.
std::string FieldLabel(InputField field) {
  return std::string{InputFieldName(field)} + " (" + std::string{InputFieldCaption(field)} + ')';
}

}  // namespace

// The base keys are written on every run, with null where a value is missing, while each optional
// argument adds its keys only when present. The assignments follow the documented key order, so a
// new key belongs at its documented place.
std::string RenderJson(const RunRecord& record, const std::optional<Recommendation>& recommendation,
                       const std::optional<report::DesignReport>& design,
                       const std::optional<report::ResistorCheck>& resistorCheck,
                       const std::optional<std::vector<report::PartsRow>>& partsList,
                       const std::optional<report::ResistorReadings>& resistorReadings) {
  report::Json json = report::Json::object();
  for (const InputField field : kInputFields) {
    json[std::string{InputFieldName(field)}] =
        report::ToUtf8(record.shown[form::FieldIndex(field)]);
  }
  // Both stay empty when no calculation completed, which turns R_V and WATT into null instead of
  // dropping the keys.
  std::optional<std::string> resistance;
  std::optional<std::string> power;
  if (record.results) {
    resistance = record.results->Resistance;
    power = record.results->Power;
  }
  json["R_V"] = report::TextOrNull(resistance);
  json["WATT"] = report::TextOrNull(power);
  // JSON carries only whether there was a notice; its caption and text appear in RenderHuman
  // alone.
  json["notice"] = record.notice.has_value();
  if (record.error) {
    report::Json error = report::Json::object();
    // Both branches are wrapped in Json because a string and nullptr have no common type for the
    // conditional operator.
    error["field"] = record.error->field
                         ? report::Json(std::string{InputFieldName(*record.error->field)})
                         : report::Json(nullptr);
    error["kind"] = std::string{MathErrorKindName(record.error->kind)};
    error["message"] = report::TextJson(record.error->box.text);
    json["error"] = std::move(error);
  } else {
    json["error"] = nullptr;
  }
  report::Json defaulted = report::Json::array();
  for (const InputField field : record.defaulted) {
    defaulted.push_back(std::string{InputFieldName(field)});
  }
  json["defaulted"] = std::move(defaulted);
  if (recommendation) {
    report::AppendRecommendationJson(json, *recommendation, report::JsonFlavour::CommandLine);
    // Nested on purpose of the key order: a design passed without a recommendation is not written.
    if (design) report::AppendDesignJson(json, *design, report::JsonFlavour::CommandLine);
  }
  if (resistorCheck) {
    json["resistor_check"] =
        report::ResistorCheckJson(*resistorCheck, report::JsonFlavour::CommandLine);
  }
  if (resistorReadings) {
    json["resistor_readings"] =
        report::ResistorReadingsJson(*resistorReadings, report::JsonFlavour::CommandLine);
  }
  // Tests whether a list was passed, not whether it has rows, so an empty list still gets its key.
  if (partsList) {
    json["parts_list"] = report::PartsListJson(*partsList, report::JsonFlavour::CommandLine);
  }
  return report::JsonText(json);
}

std::size_t ReportCaptionWidth() {
  // One slot per field plus two for the results. With five fields, indices 0 to 4 come from
  // FieldIndex and the result captions take 5 and 6; a FieldIndex outside the field count would
  // break this layout.
  std::array<std::string_view, kInputFields.size() + 2> captions;
  for (const InputField field : kInputFields) {
    captions[form::FieldIndex(field)] = InputFieldCaption(field);
  }
  captions[kInputFields.size()] = kResistanceCaption;
  captions[kInputFields.size() + 1] = kPowerCaption;
  return report::CaptionWidth(captions);
}

HumanText RenderHuman(const RunRecord& record, std::string_view program) {
  // The width includes the result captions even when those lines are left out, so the texts start
  // in the same column with or without a result.
  const std::size_t captionWidth = ReportCaptionWidth();

  HumanText text;
  for (const InputField field : kInputFields) {
    report::AppendReportLine(text.out, InputFieldCaption(field),
                             record.shown[form::FieldIndex(field)], captionWidth);
  }
  if (record.results) {
    report::AppendReportLine(text.out, kResistanceCaption, record.results->Resistance,
                             captionWidth);
    report::AppendReportLine(text.out, kPowerCaption, record.results->Power, captionWidth);
  }

  const std::string prefix = std::string{program} + ": ";
  // Warnings come first, then the notice, then the error. A field VOLT given as "zwei" with the
  // default 9.0 yields: VOLT (Spannung in Volt): "zwei" ist keine Zahl; es gilt 9.0, after the
  // program's name and "Warnung".
  for (const InputField field : record.defaulted) {
    const std::optional<std::string>& given = record.given[form::FieldIndex(field)];
    text.err += prefix + "Warnung: " + FieldLabel(field) + ": \"" +
                report::ToUtf8(given.value_or("")) + "\" ist keine Zahl; es gilt " +
                record.shown[form::FieldIndex(field)] + '\n';
  }
  if (record.notice) {
    text.err += prefix + record.notice->caption + ": " + record.notice->text + '\n';
  }
  if (record.error) {
    text.err += prefix;
    // An error that belongs to no field goes straight from the program's name to its message.
    if (record.error->field) {
      text.err += FieldLabel(*record.error->field) + ": ";
    }
    text.err += record.error->box.text + '\n';
  }
  return text;
}

}  // namespace vorwiderstand::cli
