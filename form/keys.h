#pragma once

#include <span>

#include "form/control_table.h"

// Which key does what on which kind of control, as data. A front end translates its platform's
// key event into a Key, asks EffectOf and acts on the answer; it decides nothing itself.
namespace vorwiderstand::form {

// The keys the form gives a meaning, as a front end names them. Return and the keypad's Enter
// are both Enter; Tab is a Tab only without Ctrl and Alt; Shift+Tab is ShiftTab. The arrows
// count with or without Shift.
enum class Key { Enter, Escape, Space, Tab, ShiftTab, Left, Right, Up, Down };

// What a key does on a control.
enum class KeyEffect {
  // Not the form's: the control's own handling (a field types, edits and moves its caret on
  // its one line, Up and Down as Left and Right; the button lets go of a press that Space
  // holds where the platform does so).
  Own,
  // Nothing happens, and the key goes to no one else: it presses no button and runs nothing.
  Nothing,
  // Presses the button as the key goes down.
  Press,
  // The button is drawn pushed while the key is held and pressed when it is let go, as the
  // platform's own button does.
  PressOnRelease,
  // The focus moves to the next or the previous tab stop (NextTabStop), round the end where
  // the front end wraps (TabEnds); the field being left is committed first.
  NextStop,
  PreviousStop,
};

struct KeyRule {
  ControlKind kind;
  Key key;
  KeyEffect effect;
};

// The table: every key with a meaning of the form's, by kind of control. Only fields and the
// button ever hold the focus.
std::span<const KeyRule> KeyRules();

// What `key` does on a control of `kind`: its rule in KeyRules(), else Own.
//   (Edit, Enter) -> Nothing;  (Edit, Left) -> Own;  (Button, Enter) -> Press;
//   (Button, Space) -> PressOnRelease;  (Button, Down) -> NextStop;  (Edit, ShiftTab) ->
//   PreviousStop
KeyEffect EffectOf(ControlKind kind, Key key);

// What a front end does at the ends of the tab order. A native window is the whole of what
// the user works in, so Tab from the last stop goes round to the first, and Shift+Tab from the
// first to the last. On a web page the window is one region of a longer page: trapping the
// keyboard there would keep the user from the rest of the page (and from the browser's own
// controls), so Tab from the last stop and Shift+Tab from the first leave the window and go on
// in the page's order, as the browser moves the focus.
enum class TabEnds {
  Wrap,    // the native windows
  ToPage,  // the page: the key past an end is the browser's
};

// Where a key of effect NextStop or PreviousStop takes the focus from `from`, and whether the
// field it reaches has its text selected (entered by the keyboard, it has). With
// TabEnds::ToPage a move past an end reaches no stop of the window: `to` is null, and the
// front end leaves the key to the browser.
//   (Berechnen, NextStop) -> V_F, selected;  (VOLT, PreviousStop) -> I_F, selected;
//   (D_R, NextStop) -> Berechnen, nothing to select;
//   (I_F, NextStop, ToPage) -> none;  (VOLT, PreviousStop, ToPage) -> none
struct KeyFocusMove {
  const ControlRow* to = nullptr;
  bool selectText = false;
};
KeyFocusMove FocusMoveOf(const ControlRow* from, KeyEffect effect, TabEnds ends = TabEnds::Wrap);

}  // namespace vorwiderstand::form
