/*
 * A timer firing every 2 ms keeps running inside a modal box's own event loop, so the box is noted
 * and answered while the code that opened it is still waiting.
 */
#include "tests/qt/support/box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWindow>

namespace vorwiderstand::testing {

BoxAnswerer::BoxAnswerer(const TForm1& form, Answer answer) : form_(form), answer_(answer) {
  connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::poll);
  timer_.start(2);
}

void BoxAnswerer::poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible() || answering_) return;
  answering_ = true;
  SeenBox s{box->text(), box->windowTitle(), box->icon(),
            {},          form_.R_V->text(),  form_.WATT->text()};
  for (QAbstractButton* button : box->buttons()) s.buttons << button->text();
  s.width = box->width();
  // Stored before `during` and the answer run, so the entry keeps the results as they stood behind
  // the open box.
  seen << s;
  if (during) during();
  if (answer_ == Answer::ClickOk) {
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  } else {
    QTest::keyClick(box->windowHandle(), Qt::Key_Return);
  }
  answering_ = false;
}

}  // namespace vorwiderstand::testing
