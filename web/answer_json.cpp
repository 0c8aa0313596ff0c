#include "web/answer_json.h"

#include <string_view>

#include "core/circuit/german_texts.h"
#include "form/control_table.h"
#include "form/field_text.h"
#include "web/json_text.h"

namespace vorwiderstand::web {
namespace {

std::string BoxJson(const std::optional<form::Box>& box) {
  if (!box) return "null";
  return "{\"text\":" + JsonString(box->text) + ",\"caption\":" + JsonString(box->caption) +
         ",\"icon\":" + JsonString(box->icon == form::Box::Icon::Stop ? "stop" : "none") + "}";
}

// Bytes the core wrote, as the text a field or a label shows.
std::string Shown(std::string_view bytes) {
  return JsonString(FieldTextUtf8(bytes));
}

std::string ChoiceJson(const std::optional<StandardChoice>& choice) {
  if (!choice) return "null";
  return "{\"ohms\":" + JsonString(choice->ohms) + ",\"current\":" + JsonString(choice->current) +
         ",\"power\":" + JsonString(choice->power) + "}";
}

std::string StandardJson(const std::optional<StandardChoices>& standard) {
  if (!standard) return "null";
  return "{\"series\":" + JsonString(StandardSeriesName(standard->series)) +
         ",\"below\":" + ChoiceJson(standard->below) + ",\"above\":" + ChoiceJson(standard->above) +
         "}";
}

std::string WorstCaseJson(const std::optional<WorstCaseTexts>& worst) {
  if (!worst) return "null";
  return "{\"resistance_min\":" + JsonString(worst->resistanceMin) +
         ",\"resistance_max\":" + JsonString(worst->resistanceMax) +
         ",\"current_min\":" + JsonString(worst->currentMin) +
         ",\"current_max\":" + JsonString(worst->currentMax) +
         ",\"power_max\":" + JsonString(worst->powerMax) + "}";
}

}  // namespace

std::string StartJson(const form::StartAnswer& answer) {
  std::string fields;
  for (const InputField field : form::StartupOrder()) {
    if (!fields.empty()) fields += ',';
    fields += "{\"name\":" + JsonString(InputFieldName(field)) +
              ",\"index\":" + std::to_string(form::FieldIndex(field)) +
              ",\"text\":" + Shown(answer.fields[form::FieldIndex(field)]) + "}";
  }
  return "{\"fields\":[" + fields + "],\"press\":" + PressJson(answer.press) + "}";
}

std::string LeaveJson(const form::LeaveAnswer& answer) {
  return "{\"shown\":" + (answer.shown ? Shown(*answer.shown) : std::string{"null"}) +
         ",\"defaulted\":" + JsonBool(answer.defaulted) + ",\"error\":" + BoxJson(answer.error) +
         "}";
}

std::string PressJson(const form::PressAnswer& answer) {
  std::string results = "null";
  if (answer.results) {
    results = "{\"R_V\":" + Shown(answer.results->Resistance) +
              ",\"WATT\":" + Shown(answer.results->Power) + "}";
  }
  return "{\"notice\":" + BoxJson(answer.notice) + ",\"results\":" + results +
         ",\"error\":" + BoxJson(answer.error) + "}";
}

std::string RecommendationJson(const Recommendation& recommendation) {
  return "{\"standard\":" + StandardJson(recommendation.standard) +
         ",\"worst_case\":" + WorstCaseJson(recommendation.worstCase) +
         ",\"rating\":" + JsonStringOrNull(recommendation.rating) +
         ",\"reason\":" + JsonStringOrNull(recommendation.reason) + "}";
}

std::string DesignerJson(const DesignerRequest& designer,
                         const std::optional<Recommendation>& recommendation) {
  std::string problems;
  for (std::size_t i = 0; i < kDesignerInputs; ++i) {
    if (designer.problems[i] == RequestTextProblem::None) continue;
    if (!problems.empty()) problems += ',';
    problems += JsonString(DesignerInputId(static_cast<DesignerInput>(i))) + ':' +
                JsonString(RequestTextProblemText(designer.problems[i]));
  }
  std::string json = "{\"problems\":{" + problems + "}";
  if (designer.request && recommendation) {
    const std::optional<StandardSeries>& series = designer.request->series;
    json +=
        ",\"series\":" + (series ? JsonString(StandardSeriesName(*series)) : std::string{"null"}) +
        ",\"worst_case\":" + JsonBool(designer.request->WorstCaseAsked()) +
        ",\"recommendation\":" + RecommendationJson(*recommendation);
  } else {
    json += ",\"recommendation\":null";
  }
  return json + "}";
}

}  // namespace vorwiderstand::web
