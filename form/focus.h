#pragma once

#include <optional>

#include "form/control_table.h"

// Where the focus lands and whether a field it lands in has its text selected: when a control
// is entered, and when a box closes. Every window front end asks these instead of deciding.
namespace vorwiderstand::form {

// How the focus came to move to another control.
enum class FocusMove {
  Keyboard,  // Tab, Shift+Tab, an arrow key on the button
  Mouse,     // a press of the left mouse button on the control
};

// Whether a control of `kind` entered by `how` has its whole text selected, ready to be typed
// over. Entered by the mouse, a field selects nothing: its caret goes where the press was.
//   (Edit, Keyboard) -> true;  (Edit, Mouse) -> false;  (Button, Keyboard) -> false
bool SelectsTextOnEntry(ControlKind kind, FocusMove how);

// Where the focus is once a box is closed.
struct FocusAfterBox {
  const ControlRow* control = nullptr;  // the control that gets the focus back
  bool selectText = false;              // a field gets its whole text selected
  bool pressTaken = false;  // the mouse press that began the focus move ended on the box: the
                            // control gets no press, and the caret of a field stays where it was
  friend bool operator==(const FocusAfterBox&, const FocusAfterBox&) = default;
};

// The focus after a box. `holding` is the control the window holds as focused while the box
// is open: the control being entered when a commit opened it (a box stops no focus move, so
// the move completes), the button when a press of Berechnen opened it. `moving` is the focus
// move under way when the box opened; none for a press of Berechnen. The control gets the
// focus back as if entered by that move, except that the mouse press stays with the box.
//   (D_P, Keyboard)  -> D_P, text selected       (Tab out of VOLT with "1e39")
//   (I_F, Mouse)     -> I_F, nothing selected, the press taken: the caret stays where it was
//   (Berechnen, Mouse) -> Berechnen, the press taken: the click presses nothing
//   (Berechnen, none) -> Berechnen, nothing selected   (the box of a calculation)
FocusAfterBox AfterBox(const ControlRow& holding, std::optional<FocusMove> moving);

}  // namespace vorwiderstand::form
