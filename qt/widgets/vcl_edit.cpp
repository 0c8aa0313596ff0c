#include "qt/widgets/vcl_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace vorwiderstand::vcl {

Edit::Edit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
  setFocusPolicy(Qt::StrongFocus);
  setFrame(true);
}

void Edit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
      // The base class keeps an earlier partial selection; entering by keyboard selects all.
      selectAll();
      break;
    default:
      break;
  }
}

void Edit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) emit exited(this);
}

void Edit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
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
