#pragma once

#include <functional>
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
struct KeyStroke {
  enum class Name { Enter, Escape, Space, Tab, Left, Right, Up, Down, Other };
  Name name = Name::Other;
  bool shift = false;
  bool control = false;
  bool alt = false;
};

// The key the form gives a meaning, if any: Tab with Ctrl or Alt is no Tab, Shift+Tab is
// ShiftTab; other modifiers leave the key as it is.
//   {Tab} -> Tab;  {Tab, shift} -> ShiftTab;  {Tab, control} -> none;  {Left, shift} -> Left
std::optional<Key> KeyOf(KeyStroke stroke);

// When the window's session starts.
enum class SessionStart {
  // Before the window is first shown (FormCreate).
  WithWindow,
  // After the window has been drawn, filled in with the start-up texts and results, and has
  // taken input for a while (the page, whose session arrives with its module): Started().
  Later,
};

class Window {
 public:
  // `applicationTitle` captions the error boxes (UTF-8). `ends` is what Tab does past the ends
  // of the tab order (keys.h).
  explicit Window(std::string applicationTitle, TabEnds ends = TabEnds::Wrap,
                  SessionStart start = SessionStart::WithWindow);

  // Told of every press of Berechnen that calculated, with the values it found.
  using PressListener = std::function<void(const CircuitValues&, const PressAnswer&)>;
  void OnPress(PressListener listener) { onPress_ = std::move(listener); }

  // Start-up, before the window is first shown: the fields' texts in StartupOrder(), then the
  // first press of Berechnen.
  Answer FormCreate();

  // A window whose session starts later takes input before: each field left (FocusLeaves) and
  // each push of Berechnen is held, in order, and answers nothing yet; the field shows what was
  // typed. Keys, the focus and presses are answered as ever. Here the session starts with the
  // start-up texts the window shows already. `shown` is what each field shows now, `focusedNow`
  // the control that has the platform's focus (none: nothing in the window has it).
  //
  // The held input is carried out in order: a commit writes the text it stores only into a
  // field that still shows what it was left with (one edited since keeps the new text, which
  // its next leaving commits), a push calculates. A box takes what was held after it, as a box
  // takes the input that follows it, and the focus comes back to `focusedNow`. Then the first
  // activation, unless the window was activated already or the focus was put anywhere, in or
  // out of the window: it is never taken from where the person put it.
  //   held: VOLT left with "12", a push; shown VOLT "12" -> SetText VOLT "12.0", ShowResults
  //   held: VOLT left with "12"; shown VOLT "123" -> nothing written; VOLT keeps "123"
  Answer Started(const PerField<std::string>& shown, const ControlRow* focusedNow);

  // The window is activated. The first time, when no control holds the focus yet, the first
  // tab stop takes it with its text selected; afterwards the focus comes back to the control
  // held, which is no focus move.
  Answer Activate();

  // A key goes down on `on`, the control with the platform's focus. The window answers the
  // form's keys (KeyRules); every other key is the control's own.
  Answer KeyDown(const ControlRow& on, KeyStroke stroke);

  // The platform's focus leaves `from` for `to` (none: out of the window), by `move`. A field
  // left commits `text`, what it shows (FieldBytes): it shows what was stored, or a fault's
  // error box opens and it keeps what was typed. From here on the window holds `to` as
  // focused, so a box gives the focus back to it. The button's text is "".
  Answer FocusLeaves(const ControlRow& from, std::string_view text, const ControlRow* to,
                     FocusMove move);

  // A new mouse press begins, anywhere: a press that a box took before is over.
  void PressBegins() { pressTaken_ = false; }

  // A mouse press reaches `on` (a field or the button), after the focus move it began. It goes
  // no further when the box of that move's commit took it.
  Answer MousePress(const ControlRow& on);

  // Berechnen is pushed: a click on it, or Enter or Space on it, as the platform's button
  // reports it. `byMouse`: the release of a mouse press ended it.
  Answer BerechnenClick(bool byMouse);

  // The program types `text` into the field `field` and commits it, as leaving it commits, with
  // no focus moved: an address's texts, a preset's forward voltage. The session's answer; a
  // front end shows it as it chooses (an address names a refused text instead of its box).
  LeaveAnswer Type(InputField field, std::string_view text);

  // The program pushes Berechnen, as after typing a preset: a press, whatever has the focus.
  Answer Push();

  // The open box is closed: what follows it.
  Answer BoxClosed();

  // Whether a box is open; the window takes no input from the user meanwhile.
  bool boxOpen() const { return boxOpen_; }
  // Whether the session has started (SessionStart::Later: Started() has been called).
  bool sessionStarted() const { return sessionStarted_; }
  // The control the window holds as focused; none before the first activation.
  const ControlRow* focused() const { return focused_; }
  const CircuitValues& values() const { return session_.values(); }
  // What each field shows of what the session stores for it: its start-up text or the text its
  // last commit wrote (also into a field that shows another text since).
  const PerField<std::string>& storedTexts() const { return stored_; }
  Session& session() { return session_; }

 private:
  Answer press();
  void queuePress();
  // Starts the session, telling of its first calculation.
  StartAnswer start();
  // Commits `text` of `field`, noting the text it stores.
  LeaveAnswer commit(const ControlRow& field, std::string_view text);
  // One field left or one push before the session started.
  struct Held {
    const ControlRow* field = nullptr;  // none: a push of Berechnen
    std::string text;
  };
  // Moves effects from the queue into `answer`, up to and including the next box.
  Answer flush(Answer answer = {});

  Session session_;
  TabEnds ends_;
  const ControlRow* focused_ = nullptr;
  bool activated_ = false;
  bool boxOpen_ = false;
  bool pressTaken_ = false;    // a box took the mouse press under way
  std::vector<Effect> queue_;  // what follows the open box, a few effects at most
  bool sessionStarted_ = true;
  bool placed_ = false;     // the focus has left a control before the session started
  std::vector<Held> held_;  // what waits for the session
  PressListener onPress_;
  PerField<std::string> stored_{};
};

}  // namespace vorwiderstand::form
