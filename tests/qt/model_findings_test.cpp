// Sequences of user actions that the random test of the window against its model found to
// fail, kept as they were shrunk, with input delivered through the window as the desktop
// delivers it.
#include <QtTest>
#include <memory>

#include "qt/form1.h"
#include "tests/qt/support/box_answerer.h"

using vorwiderstand::TForm1;
using vorwiderstand::testing::BoxAnswerer;

class ModelFindingsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<BoxAnswerer> boxes_;

  void key(Qt::Key key) { QTest::keyClick(form_->windowHandle(), key); }
  void type(const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(form_->windowHandle(), *c);
  }
  void clickBerechnen() {
    QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {},
                      form_->Berechnen->mapTo(form_.get(), form_->Berechnen->rect().center()));
  }

 private slots:
  void init() {
    form_ = std::make_unique<TForm1>();
    // Every box is answered by Enter, as the desktop delivers the key.
    boxes_ = std::make_unique<BoxAnswerer>(*form_, BoxAnswerer::Answer::Enter);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

  void cleanup() {
    form_.reset();
    boxes_.reset();
  }

  // Tab, "1e38", Tab, OK: the count cannot hold 1e38, and the box of that fault opened in the
  // middle of the move to D_R. D_R was then entered without its text selected, so typing went
  // in beside the old count instead of over it.
  void fieldEnteredByTabIsSelectedAfterErrorBox() {
    key(Qt::Key_Tab);
    type("1e38");
    key(Qt::Key_Tab);
    QTRY_COMPARE(boxes_->seen.size(), 1);
    QTRY_COMPARE(QApplication::activeWindow(), form_.get());
    QCOMPARE(QApplication::focusWidget(), form_->D_R);
    QCOMPARE(form_->D_R->selectedText(), "1");
    type("3");
    QCOMPARE(form_->D_R->text(), "3");
  }

  // Click Berechnen, Tab, "1e38", click Berechnen, OK, OK: the forward voltage exceeds the
  // supply, so the notice comes, and then the resistance overflows. The error box opened
  // before the window had been activated again after the notice, and afterwards the window
  // stayed inactive: no key reached it until the user clicked into it.
  void windowActiveAgainAfterNoticeThenError() {
    clickBerechnen();
    key(Qt::Key_Tab);
    type("1e38");
    clickBerechnen();
    QTRY_COMPARE(boxes_->seen.size(), 2);
    QCOMPARE(boxes_->seen.first().text, "Spannung zu klein");
    QTRY_COMPARE(QApplication::activeWindow(), form_.get());
    QCOMPARE(QApplication::focusWidget(), form_->Berechnen);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->V_F);
  }
};

QTEST_MAIN(ModelFindingsTest)
#include "model_findings_test.moc"
