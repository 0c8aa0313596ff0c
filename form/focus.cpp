#include "form/focus.h"

namespace vorwiderstand::form {

bool SelectsTextOnEntry(ControlKind kind, FocusMove how) {
  return kind == ControlKind::Edit && how == FocusMove::Keyboard;
}

FocusAfterBox AfterBox(const ControlRow& holding, std::optional<FocusMove> moving) {
  FocusAfterBox after;
  after.control = &holding;
  if (!moving) return after;  // the focus never left the control
  after.selectText = SelectsTextOnEntry(holding.kind, *moving);
  // The user lets go of the mouse button on the box, so no click follows the press.
  after.pressTaken = *moving == FocusMove::Mouse;
  return after;
}

}  // namespace vorwiderstand::form
