/*
 * A line edit that selects its whole text on keyboard focus, emits `exited` when focus moves on,
 * and swallows Return, Enter and Escape. The base class handles each focus event first.
 */
#include "ui/vcl_edit.h"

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
  // Losing focus to another window or to a popup, such as the context menu, does not count as
  // leaving.
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) emit exited(this);
}

void Edit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      // Accepted, the key does not go on to the parent widget; skipping the base class also keeps
      // returnPressed from being emitted.
      event->accept();
      return;
    default:
      QLineEdit::keyPressEvent(event);
  }
}

}  // namespace vorwiderstand::vcl
