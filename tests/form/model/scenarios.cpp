/*
 * Plays fixed lists of user actions on a window through a Driver and compares what it shows at the
 * end with expected values written as literals. Small helpers build the actions for a static
 * table; PlayScenarios walks that table, opens a new window for each scenario it plays and hands
 * both to Play. Play performs the actions in order, reads the window once and returns the
 * mismatches as text, so an empty string means agreement. Because nothing is read between actions,
 * a state in the middle, such as an open box, needs a scenario that stops there.
 */
#include "tests/form/model/scenarios.h"

#include <sstream>

#include "form/control_table.h"
#include "tests/form/model/shown.h"

namespace vorwiderstand::model {
namespace {

const Control* Named(std::string_view name) {
  return form::FindControl(name);
}

// The text goes in as one action and replaces the selection. At start-up VOLT is selected whole,
// so Type(u"12") leaves "12", not "9.012".
Action Type(std::u16string text) {
  Action a;
  a.kind = Action::Kind::Type;
  a.text = std::move(text);
  return a;
}
// A key press; a mouse button going down is Mouse with Action::Kind::Press.
Action Press(Key key) {
  Action a;
  a.kind = Action::Kind::Key;
  a.key = key;
  return a;
}
// A field is always hit at the end of its text, so after Click("V_F") on "1.6" three Backspaces
// empty it. A name that finds no control gives a default Spot instead of failing, so a misspelt
// name goes unnoticed here.
Spot At(std::string_view name) {
  const Control* control = Named(name);
  if (!control) return Spot{};
  if (control->field) return Spot{Spot::Kind::FieldEnd, control};
  if (control->kind == form::ControlKind::Button) return Spot{Spot::Kind::Button, control};
  return Spot{Spot::Kind::Passive, control};
}
// Press and Release as separate actions let a scenario answer a box, or move the pointer, while
// the button is held; Click does both in one.
Action Mouse(Action::Kind kind, std::string_view name) {
  Action a;
  a.kind = kind;
  a.spot = At(name);
  return a;
}
Action Click(std::string_view name) {
  return Mouse(Action::Kind::Click, name);
}
// Answers one box. After the notice this is also the step that brings out the results held back
// behind it.
Action Close(model::Answer how = model::Answer::ClickOk) {
  Action a;
  a.kind = Action::Kind::Answer;
  a.answer = how;
  return a;
}
// Not a focus move within the window: "12" typed into VOLT stays as typed, and only a later click
// on Berechnen turns it into "12.0".
Action SwitchAway() {
  Action a;
  a.kind = Action::Kind::SwitchAway;
  return a;
}

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const std::vector<Scenario>& Scenarios() {
  using F = InputField;
  // Entries are positional, in the order of Scenario's members. std::nullopt skips a check,
  // whereas an empty string is compared: no selection, or no box. Results follow from the texts:
  // 5.0 V less one 2.0 V drop leaves 3 V, which at 20 mA gives 150.0 and 0.060; 3.0 V less two
  // drops of 1.6 V leaves -0.2 V, hence -10.0 and -0.004. Where a fault or an uncommitted text is
  // expected, "370.0" and "0.148" are the start-up results still standing.
  static const std::vector<Scenario> scenarios = {
      {"start",
       {},
       {{F::VOLT, u"9.0"}, {F::D_P, u"1"}, {F::D_R, u"1"}, {F::V_F, u"1.6"}, {F::I_F, u"20.0"}},
       "370.0",
       "0.148",
       "VOLT",
       u"9.0",
       ""},
      {"tab cycle to the button",
       {Press(Key::Tab), Press(Key::Tab), Press(Key::Tab)},
       {},
       std::nullopt,
       std::nullopt,
       "Berechnen",
       std::nullopt,
       ""},
      {"tab cycle round to VOLT",
       {Press(Key::Tab), Press(Key::Tab), Press(Key::Tab), Press(Key::Tab), Press(Key::Tab),
        Press(Key::Tab)},
       {},
       std::nullopt,
       std::nullopt,
       "VOLT",
       u"9.0",
       "",
       true},
      {"shift tab from VOLT to I_F",
       {Press(Key::ShiftTab)},
       {},
       std::nullopt,
       std::nullopt,
       "I_F",
       u"20.0",
       "",
       true},
      {"arrows on the button",
       {Press(Key::Tab), Press(Key::Tab), Press(Key::Tab), Press(Key::Right)},
       {},
       std::nullopt,
       std::nullopt,
       "V_F",
       u"1.6",
       ""},
      {"tab commits without calculating",
       {Type(u"12"), Press(Key::Tab)},
       {{F::VOLT, u"12.0"}},
       "370.0",
       "0.148",
       "D_P",
       u"1",
       ""},
      {"enter in a field does nothing",
       {Type(u"12"), Press(Key::Enter)},
       {{F::VOLT, u"12"}},
       "370.0",
       "0.148",
       "VOLT",
       u"",
       ""},
      {"esc in a field does nothing",
       {Type(u"12"), Press(Key::Escape)},
       {{F::VOLT, u"12"}},
       "370.0",
       "0.148",
       "VOLT",
       u"",
       ""},
      {"click into a field, then Berechnen",
       {Type(u"5"), Click("V_F"), Press(Key::Backspace), Press(Key::Backspace),
        Press(Key::Backspace), Type(u"2"), Click("Berechnen")},
       {{F::VOLT, u"5.0"}, {F::V_F, u"2.0"}},
       "150.0",
       "0.060",
       "Berechnen",
       std::nullopt,
       ""},
      {"enter on the button presses it",
       {Type(u"12"), Press(Key::Tab), Press(Key::Tab), Press(Key::Tab), Press(Key::Enter)},
       {{F::VOLT, u"12.0"}},
       "520.0",
       "0.208",
       "Berechnen",
       std::nullopt,
       ""},
      {"notice first, then the results",
       {Type(u"3"), Press(Key::Tab), Press(Key::Tab), Type(u"2"), Click("Berechnen")},
       {{F::VOLT, u"3.0"}, {F::D_R, u"2"}},
       "370.0",
       "0.148",
       "Berechnen",
       std::nullopt,
       "Spannung zu klein"},
      {"after the notice",
       {Type(u"3"), Press(Key::Tab), Press(Key::Tab), Type(u"2"), Click("Berechnen"), Close()},
       {},
       "-10.0",
       "-0.004",
       "Berechnen",
       std::nullopt,
       ""},
      {"press released elsewhere",
       {Type(u"12"), Mouse(Action::Kind::Press, "Berechnen"), Mouse(Action::Kind::Release, "")},
       {{F::VOLT, u"12.0"}},
       "370.0",
       "0.148",
       "Berechnen",
       std::nullopt,
       ""},
      {"a click on a caption leaves the focus",
       {Type(u"12"), Click("Label1"), Click("")},
       {{F::VOLT, u"12"}},
       std::nullopt,
       std::nullopt,
       "VOLT",
       std::nullopt,
       ""},
      {"overflow on leaving",
       {Type(u"1e39"), Press(Key::Tab)},
       {{F::VOLT, u"1e39"}},
       std::nullopt,
       std::nullopt,
       "D_P",
       std::nullopt,
       "Überlauf bei Fließkommaoperation."},
      {"after the overflow box",
       {Type(u"1e39"), Press(Key::Tab), Close(model::Answer::Enter)},
       {{F::VOLT, u"1e39"}},
       std::nullopt,
       std::nullopt,
       "D_P",
       u"1",
       ""},
      {"the box takes the press into a field",
       {Type(u"1e39"), Click("I_F"), Close()},
       {{F::VOLT, u"1e39"}},
       std::nullopt,
       std::nullopt,
       "I_F",
       u"",
       ""},
      {"the box takes the press on the button",
       {Type(u"1e39"), Mouse(Action::Kind::Press, "Berechnen"), Close(model::Answer::Enter),
        Mouse(Action::Kind::Release, "Berechnen")},
       {{F::VOLT, u"1e39"}},
       "370.0",
       "0.148",
       "Berechnen",
       std::nullopt,
       ""},
      {"division by zero keeps the results",
       {Press(Key::Tab), Type(u"0"), Click("Berechnen")},
       {{F::D_P, u"0"}},
       "370.0",
       "0.148",
       "Berechnen",
       std::nullopt,
       "Fließkommadivision durch Null."},
      {"a count too large",
       {Press(Key::Tab), Press(Key::Tab), Type(u"1e10"), Press(Key::Tab)},
       {{F::D_R, u"1e10"}},
       std::nullopt,
       std::nullopt,
       "Berechnen",
       std::nullopt,
       "Fehler bei Fließkommaoperation."},
      {"switching away commits nothing",
       {Type(u"12"), SwitchAway()},
       {{F::VOLT, u"12"}},
       "370.0",
       "0.148",
       "VOLT",
       std::nullopt,
       ""},
      {"switching away, then Berechnen",
       {Type(u"12"), SwitchAway(), Click("Berechnen")},
       {{F::VOLT, u"12.0"}},
       "520.0",
       "0.208",
       "Berechnen",
       std::nullopt,
       ""},
  };
  return scenarios;
}

// The driver must hold a window fresh from start-up, since the expected values count on its texts,
// focus and selection.
std::string Play(const Scenario& scenario, Driver& driver) {
  for (const Action& action : scenario.actions) Perform(action, driver);
  const Shown s = driver.shown();
  std::ostringstream out;
  // Writes only on a mismatch, which keeps the result empty when all agree.
  auto differ = [&out](const std::string& what, const std::string& window,
                       const std::string& expected) {
    if (window != expected) {
      out << "  " << what << ": window \"" << window << "\", expected \"" << expected << "\"\n";
    }
  };
  // Fields the scenario does not list are not checked.
  for (const auto& [field, text] : scenario.texts) {
    differ(std::string(InputFieldName(field)), ToUtf8(s.texts[static_cast<std::size_t>(field)]),
           ToUtf8(text));
  }
  if (scenario.resistance) differ("R_V", s.resistance, *scenario.resistance);
  if (scenario.power) differ("WATT", s.power, *scenario.power);
  // While a box is open a window may not tell where the focus goes back to (Shown::focus).
  if (scenario.focus && (s.focus || !s.box)) {
    // With no box open a window has to tell its focus: a missing one becomes "?", which matches no
    // expected name and is reported.
    differ("focus", s.focus.value_or("?"), *scenario.focus);
  }
  // Not held back by an open box as the focus is, so scenarios ending in a box leave the selection
  // unset.
  if (scenario.selected) differ("selection", ToUtf8(s.selected), ToUtf8(*scenario.selected));
  // Only the box's text is compared, not its caption or icon.
  if (scenario.box) differ("box", s.box ? s.box->text : "", *scenario.box);
  return out.str();
}

// A difference sets the status for good but does not stop the run, so one run reports all
// scenarios that differ.
int PlayScenarios(const std::function<std::unique_ptr<Driver>()>& open, std::ostream& out,
                  form::TabEnds ends) {
  int status = 0;
  std::size_t played = 0;
  for (const Scenario& scenario : Scenarios()) {
    // Skipped before counting: of the 22 scenarios, two go round an end, so a ToPage run reports
    // 20 played.
    if (scenario.roundTheEnd && ends == form::TabEnds::ToPage) continue;
    ++played;
    // The new driver is a temporary that lives until Play returns, so one window is gone before
    // the next opens. `open` must not return null.
    const std::string differences = Play(scenario, *open());
    if (differences.empty()) continue;
    out << "scenario \"" << scenario.name << "\":\n" << differences;
    status = 1;
  }
  out << "scenarios: " << played << " played, "
      << (status == 0 ? "all as they say" : "DIFFERENCE FOUND") << "\n";
  return status;
}

}  // namespace vorwiderstand::model
