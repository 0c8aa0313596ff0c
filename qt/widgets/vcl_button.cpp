/*
 * Gives a push button the form's key rules and a default look that follows the focus. A key press
 * is translated by FormKey, then form::EffectOf decides whether it clicks, moves the focus, is
 * swallowed or goes to QPushButton. Mouse and keyboard clicks meet in the clicked signal, which
 * emitPushed passes on with the button as sender.
 */
#include "qt/widgets/vcl_button.h"

#include <QKeyEvent>
#include <QStylePainter>
#include <optional>

#include "qt/widgets/form_key.h"

namespace vorwiderstand::vcl {

Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoDefault(false);
  setDefault(false);
  connect(this, &QAbstractButton::clicked, this, &Button::emitPushed);
}

void Button::emitPushed() {
  emit pushed(this);
}

QStyleOptionButton Button::styleOption() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  // The constructor turned Qt's own default state off, so the flag is set here from the focus
  // alone; paintEvent draws from this same option.
  if (hasFocus()) {
    option.features |= QStyleOptionButton::DefaultButton;
  } else {
    option.features &= ~QStyleOptionButton::DefaultButton;
  }
  return option;
}

void Button::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  painter.drawControl(QStyle::CE_PushButton, styleOption());
}

void Button::keyPressEvent(QKeyEvent* event) {
  const std::optional<form::Key> key = FormKey(*event);
  const form::KeyEffect effect =
      key ? form::EffectOf(form::ControlKind::Button, *key) : form::KeyEffect::Own;
  switch (effect) {
    case form::KeyEffect::Press:
      click();
      event->accept();
      return;
    case form::KeyEffect::NextStop:
    case form::KeyEffect::PreviousStop:
      // Goes up to the window, which follows the form's tab order.
      focusNextPrevChild(effect == form::KeyEffect::NextStop);
      event->accept();
      return;
    // Accepting the event without acting keeps it from travelling on to the parent widget.
    case form::KeyEffect::Nothing:
      event->accept();
      return;
    case form::KeyEffect::PressOnRelease:  // QPushButton presses on Space's release
    case form::KeyEffect::Own:
      QPushButton::keyPressEvent(event);
      return;
  }
}

}  // namespace vorwiderstand::vcl
