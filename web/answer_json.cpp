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

std::string BandsJson(const std::vector<BandColour>& bands) {
  std::string json;
  for (const BandColour band : bands) {
    if (!json.empty()) json += ',';
    json += JsonString(BandColourName(band));
  }
  return '[' + json + ']';
}

std::string WorstCaseJson(const std::optional<WorstCaseTexts>& worst) {
  if (!worst) return "null";
  return "{\"resistance_min\":" + JsonString(worst->resistanceMin) +
         ",\"resistance_max\":" + JsonString(worst->resistanceMax) +
         ",\"current_min\":" + JsonString(worst->currentMin) +
         ",\"current_max\":" + JsonString(worst->currentMax) +
         ",\"power_max\":" + JsonString(worst->powerMax) + "}";
}

// A standard value's texts, as keys of an object already opened.
std::string ChoiceMembers(const std::optional<StandardChoice>& choice) {
  if (!choice) {
    return "\"ohms\":null,\"bands\":null,\"bands_text\":null,\"current\":null,\"power\":null";
  }
  return "\"ohms\":" + JsonString(choice->ohms) + ",\"bands\":" + BandsJson(choice->bands) +
         ",\"bands_text\":" + JsonString(ColourBandsText(choice->bands)) +
         ",\"current\":" + JsonString(choice->current) + ",\"power\":" + JsonString(choice->power);
}

std::string ChoiceJson(const std::optional<StandardChoice>& choice) {
  return choice ? '{' + ChoiceMembers(choice) + '}' : std::string{"null"};
}

std::string StandardJson(const std::optional<StandardChoices>& standard) {
  if (!standard) return "null";
  return "{\"series\":" + JsonString(StandardSeriesName(standard->series)) +
         ",\"below\":" + ChoiceJson(standard->below) + ",\"above\":" + ChoiceJson(standard->above) +
         "}";
}

std::string BalanceMembers(const std::optional<PowerBalanceTexts>& balance,
                           std::string_view percentKey) {
  const auto text = [&balance](const std::string PowerBalanceTexts::*member) {
    return balance ? JsonString((*balance).*member) : std::string{"null"};
  };
  return "\"supply_current\":" + text(&PowerBalanceTexts::supplyCurrent) +
         ",\"led_power\":" + text(&PowerBalanceTexts::ledPower) +
         ",\"resistor_power\":" + text(&PowerBalanceTexts::resistorPower) + ",\"" +
         std::string{percentKey} + "\":" + text(&PowerBalanceTexts::percent);
}

std::string LedJson(const std::optional<LedPreset>& preset) {
  if (!preset) return "null";
  return "{\"name\":" + JsonString(preset->name) + ",\"typical\":" + JsonString(preset->typical) +
         ",\"min\":" + JsonString(preset->min) + ",\"max\":" + JsonString(preset->max) + "}";
}

std::string GroupJson(const PlannedGroup& group) {
  return "{\"count\":" + JsonNumber(group.strings.count) +
         ",\"length\":" + JsonNumber(group.strings.length) +
         ",\"exact\":" + JsonString(group.exact) + ',' + ChoiceMembers(group.resistor) +
         ",\"rating\":" + JsonStringOrNull(group.rating) +
         ",\"worst_case\":" + WorstCaseJson(group.worstCase) + "}";
}

std::string PlanJson(const std::optional<ArrangementPlan>& plan) {
  if (!plan) return "null";
  std::string arrangements;
  for (const Arrangement& arrangement : plan->arrangements) {
    std::string groups;
    for (const PlannedGroup& group : arrangement.groups) {
      groups += (groups.empty() ? "" : ",") + GroupJson(group);
    }
    arrangements += std::string{arrangements.empty() ? "" : ","} +
                    "{\"per_string\":" + JsonNumber(arrangement.perString) +
                    ",\"strings\":" + JsonNumber(arrangement.strings) + ",\"groups\":[" + groups +
                    "]," + BalanceMembers(arrangement.balance, "efficiency") + "}";
  }
  const std::string_view series = StandardSeriesName(plan->series);
  return "{\"heading\":" + JsonString(PlanHeading(plan->leds, series, plan->headroom)) +
         ",\"leds\":" + JsonNumber(plan->leds) + ",\"series\":" + JsonString(series) +
         ",\"headroom\":" + JsonString(plan->headroom) + ",\"recommended\":" +
         (plan->recommended ? JsonNumber(static_cast<long long>(*plan->recommended))
                            : std::string{"null"}) +
         ",\"reason\":" + JsonStringOrNull(plan->reason) + ",\"arrangements\":[" + arrangements +
         "]}";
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

std::string DesignerJson(const DesignerRequest& designer,
                         const std::optional<Recommendation>& recommendation,
                         const std::optional<ArrangementPlan>& plan) {
  std::string problems;
  for (std::size_t i = 0; i < kDesignerInputs; ++i) {
    if (designer.problems[i] == RequestTextProblem::None) continue;
    if (!problems.empty()) problems += ',';
    problems += JsonString(DesignerInputId(static_cast<DesignerInput>(i))) + ':' +
                JsonString(RequestTextProblemText(designer.problems[i]));
  }
  std::string json = "{\"problems\":{" + problems + "}";
  if (!designer.request || !recommendation) return json + ",\"recommendation\":null}";
  const std::optional<StandardSeries>& series = designer.request->series;
  const Recommendation& r = *recommendation;
  return json +
         ",\"series\":" + (series ? JsonString(StandardSeriesName(*series)) : std::string{"null"}) +
         ",\"worst_case\":" + JsonBool(designer.request->WorstCaseAsked()) +
         ",\"recommendation\":{\"standard\":" + StandardJson(r.standard) +
         ",\"worst_case\":" + WorstCaseJson(r.worstCase) +
         ",\"rating\":" + JsonStringOrNull(r.rating) + ",\"reason\":" + JsonStringOrNull(r.reason) +
         ",\"efficiency\":" +
         (r.efficiency ? '{' + BalanceMembers(r.efficiency, "percent") + '}'
                       : std::string{"null"}) +
         ",\"led\":" + LedJson(designer.preset) + ",\"plan\":" + PlanJson(plan) + "}}";
}

}  // namespace vorwiderstand::web
