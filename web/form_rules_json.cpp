/*
 * Writes the form's key and focus rules out as one JSON text, built by joining strings.
 * FormRulesJson walks the tab stops once and fills two object bodies side by side, asking MoveJson
 * where the focus goes and AfterBoxJson what holds after a box. KeysOf filters the key rules by
 * kind of control, and the enum values become words through KeyName and EffectName. Nothing is
 * kept between calls.
 */
#include "web/form_rules_json.h"

#include <optional>
#include <string_view>

#include "form/control_table.h"
#include "form/focus.h"
#include "form/keys.h"
#include "report/json_text.h"

namespace vorwiderstand::web {
namespace {

// The report's one JSON rule for every string.
std::string JsonString(std::string_view utf8) {
  return report::JsonText(report::TextJson(utf8));
}

std::string JsonBool(bool value) {
  return value ? "true" : "false";
}

std::string_view KeyName(form::Key key) {
  switch (key) {
    case form::Key::Enter:
      return "Enter";
    case form::Key::Escape:
      return "Escape";
    case form::Key::Space:
      return "Space";
    case form::Key::Tab:
      return "Tab";
    case form::Key::ShiftTab:
      return "ShiftTab";
    case form::Key::Left:
      return "Left";
    case form::Key::Right:
      return "Right";
    case form::Key::Up:
      return "Up";
    case form::Key::Down:
      return "Down";
  }
  // Reached only by a value without a case above; it would become an empty key in the JSON.
  return "";
}

std::string_view EffectName(form::KeyEffect effect) {
  switch (effect) {
    case form::KeyEffect::Own:
      return "own";
    case form::KeyEffect::Nothing:
      return "nothing";
    case form::KeyEffect::Press:
      return "press";
    case form::KeyEffect::PressOnRelease:
      return "pressOnRelease";
    case form::KeyEffect::NextStop:
      return "next";
    case form::KeyEffect::PreviousStop:
      return "previous";
  }
  return "";
}

std::string KeysOf(form::ControlKind kind) {
  std::string out = "{";
  for (const form::KeyRule& rule : form::KeyRules()) {
    if (rule.kind != kind) continue;
    // The opening brace alone has size 1, so a longer text already holds an entry and needs a
    // comma.
    if (out.size() > 1) out += ",";
    out += JsonString(KeyName(rule.key)) + ":" + JsonString(EffectName(rule.effect));
  }
  return out + "}";
}

// The page is one region of a longer page: past the ends of the tab order the key is the
// browser's ("to": null).
std::string MoveJson(const form::ControlRow& from, form::KeyEffect effect) {
  const form::KeyFocusMove move = form::FocusMoveOf(&from, effect, form::TabEnds::ToPage);
  // A missing target is written as a bare null, without quotes, so it cannot be mistaken for a
  // control's name.
  return "{\"to\":" + (move.to ? JsonString(move.to->name) : "null") +
         ",\"select\":" + JsonBool(move.selectText) + "}";
}

std::string AfterBoxJson(const form::ControlRow& holding, std::optional<form::FocusMove> moving) {
  const form::FocusAfterBox after = form::AfterBox(holding, moving);
  return "{\"select\":" + JsonBool(after.selectText) +
         ",\"pressTaken\":" + JsonBool(after.pressTaken) + "}";
}

}  // namespace

std::string FormRulesJson() {
  std::string moves;
  std::string afterBox;
  for (const form::ControlRow* stop : form::TabStops()) {
    // Already quoted and escaped, so it serves as the key in both objects as it stands.
    const std::string name = JsonString(stop->name);
    if (!moves.empty()) moves += ",";
    moves += name + ":{\"next\":" + MoveJson(*stop, form::KeyEffect::NextStop) +
             ",\"previous\":" + MoveJson(*stop, form::KeyEffect::PreviousStop) + "}";
    if (!afterBox.empty()) afterBox += ",";
    // The same stop is asked three times, since the answer may depend on how the focus was moving;
    // nullopt stands for no move.
    afterBox += name + ":{\"keyboard\":" + AfterBoxJson(*stop, form::FocusMove::Keyboard) +
                ",\"mouse\":" + AfterBoxJson(*stop, form::FocusMove::Mouse) +
                ",\"none\":" + AfterBoxJson(*stop, std::nullopt) + "}";
  }
  // The bodies were gathered without their outer braces, which are added here; with no tab stops
  // both objects come out as {}.
  return "{\"keys\":{\"edit\":" + KeysOf(form::ControlKind::Edit) +
         ",\"button\":" + KeysOf(form::ControlKind::Button) + "},\"moves\":{" + moves +
         "},\"afterBox\":{" + afterBox + "}}";
}

}  // namespace vorwiderstand::web
