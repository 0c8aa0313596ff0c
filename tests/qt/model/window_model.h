#pragma once

// What the user sees of the window, and how it answers the keyboard and the mouse, written as
// a plain state machine on top of the core: no Qt, no window code. The window test drives the
// real window and this model with the same actions and compares what both show.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/circuit/calculate.h"
#include "core/circuit/circuit_values.h"
#include "core/circuit/input_field.h"
#include "core/number/math_error.h"

namespace vorwiderstand::model {

// The controls that take the focus, in tab order.
enum class Control { VOLT, D_P, D_R, Berechnen, V_F, I_F };
inline constexpr std::array<Control, 6> kTabOrder{Control::VOLT,      Control::D_P, Control::D_R,
                                                  Control::Berechnen, Control::V_F, Control::I_F};
std::string_view ControlName(Control control);
bool IsField(Control control);
InputField FieldOf(Control control);  // for the five fields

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

// Where the mouse goes: into a field near its left or right end, on the button, or on
// something that never takes the focus (a caption, a picture, a result panel, the background).
struct Spot {
  enum class Kind { FieldStart, FieldEnd, Button, Passive };
  Kind kind = Kind::Passive;
  Control field = Control::VOLT;  // for FieldStart and FieldEnd
  std::string passive;            // the object's name for Passive ("Label4", "Image1", ...)
  friend bool operator==(const Spot&, const Spot&) = default;
};
std::string SpotName(const Spot& spot);

// One line of editable text with its caret and selection, in UTF-16 code units.
struct FieldText {
  std::u16string text;
  std::optional<int> caret;  // unknown after a click into a text too long to see whole
  int anchor = 0;            // the other end of the selection; equal to the caret: none

  std::u16string selected() const;
};

struct Box {
  enum class Kind { Notice, Error };
  Kind kind = Kind::Notice;
  std::string text;  // UTF-8
  std::string caption;
  bool stopIcon = false;
  friend bool operator==(const Box&, const Box&) = default;
};

// The rest of a calculation that a notice interrupted: it goes on when the notice is closed.
struct PendingCalculation {
  CircuitValues values;
  std::optional<ResultTexts> texts;  // none: it raised
  MathErrorKind fault = MathErrorKind::EInvalidOp;
};

struct Model {
  std::array<FieldText, 5> fields;  // by InputField
  std::string resistance;           // R_V
  std::string power;                // WATT
  Control focus = Control::VOLT;
  std::optional<Box> box;
  CircuitValues values;
  std::optional<PendingCalculation> pending;
  bool mouseHeld = false;   // a mouse button is down
  Spot heldAt;              // where it went down
  bool buttonDown = false;  // Berechnen is drawn pressed by that mouse button

  // The window as the user first sees it, with `errorCaption` the caption of error boxes.
  static Model Start(std::string errorCaption);

  FieldText& field(Control control) { return fields[static_cast<std::size_t>(FieldOf(control))]; }
  const FieldText& field(Control control) const {
    return fields[static_cast<std::size_t>(FieldOf(control))];
  }

  // The user's actions. While a box is open, every action on the window is lost.
  void type(std::u16string_view text);  // into the focused field
  void key(Key key);
  void press(const Spot& spot);
  void release(const Spot& spot);
  void answerBox();
  // Another program takes the activation and gives it back: no focus move, so nothing is
  // committed, and the focus and the selection come back as they were.
  void switchAwayAndBack() {}

  std::string errorCaption;
};

// A text as the core reads it from a field: one byte per character, '?' beyond Latin-1.
std::string FieldBytes(std::u16string_view text);
std::string ToUtf8(std::u16string_view text);

}  // namespace vorwiderstand::model
