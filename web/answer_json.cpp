#include "web/answer_json.h"

#include <string_view>
#include <utility>

#include "core/circuit/german_texts.h"
#include "form/control_table.h"
#include "form/field_text.h"
#include "report/design_json.h"
#include "report/json_text.h"
#include "report/recommendation_json.h"

namespace vorwiderstand::web {
namespace {

using report::Json;
using report::TextJson;

Json BoxJson(const std::optional<form::Box>& box) {
  if (!box) return nullptr;
  Json json = Json::object();
  json["text"] = TextJson(box->text);
  json["caption"] = TextJson(box->caption);
  json["icon"] = box->icon == form::Box::Icon::Stop ? "stop" : "none";
  return json;
}

// Bytes the core wrote, as the text a field or a label shows.
Json Shown(std::string_view bytes) {
  return TextJson(FieldTextUtf8(bytes));
}

Json PressObject(const form::PressAnswer& answer) {
  Json json = Json::object();
  json["notice"] = BoxJson(answer.notice);
  if (answer.results) {
    Json results = Json::object();
    results["R_V"] = Shown(answer.results->Resistance);
    results["WATT"] = Shown(answer.results->Power);
    json["results"] = std::move(results);
  } else {
    json["results"] = nullptr;
  }
  json["error"] = BoxJson(answer.error);
  return json;
}

}  // namespace

std::string StartJson(const form::StartAnswer& answer) {
  Json fields = Json::array();
  for (const InputField field : form::StartupOrder()) {
    Json json = Json::object();
    json["name"] = TextJson(InputFieldName(field));
    json["index"] = form::FieldIndex(field);
    json["text"] = Shown(answer.fields[form::FieldIndex(field)]);
    fields.push_back(std::move(json));
  }
  Json json = Json::object();
  json["fields"] = std::move(fields);
  json["press"] = PressObject(answer.press);
  return report::JsonText(json);
}

std::string LeaveJson(const form::LeaveAnswer& answer) {
  Json json = Json::object();
  json["shown"] = answer.shown ? Shown(*answer.shown) : Json(nullptr);
  json["defaulted"] = answer.defaulted;
  json["error"] = BoxJson(answer.error);
  return report::JsonText(json);
}

std::string PressJson(const form::PressAnswer& answer) {
  return report::JsonText(PressObject(answer));
}

std::string BoxJsonText(const form::Box& box) {
  return report::JsonText(BoxJson(box));
}

std::string DesignerJson(const DesignerRequest& designer,
                         const std::optional<Recommendation>& recommendation,
                         const std::optional<ArrangementPlan>& plan) {
  Json json = Json::object();
  Json problems = Json::object();
  for (std::size_t i = 0; i < kDesignerInputs; ++i) {
    if (designer.problems[i] == RequestTextProblem::None) continue;
    problems[std::string{DesignerInputId(static_cast<DesignerInput>(i))}] =
        TextJson(RequestTextProblemText(designer.problems[i]));
  }
  json["problems"] = std::move(problems);
  if (!designer.request || !recommendation) {
    json["recommendation"] = nullptr;
    return report::JsonText(json);
  }
  const std::optional<StandardSeries>& series = designer.request->series;
  json["series"] = series ? TextJson(StandardSeriesName(*series)) : Json(nullptr);
  json["worst_case"] = designer.request->WorstCaseAsked();
  Json shown = Json::object();
  report::AppendRecommendationJson(shown, *recommendation, report::JsonFlavour::Page);
  // The script reads null where the command line leaves a part out.
  shown["led"] = designer.preset ? report::LedJson(*designer.preset) : Json(nullptr);
  shown["plan"] = plan ? report::PlanJson(*plan, report::JsonFlavour::Page) : Json(nullptr);
  json["recommendation"] = std::move(shown);
  return report::JsonText(json);
}

}  // namespace vorwiderstand::web
