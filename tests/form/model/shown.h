#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/circuit/circuit_values.h"
#include "core/circuit/input_field.h"
#include "form/box.h"
#include "tests/form/model/window_model.h"

namespace vorwiderstand::model {

// What a real window shows, as a front end's test reads it, in the model's terms.
struct Shown {
  std::array<std::u16string, kInputFields.size()> texts;  // by InputField
  std::string resistance;                                 // R_V, UTF-8
  std::string power;                                      // WATT, UTF-8
  // The focused control's name; while a box is open, the control that gets the focus back
  // (none: the window does not tell it then).
  std::optional<std::string> focus;
  int caret = 0;                        // in the focused field
  std::u16string selected;              // in the focused field
  std::optional<form::Box> box;         // the open box
  std::string boxButtons;               // the open box's buttons, each followed by ';'
  std::optional<CircuitValues> values;  // as the window holds them (none: not to be read)
  bool drawnAsDefault = false;          // Berechnen
  bool down = false;                    // Berechnen drawn pressed
  bool active = false;                  // the window has the activation
};

// The differences between what the window shows and what the model says it shows, one line
// each ("  R_V: window \"370.0\", model \"520.0\""); empty when they agree.
std::string Differences(const Model& model, const Shown& shown);

}  // namespace vorwiderstand::model
