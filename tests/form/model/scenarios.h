#pragma once

// The window's scripted scenarios, as one table that every driver plays (form::Window with no
// platform, the Qt window, the Win32 window, the page): each a few user actions and what the
// window shows afterwards, worked out by hand from the window's rules, not by the model.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/circuit/input_field.h"
#include "form/keys.h"
#include "tests/form/model/action.h"
#include "tests/form/model/driver.h"

namespace vorwiderstand::model {

struct Scenario {
  std::string name;
  std::vector<Action> actions;
  // What the window shows after the last action; only what is set is compared.
  std::map<InputField, std::u16string> texts;
  std::optional<std::string> resistance;  // R_V
  std::optional<std::string> power;       // WATT
  // The focused control; during a box the one held, where the window tells it.
  std::optional<std::string> focus;
  std::optional<std::u16string> selected;  // in the focused field
  std::optional<std::string> box;          // the open box's text; "" for none
  // Tab goes round an end of the tab order: not on the page, where it goes on into the page.
  bool roundTheEnd = false;
};

const std::vector<Scenario>& Scenarios();

// Plays the scenario on a new window (from `driver`) and returns the differences, one line
// each; empty when the window shows what the scenario says.
std::string Play(const Scenario& scenario, Driver& driver);

// Plays every scenario, each on a new window from `open`, and reports to `out` the scenarios
// that differ and one line at the end:
//   scenarios: 22 played, all as they say
// With TabEnds::ToPage the scenarios that go round an end are left out. Returns 0 when every
// scenario played showed what it says, 1 otherwise.
int PlayScenarios(const std::function<std::unique_ptr<Driver>()>& open, std::ostream& out,
                  form::TabEnds ends = form::TabEnds::Wrap);

}  // namespace vorwiderstand::model
