#include "qt/widgets/vcl_button.h"

#include <QKeyEvent>
#include <QStylePainter>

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
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      click();
      event->accept();
      return;
    case Qt::Key_Right:
    case Qt::Key_Down:
      focusNextPrevChild(true);
      event->accept();
      return;
    case Qt::Key_Left:
    case Qt::Key_Up:
      focusNextPrevChild(false);
      event->accept();
      return;
    default:
      QPushButton::keyPressEvent(event);
  }
}

}  // namespace vorwiderstand::vcl
