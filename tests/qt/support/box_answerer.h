#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "qt/form1.h"

namespace vorwiderstand::testing {

// What a box showed, and what the window showed behind it, while it was open.
struct SeenBox {
  QString text;
  QString caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  QString resistance;  // R_V
  QString power;       // WATT
  int width = 0;
};

// Answers the modal boxes the window opens, from inside their own event loops: notes what
// each shows, runs `during` while it is open, and answers it, so no box waits. The answer is
// a click on its OK button, or the Enter key given to the box's platform window as the
// desktop delivers a key.
class BoxAnswerer : public QObject {
 public:
  enum class Answer { ClickOk, Enter };

  explicit BoxAnswerer(const TForm1& form, Answer answer = Answer::ClickOk);

  QList<SeenBox> seen;
  std::function<void()> during;

 private:
  void poll();

  const TForm1& form_;
  Answer answer_;
  QTimer timer_;
  bool answering_ = false;  // `during` runs the event loop: the box is not seen twice
};

}  // namespace vorwiderstand::testing
