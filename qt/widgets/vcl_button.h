#pragma once

#include <QPushButton>
#include <QStyleOptionButton>

namespace vorwiderstand::vcl {

// A push button that is drawn as the default button only while it has the focus. Its keys are
// the form's (form::EffectOf for a button): Enter presses it, Space as any focused QPushButton
// (on release), and the arrow keys move the focus along the window's tab order.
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
