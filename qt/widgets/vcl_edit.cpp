#include "qt/widgets/vcl_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <optional>

#include "qt/widgets/form_key.h"

namespace vorwiderstand::vcl {

Edit::Edit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
  setFocusPolicy(Qt::StrongFocus);
  setFrame(true);
}

void Edit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // The base class keeps an earlier partial selection; the form says when all is selected.
  const std::optional<form::FocusMove> move = FocusMoveOf(event->reason());
  if (move && form::SelectsTextOnEntry(form::ControlKind::Edit, *move)) selectAll();
}

void Edit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  const std::optional<form::FocusMove> move = FocusMoveOf(event->reason());
  if (!move) return;
  leftBy_ = *move;
  emit exited(this);
}

void Edit::keyPressEvent(QKeyEvent* event) {
  const std::optional<form::Key> key = FormKey(*event);
  if (key && form::EffectOf(form::ControlKind::Edit, *key) == form::KeyEffect::Nothing) {
    event->accept();
    return;
  }
  // The field's own keys, as a single-line field of the window has them.
  switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      // A field has no pages; the window would scroll.
      event->accept();
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
      // The field keeps every arrow key, also with modifiers it does not act on.
      QLineEdit::keyPressEvent(event);
      event->accept();
      return;
    case Qt::Key_Up:
    case Qt::Key_Down: {
      // A single-line field has no lines to move between: Up and Down move the caret as Left
      // and Right do, modifiers included.
      QKeyEvent sideways(event->type(), event->key() == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right,
                         event->modifiers(), QString(), event->isAutoRepeat(),
                         static_cast<quint16>(event->count()));
      QLineEdit::keyPressEvent(&sideways);
      event->accept();
      return;
    }
    default:
      QLineEdit::keyPressEvent(event);
  }
}

}  // namespace vorwiderstand::vcl
