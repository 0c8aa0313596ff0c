#pragma once

#include <QFocusEvent>
#include <QKeyEvent>
#include <optional>

#include "form/focus.h"
#include "form/keys.h"
#include "form/window.h"

namespace vorwiderstand::vcl {

// Qt's key event as the form names it; none for a key the form gives no meaning. Return and
// the keypad's Enter are Enter, Backtab and Shift+Tab are ShiftTab; Tab with Ctrl or Alt is no
// Tab; other modifiers do not change the key.
//   Key_Return -> Enter;  Key_Backtab -> ShiftTab;  Ctrl+Key_Tab -> none;  Key_A -> none
std::optional<form::Key> FormKey(const QKeyEvent& event);

// Qt's key event as form::Window takes it: the key's name and the modifiers held; Backtab is
// Tab with Shift.
//   Key_Backtab -> {Tab, shift};  Ctrl+Key_A -> {Other, control}
form::KeyStroke KeyStrokeOf(const QKeyEvent& event);

// The move a focus event is part of; none when the focus only comes back as the window is
// activated again or a popup closes, which moves nothing. Shortcuts and moves by the program
// count as the keyboard's.
//   TabFocusReason -> Keyboard;  MouseFocusReason -> Mouse;  ActiveWindowFocusReason -> none
std::optional<form::FocusMove> FocusMoveOf(Qt::FocusReason reason);

}  // namespace vorwiderstand::vcl
