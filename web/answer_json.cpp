/*
 * Turns the session's answers into the JSON text the page's script reads. The helpers in the
 * unnamed namespace each build one JSON value, and the public functions below combine them and
 * serialise the result once, at the outermost level, with report::JsonText. Preset answers nest
 * the same leave, window and designer objects that the other functions give on their own, so the
 * script meets one shape for each. An absent optional mostly becomes an explicit null; an effect's
 * control and an input's message are left out instead. Nothing is kept between calls.
 */
#include "web/answer_json.h"

#include <string_view>
#include <utility>

#include "core/circuit/german_texts.h"
#include "core/circuit/standard_series.h"
#include "form/circuit_drawing.h"
#include "form/control_table.h"
#include "form/field_text.h"
#include "form/supply_plot.h"
#include "report/design_json.h"
#include "report/json_text.h"
#include "report/parts_list.h"
#include "report/recommendation_json.h"
#include "report/resistor_check.h"
#include "report/svg_writer.h"

namespace vorwiderstand::web {
namespace {

using report::Json;
using report::TextJson;

// Takes an optional so that callers can pass a box that may not be there and get null for it. Its
// texts go to TextJson as they are, unlike field bytes, which go through Shown first; a text
// converted already must not be converted again.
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

// A shown text that is present but empty gives "", while an absent one gives null, so the script
// can tell a cleared field from one to leave alone.
Json LeaveObject(const form::LeaveAnswer& answer) {
  Json json = Json::object();
  json["shown"] = answer.shown ? Shown(*answer.shown) : Json(nullptr);
  json["defaulted"] = answer.defaulted;
  json["error"] = BoxJson(answer.error);
  return json;
}

// The names are part of the contract with the script, so renaming one here means renaming it there
// too. The views point at string literals and stay valid after the return.
std::string_view EffectKindName(form::Effect::Kind kind) {
  using K = form::Effect::Kind;
  // Without a default label a compiler can warn when a new Kind is not handled here.
  switch (kind) {
    case K::SetText:
      return "setText";
    case K::Focus:
      return "focus";
    case K::SelectAll:
      return "selectAll";
    case K::KeepCaret:
      return "keepCaret";
    case K::ShowBox:
      return "showBox";
    case K::ShowResults:
      return "showResults";
    case K::DropPress:
      return "dropPress";
    case K::Push:
      return "push";
  }
  // Reached only by a value outside the cases above.
  return "";
}

// Writes the kind, the control if there is one, and then only the payload that belongs to the
// kind. A SetText on VOLT gives {"kind":"setText","control":"VOLT","text":"12.0"}, and a DropPress
// without a control gives just its kind.
Json EffectJson(const form::Effect& effect) {
  using K = form::Effect::Kind;
  Json json = Json::object();
  json["kind"] = TextJson(EffectKindName(effect.kind));
  if (effect.control) json["control"] = TextJson(effect.control->name);
  switch (effect.kind) {
    case K::SetText:
      json["text"] = Shown(effect.text);
      break;
    case K::Focus:
      json["move"] = effect.move == form::FocusMove::Mouse ? "mouse" : "keyboard";
      break;
    case K::ShowBox:
      json["box"] = BoxJson(effect.box);
      break;
    case K::ShowResults: {
      Json results = Json::object();
      results["R_V"] = Shown(effect.results.Resistance);
      results["WATT"] = Shown(effect.results.Power);
      json["results"] = std::move(results);
      break;
    }
    // These kinds carry nothing beyond the control; they are listed so that the switch stays
    // complete.
    case K::SelectAll:
    case K::KeepCaret:
    case K::DropPress:
    case K::Push:
      break;
  }
  return json;
}

Json MessageJson(const form::DesignerMessage& message) {
  Json json = Json::object();
  json["kind"] = message.kind == form::DesignerMessage::Kind::Problem ? "problem" : "note";
  json["code"] = TextJson(message.code);
  json["text"] = TextJson(message.text);
  return json;
}

// The plot as the card shows it: the SVG, and its figures as a table.
Json PlotJson(const std::optional<SupplySweep>& sweep, double width) {
  if (!sweep) return nullptr;
  Json json = Json::object();
  json["svg"] = TextJson(report::SvgDocument(form::SupplyPlot(*sweep, width)));
  Json rows = Json::array();
  // The loop reads a data member of the returned table, which keeps a temporary table alive until
  // the loop ends. An accessor returning a reference in its place would not.
  for (const auto& row : form::PlotTableOf(*sweep).rows) {
    Json cells = Json::array();
    for (const std::string& cell : row) cells.push_back(TextJson(cell));
    rows.push_back(std::move(cells));
  }
  json["rows"] = std::move(rows);
  return json;
}

// The parts list's rows and the CSV the card saves.
Json PartsListJson(const form::DesignerAnswer& answer) {
  const std::vector<report::PartsRow> rows = report::PartsListOf(
      report::PartsSource{answer.calculated, answer.reading.request, answer.recommendation,
                          answer.plan, answer.reading.preset});
  // No rows means null for the whole object, so the script never gets a CSV without parts.
  if (rows.empty()) return nullptr;
  Json json = Json::object();
  json["rows"] = report::PartsListJson(rows, report::JsonFlavour::Page);
  json["csv"] = TextJson(report::PartsListCsv(rows));
  return json;
}

// Whether the resistor in hand fits, or null while its text is empty or refused.
Json ResistorCheckObject(const form::DesignerAnswer& answer, const form::DesignerTexts& texts) {
  // Both the reading and its check are dereferenced below, so either one missing gives null.
  if (!answer.reading.resistor || !answer.resistorCheck) return nullptr;
  const report::ResistorCheck check{
      FieldTextUtf8(texts[form::DesignerIndex(form::DesignerInput::Resistor)]),
      *answer.reading.resistor, *answer.resistorCheck};
  return report::ResistorCheckJson(check, report::JsonFlavour::Page);
}

// Each reading of a text that reads two ways, or null while it reads one way or none.
Json ResistorReadingsObject(const form::DesignerAnswer& answer, const form::DesignerTexts& texts) {
  const form::DesignerReading& reading = answer.reading;
  if (reading.resistorReadings.empty()) return nullptr;
  const std::string text = FieldTextUtf8(texts[form::DesignerIndex(form::DesignerInput::Resistor)]);
  // The message is dereferenced without a test: whenever there are several readings, the resistor
  // input must also have a message, whose text explains them.
  report::ResistorReadings readings{text, reading.message(form::DesignerInput::Resistor)->text, {}};
  // Readings and checks are parallel lists, so readingChecks must hold at least as many entries as
  // resistorReadings. The card has places for readings 0 and 1 only.
  for (std::size_t i = 0; i < reading.resistorReadings.size(); ++i) {
    readings.readings.push_back(
        report::ResistorCheck{text, reading.resistorReadings[i], answer.readingChecks[i]});
  }
  return report::ResistorReadingsJson(readings, report::JsonFlavour::Page);
}

Json DesignerObject(const form::DesignerAnswer& answer, const form::DesignerTexts& texts,
                    double pictureWidth) {
  const form::DesignerReading& reading = answer.reading;
  Json messages = Json::object();
  for (const form::DesignerInputRow& row : form::DesignerInputs()) {
    const std::optional<form::DesignerMessage>& message = reading.message(row.input);
    // Inputs without a message get no key. The key is the row's id, from which the markup also
    // builds the place for the message: "margin" belongs to the element "margin-message".
    if (message) messages[std::string{row.id}] = MessageJson(*message);
  }
  Json json = Json::object();
  json["messages"] = std::move(messages);
  const std::optional<StandardSeries>& series = reading.request.series;
  json["series"] = series ? TextJson(StandardSeriesName(*series)) : Json(nullptr);
  json["worst_case"] = reading.request.WorstCaseAsked();
  Json shown = Json::object();
  // Fills the recommendation's own keys into the object; the card's further parts are then added
  // beside them in the same object.
  report::AppendRecommendationJson(shown, answer.recommendation, report::JsonFlavour::Page);
  // The script reads null where the command line leaves a part out.
  shown["led"] = reading.preset ? report::LedJson(*reading.preset) : Json(nullptr);
  shown["plan"] =
      answer.plan ? report::PlanJson(*answer.plan, report::JsonFlavour::Page) : Json(nullptr);
  shown["resistor_check"] = ResistorCheckObject(answer, texts);
  shown["resistor_readings"] = ResistorReadingsObject(answer, texts);
  json["recommendation"] = std::move(shown);
  // The circuit as the command line's --svg-circuit writes it, drawn once below both.
  json["circuit_svg"] = TextJson(report::SvgDocument(form::CircuitDrawing(answer, pictureWidth)));
  json["plot"] = PlotJson(answer.sweep, pictureWidth);
  json["parts_list"] = PartsListJson(answer);
  return json;
}

// The flag boxOpen is passed through as the caller gives it and is not derived from the effects,
// so a ShowBox among them does not set it.
Json WindowAnswerObject(const form::Answer& answer, bool boxOpen,
                        const std::optional<form::PerField<std::string>>& pressed) {
  Json json = Json::object();
  Json effects = Json::array();
  // The array keeps the order of the answer's effects, which the script relies on to replay them.
  for (const form::Effect& effect : answer.effects) effects.push_back(EffectJson(effect));
  json["effects"] = std::move(effects);
  json["own"] = answer.own;
  json["boxOpen"] = boxOpen;
  if (pressed) {
    Json fields = Json::object();
    for (const InputField field : kInputFields) {
      // Keyed by the control's name, such as "VOLT", and converted like any other field text.
      fields[std::string{form::FieldControl(field).name}] =
          Shown((*pressed)[form::FieldIndex(field)]);
    }
    json["pressed"] = std::move(fields);
  } else {
    json["pressed"] = nullptr;
  }
  return json;
}

}  // namespace

std::string LeaveJson(const form::LeaveAnswer& answer) {
  return report::JsonText(LeaveObject(answer));
}

// The box converts to a filled optional on the way into BoxJson, so this never gives null.
std::string BoxJsonText(const form::Box& box) {
  return report::JsonText(BoxJson(box));
}

std::string DesignerJson(const form::DesignerAnswer& answer, const form::DesignerTexts& texts,
                         double pictureWidth) {
  return report::JsonText(DesignerObject(answer, texts, pictureWidth));
}

std::string PresetJson(const std::optional<std::string_view>& typed,
                       const std::optional<form::PresetTyping>& typing, bool boxOpen,
                       const std::optional<form::PerField<std::string>>& pressed,
                       const form::DesignerAnswer& answer, const form::DesignerTexts& texts,
                       double pictureWidth) {
  Json json = Json::object();
  // The typed text counts only together with a typing; without one, "typed", "leave" and "pushed"
  // are all null.
  json["typed"] = typing && typed ? Shown(*typed) : Json(nullptr);
  json["leave"] = typing ? LeaveObject(typing->leave) : Json(nullptr);
  // A typing whose commit raised has no pushed answer, and then boxOpen and pressed do not appear
  // in the output at all.
  json["pushed"] = typing && typing->pushed ? WindowAnswerObject(*typing->pushed, boxOpen, pressed)
                                            : Json(nullptr);
  json["designer"] = DesignerObject(answer, texts, pictureWidth);
  return report::JsonText(json);
}

std::string WindowAnswerJson(const form::Answer& answer, bool boxOpen,
                             const std::optional<form::PerField<std::string>>& pressed) {
  return report::JsonText(WindowAnswerObject(answer, boxOpen, pressed));
}

}  // namespace vorwiderstand::web
