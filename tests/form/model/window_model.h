#pragma once

// What the user sees of the window, and how it answers the keyboard and the mouse, written as a
// plain state machine on top of the core: no platform, no window code, and not the form's
// session, which is what it checks. It speaks the form's vocabulary: the controls are those of
// the form's table (form::Controls(), the tab order of form::TabStops()), the boxes are
// form::Box, and a field's text reaches the core by form::FieldBytes.
//
// How a front end's test drives it (the Qt window's: tests/qt/window_model_test.cpp):
//   1. Show its real window and start a model beside it with Model::Start(title), the title
//      that captions the window's error boxes.
//   2. For every user action, call the model's method (type, key, press, release, answerBox,
//      switchAwayAndBack) and deliver the same action to the real window through the
//      platform's input: a Key as the key stroke it names, a Spot as a point inside the control
//      it names (near the left or right end of a field's text area; on a panel, its frame
//      beside the result label; the background below the controls).
//   3. Read what the window shows into a Shown (shown.h) and compare: Differences(model, shown)
//      is empty when the two agree.
// Leave out what the model cannot foresee: editing keys and typing while !caretKnown(), and a
// press in a field released anywhere else (selecting by dragging).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/circuit/calculate.h"
#include "core/circuit/circuit_values.h"
#include "core/circuit/input_field.h"
#include "core/number/math_error.h"
#include "form/box.h"
#include "form/control_table.h"

namespace vorwiderstand::model {

using Control = form::ControlRow;

bool IsField(const Control& control);
InputField FieldOf(const Control& control);  // for a field
const Control& ButtonControl();              // Berechnen

enum class Key {
  Tab,
  ShiftTab,
  CtrlTab,
  Left,
  Right,
  Up,
  Down,
  ShiftLeft,
  ShiftRight,
  Home,
  End,
  ShiftHome,
  ShiftEnd,
  SelectAll,  // Ctrl+A
  Backspace,
  Delete,
  Enter,
  KeypadEnter,
  Space,
  Escape,
  PageUp,
  PageDown,
};
std::string_view KeyName(Key key);
// Keys whose effect depends on where the caret is in a field.
bool NeedsCaret(Key key);

// Where the mouse goes: into a field near its left or right end, on the button, or on
// something that never takes the focus (a caption, a picture, a panel, a result, or with no
// control the background).
struct Spot {
  enum class Kind { FieldStart, FieldEnd, Button, Passive };
  Kind kind = Kind::Passive;
  const Control* control = nullptr;
  friend bool operator==(const Spot&, const Spot&) = default;
};
std::string SpotName(const Spot& spot);

// One line of editable text with its caret and selection, in UTF-16 code units.
struct FieldState {
  std::u16string text;
  std::optional<int> caret;  // unknown after a click into a text too long to see whole
  int anchor = 0;            // the other end of the selection; equal to the caret: none

  std::u16string selected() const;
};

// What a calculation gives to be shown: the results, or the fault it met.
struct Outcome {
  std::optional<ResultTexts> texts;  // none: it raised
  MathErrorKind fault = MathErrorKind::EInvalidOp;
};

struct Model {
  std::array<FieldState, kInputFields.size()> fields;  // by InputField
  std::string resistance;                              // R_V
  std::string power;                                   // WATT
  const Control* focus = nullptr;
  std::optional<form::Box> box;
  CircuitValues values;
  std::optional<Outcome> afterNotice;  // shown once the open notice is answered
  bool mouseHeld = false;              // a mouse button is down
  Spot heldAt;                         // where it went down
  bool buttonDown = false;             // Berechnen is drawn pressed by that mouse button
  std::string errorCaption;

  // The window as the user first sees it, with `errorCaption` the caption of error boxes.
  static Model Start(std::string errorCaption);

  FieldState& field(const Control& control) {
    return fields[static_cast<std::size_t>(FieldOf(control))];
  }
  const FieldState& field(const Control& control) const {
    return fields[static_cast<std::size_t>(FieldOf(control))];
  }
  // Whether the model knows where the caret is (always, unless the focus is in a field that a
  // click put it into without showing all of its text).
  bool caretKnown() const;

  // The user's actions. While a box is open, every action on the window is lost.
  void type(std::u16string_view text);  // into the focused field
  void key(Key key);
  void press(const Spot& spot);
  void release(const Spot& spot);
  void answerBox();
  // Another program takes the activation and gives it back: no focus move, so nothing is
  // committed, and the focus and the selection come back as they were.
  void switchAwayAndBack() {}
};

// What a field's own editing does, as the platform's edit control does it: the parts of the
// window that are not the form's rules, shared with a driver that plays the platform.
// A key that stays in the field (every key but Tab and Shift+Tab): the caret, the selection,
// deleting, Space typed; Enter, Esc, Ctrl+Tab and the page keys do nothing.
void EditField(FieldState& field, Key key);
// Typed text replaces the selection, or goes in at the caret.
void TypeInto(FieldState& field, std::u16string_view text);
// Where a press puts the caret; unknown in a text too long to be seen whole.
std::optional<int> CaretAtPress(const FieldState& field, Spot::Kind kind);
// A field that loses the focus shows no selection.
void LoseSelection(FieldState& field);
// A text written from the program: the caret at its end.
void ShowWritten(FieldState& field, std::u16string_view text);
void SelectWhole(FieldState& field);

// UTF-16 text as UTF-8, for reports.
std::string ToUtf8(std::u16string_view text);

}  // namespace vorwiderstand::model
