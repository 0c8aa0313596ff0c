#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/circuit/calculate.h"
#include "form/box.h"
#include "form/control_table.h"
#include "form/focus.h"
#include "form/keys.h"
#include "form/session.h"

// The window as one state machine: a front end hands on what the user did (a key on a
// control, a mouse press reaching a control, the focus leaving a field, the button pushed, a
// box closed, the window activated) and carries out what comes back, in order. Which control
// holds the focus while a box is open and gets it back afterwards, whether a press that a box
// took still reaches its control, where the first focus goes, what a field entered by the
// keyboard selects and what leaving a field commits and shows are all decided here; a front
// end keeps no state of its own to decide any of it.
//
// The platform moves the focus (a press, a Tab the window answered with Focus): the front end
// tells the window each time the focus leaves a field, with the control it goes to and how.
// Typing, the caret and editing inside a field are the platform's own.
namespace vorwiderstand::form {

// One thing a front end does for the window.
struct Effect {
  enum class Kind {
    // Write `text` (the core's bytes, FieldText) into the field `control`, the caret at its
    // end. Writing from the program is no edit and runs no handler.
    SetText,
    // Give `control` the focus, entered by `move`: the front end moves the platform's focus,
    // which tells the window of the control it leaves (FocusLeaves). After a box the window
    // holds `control` already, and the platform's focus comes back to it by itself; the front
    // end then only makes sure it is there.
    Focus,
    // Select the whole text of the field `control`.
    SelectAll,
    // The field `control` has the focus back with nothing selected, the caret where it was.
    KeepCaret,
    // Show `box`, modal. Nothing more follows until the front end says BoxClosed(), which
    // answers what follows the box.
    ShowBox,
    // Write `results` into R_V and WATT.
    ShowResults,
    // The mouse press that reached the control goes no further: a box took it.
    DropPress,
    // Push the button `control` as the platform's button is pushed, which reports back as
    // BerechnenClick: Enter on it.
    Push,
  };
  Kind kind = Kind::SetText;
  const ControlRow* control = nullptr;
  std::string text;
  FocusMove move = FocusMove::Keyboard;
  Box box;
  ResultTexts results;
  friend bool operator==(const Effect&, const Effect&) = default;
};

// What an event gives: the effects in order, up to and including a box; and for a key or a
// press, whether the platform's control handles it as its own (a field types and moves its
// caret; a press places the caret or pushes the button).
struct Answer {
  std::vector<Effect> effects;
  bool own = false;
};

// A key as the platform reports it, with the modifiers held.
struct Stroke {
  enum class Name { Enter, Escape, Space, Tab, Left, Right, Up, Down, Other };
  Name name = Name::Other;
  bool shift = false;
  bool control = false;
  bool alt = false;
};

// The key the form gives a meaning, if any: Tab with Ctrl or Alt is no Tab, Shift+Tab is
// ShiftTab; other modifiers leave the key as it is.
//   {Tab} -> Tab;  {Tab, shift} -> ShiftTab;  {Tab, control} -> none;  {Left, shift} -> Left
std::optional<Key> KeyOf(Stroke stroke);

class Window {
 public:
  // `applicationTitle` captions the error boxes (UTF-8). `ends` is what Tab does past the ends
  // of the tab order (keys.h).
  explicit Window(std::string applicationTitle, TabEnds ends = TabEnds::Wrap);

  // Start-up, before the window is first shown: the fields' texts in StartupOrder(), then the
  // first press of Berechnen.
  Answer FormCreate();

  // The window is activated. The first time, when no control holds the focus yet, the first
  // tab stop takes it with its text selected; afterwards the focus comes back to the control
  // held, which is no focus move.
  Answer Activate();

  // A key goes down on `on`, the control with the platform's focus. The window answers the
  // form's keys (KeyRules); every other key is the control's own.
  Answer KeyDown(const ControlRow& on, Stroke stroke);

  // The platform's focus leaves `from` for `to` (none: out of the window), by `move`. A field
  // left commits `text`, what it shows (FieldBytes): it shows what was stored, or a fault's
  // error box opens and it keeps what was typed. From here on the window holds `to` as
  // focused, so a box gives the focus back to it. The button's text is "".
  Answer FocusLeaves(const ControlRow& from, std::string_view text, const ControlRow* to,
                     FocusMove move);

  // A mouse press reaches `on` (a field or the button), after the focus move it began. It goes
  // no further when the box of that move's commit took it.
  Answer MousePress(const ControlRow& on);

  // Berechnen is pushed: a click on it, or Enter or Space on it, as the platform's button
  // reports it. `byMouse`: the release of a mouse press ended it.
  Answer BerechnenClick(bool byMouse);

  // The open box is closed: what follows it.
  Answer BoxClosed();

  // Whether a box is open; the window takes no input from the user meanwhile.
  bool boxOpen() const { return boxOpen_; }
  // The control the window holds as focused; none before the first activation.
  const ControlRow* focused() const { return focused_; }
  const CircuitValues& values() const { return session_.values(); }
  Session& session() { return session_; }

 private:
  Answer press();
  // Moves effects from the queue into `answer`, up to and including the next box.
  Answer flush(Answer answer = {});

  Session session_;
  TabEnds ends_;
  const ControlRow* focused_ = nullptr;
  bool activated_ = false;
  bool boxOpen_ = false;
  bool pressTaken_ = false;   // a box took the mouse press under way
  std::deque<Effect> queue_;  // what follows the open box
};

}  // namespace vorwiderstand::form
