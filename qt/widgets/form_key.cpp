/*
 * Translates Qt key events and focus reasons into the form's own terms through stateless switches.
 * FormKey answers none for a key it does not list, while KeyStrokeOf always returns a stroke. Edit
 * asks FormKey before handling a key, and FocusMoveOf when the focus enters or leaves it.
 */
#include "qt/widgets/form_key.h"

namespace vorwiderstand::vcl {

std::optional<form::Key> FormKey(const QKeyEvent& event) {
  const bool ctrlOrAlt = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return form::Key::Enter;
    case Qt::Key_Escape:
      return form::Key::Escape;
    case Qt::Key_Space:
      return form::Key::Space;
    case Qt::Key_Tab:
      // Only the two Tab codes test ctrlOrAlt: Ctrl+Tab yields none, but Ctrl+Left is still Left.
      if (ctrlOrAlt) return std::nullopt;
      return event.modifiers() & Qt::ShiftModifier ? form::Key::ShiftTab : form::Key::Tab;
    case Qt::Key_Backtab:
      if (ctrlOrAlt) return std::nullopt;
      return form::Key::ShiftTab;
    case Qt::Key_Left:
      return form::Key::Left;
    case Qt::Key_Right:
      return form::Key::Right;
    case Qt::Key_Up:
      return form::Key::Up;
    case Qt::Key_Down:
      return form::Key::Down;
    default:
      return std::nullopt;
  }
}

form::KeyStroke KeyStrokeOf(const QKeyEvent& event) {
  using N = form::KeyStroke::Name;
  form::KeyStroke stroke;
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      stroke.name = N::Enter;
      break;
    case Qt::Key_Escape:
      stroke.name = N::Escape;
      break;
    case Qt::Key_Space:
      stroke.name = N::Space;
      break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      stroke.name = N::Tab;
      break;
    case Qt::Key_Left:
      stroke.name = N::Left;
      break;
    case Qt::Key_Right:
      stroke.name = N::Right;
      break;
    case Qt::Key_Up:
      stroke.name = N::Up;
      break;
    case Qt::Key_Down:
      stroke.name = N::Down;
      break;
    // The name keeps KeyStroke's default, and the modifiers are still filled in below.
    default:
      break;
  }
  // The Backtab code alone sets shift, even if the event's modifiers lack it.
  stroke.shift = event.key() == Qt::Key_Backtab || (event.modifiers() & Qt::ShiftModifier);
  stroke.control = event.modifiers() & Qt::ControlModifier;
  stroke.alt = event.modifiers() & Qt::AltModifier;
  return stroke;
}

std::optional<form::FocusMove> FocusMoveOf(Qt::FocusReason reason) {
  switch (reason) {
    case Qt::MouseFocusReason:
      return form::FocusMove::Mouse;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
      return form::FocusMove::Keyboard;
    // Menu bar, popup and window activation reasons end here; Edit::focusOutEvent then returns
    // early, emitting no exited() and leaving leftBy_ unchanged.
    default:
      return std::nullopt;
  }
}

}  // namespace vorwiderstand::vcl
