#pragma once

#include <QPushButton>
#include <QStyleOptionButton>

namespace vorwiderstand::vcl {

// A push button that is drawn as the default button only while it has the focus, and only
// then is pressed by Enter (Space presses it as any focused button). The arrow keys move the
// focus: Right and Down to the next control in tab order, Left and Up to the previous one.
// pushed() is emitted for every click, by mouse or keyboard.
class Button : public QPushButton {
  Q_OBJECT

 public:
  Button(const QString& caption, QWidget* parent);

  // How the button is drawn right now; shows whether it is drawn as the default.
  QStyleOptionButton styleOption() const;

 signals:
  void pushed(QObject* sender);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void emitPushed();
};

}  // namespace vorwiderstand::vcl
