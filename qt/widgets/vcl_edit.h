#pragma once

#include <QLineEdit>

#include "form/focus.h"

namespace vorwiderstand::vcl {

// A single-line text field.
// - Entered by the keyboard, it selects its whole text; entered by a mouse press, the caret
//   goes to the click and nothing is selected (form::SelectsTextOnEntry).
// - The keys the form gives a field (form::EffectOf) are its keys: Enter and Esc do nothing
//   here and go to no one else, so they press no button.
// - Up and Down move the caret as Left and Right do; Page Up and Page Down do nothing. No arrow
//   or page key goes on to the window, which would scroll.
// - exited() is emitted each time the focus moves from this field to another control of the
//   window, before that control is entered; not when the window merely loses activation or a
//   popup opens, since the focus comes back to the field then; leftBy() says how the focus
//   move that left it began.
class Edit : public QLineEdit {
  Q_OBJECT

 public:
  Edit(const QString& text, QWidget* parent);

  // How the focus move began that this field's last exited() was part of.
  form::FocusMove leftBy() const { return leftBy_; }

 signals:
  void exited(QObject* sender);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  form::FocusMove leftBy_ = form::FocusMove::Keyboard;
};

}  // namespace vorwiderstand::vcl
