// The window at work: start-up, committing fields on leaving them, Berechnen, and the notice
// and error boxes, driven by real key and mouse events.
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "core/circuit/calculate.h"
#include "core/circuit/commit_field.h"
#include "core/number/math_error.h"
#include "form/control_table.h"
#include "qt/boxes/message_boxes.h"
#include "qt/form1.h"
#include "tests/qt/support/box_answerer.h"

using vorwiderstand::CircuitValues;
using vorwiderstand::InputField;
using vorwiderstand::TForm1;
using vorwiderstand::testing::BoxAnswerer;
using vorwiderstand::testing::SeenBox;

namespace {

CircuitValues Calculated(CircuitValues values) {
  vorwiderstand::Calculate(values, [](std::string_view, std::string_view) {});
  return values;
}

// The quantities after the core has been given `text` for `field` and then, if asked, has
// calculated; what a fault leaves behind stays, as in the window.
CircuitValues Expected(CircuitValues values, InputField field, const QByteArray& text,
                       bool calculate) {
  try {
    vorwiderstand::CommitField(values, field, text.toStdString());
    if (calculate) vorwiderstand::Calculate(values, [](std::string_view, std::string_view) {});
  } catch (const vorwiderstand::EMathError&) {
  }
  return values;
}

// The quantity the field of that name commits, by the form's table.
InputField FieldOf(const QString& name) {
  const vorwiderstand::form::ControlRow* entry =
      vorwiderstand::form::FindControl(name.toStdString());
  if (!entry || !entry->field) qFatal("no field %s", qPrintable(name));
  return *entry->field;
}

// Types the text key by key, letters beyond ASCII included.
void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(widget, char(c.unicode()));
    } else {
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

const QString kTitle = QStringLiteral("event_wiring_test");  // of this executable's file name

}  // namespace

class EventWiringTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<BoxAnswerer> boxes_;

  QWidget* control(const QString& name) const { return form_->findChild<QWidget*>(name); }

  QStringList fieldTexts() const {
    return {form_->VOLT->text(), form_->D_P->text(), form_->D_R->text(), form_->V_F->text(),
            form_->I_F->text()};
  }

  // Puts the focus into a field as Tab would, so its whole text is selected for typing over.
  void enter(const QString& name) {
    control(name)->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), control(name));
  }

  void clickBerechnen() {
    QTest::mousePress(form_->Berechnen, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(form_->Berechnen, Qt::LeftButton, {}, QPoint(10, 10));
  }

 private slots:
  void init() {
    form_ = std::make_unique<TForm1>();
    boxes_ = std::make_unique<BoxAnswerer>(*form_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

  void cleanup() {
    form_.reset();
    boxes_.reset();
  }

  // Before it is first shown the window is filled in: the start-up texts, the first results,
  // the defaults with what the calculation derived from them, and no notice.
  void filledInBeforeShown() {
    TForm1 hidden;
    QVERIFY(!hidden.isVisible());
    QCOMPARE(hidden.VOLT->text(), "9.0");
    QCOMPARE(hidden.D_P->text(), "1");
    QCOMPARE(hidden.D_R->text(), "1");
    QCOMPARE(hidden.V_F->text(), "1.6");
    QCOMPARE(hidden.I_F->text(), "20.0");
    QCOMPARE(hidden.R_V->text(), "370.0");
    QCOMPARE(hidden.WATT->text(), "0.148");
    QVERIFY(hidden.circuitValues() == Calculated(vorwiderstand::DefaultCircuitValues()));
    QVERIFY(boxes_->seen.isEmpty());
  }

  void stateAtStart() {
    QCOMPARE(QApplication::focusWidget(), form_->VOLT);
    QCOMPARE(form_->VOLT->selectedText(), "9.0");
    QCOMPARE(fieldTexts(), (QStringList{"9.0", "1", "1", "1.6", "20.0"}));
    QCOMPARE(form_->R_V->text(), "370.0");
    QCOMPARE(form_->WATT->text(), "0.148");
    QVERIFY(form_->windowTitle().startsWith("Vorwiderstand berechnen "));
    QVERIFY(boxes_->seen.isEmpty());
  }

  void keys_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("caret");             // in the field, afterwards
    QTest::addColumn<QByteArray>("committed");  // what the core is given; null: no commit
    auto row = [](const char* name, const char* field, const QString& typed,
                  const QKeySequence& keys, const char* focusAfter, const QString& shown, int caret,
                  const QByteArray& committed) {
      QTest::newRow(name) << field << typed << keys << focusAfter << shown << caret << committed;
    };
    using Keys = QKeySequence;
    row("12, Tab", "VOLT", "12", Keys(Qt::Key_Tab), "D_P", "12.0", 4, "12");
    row("12, Enter", "VOLT", "12", Keys(Qt::Key_Return), "VOLT", "12", 2, {});
    row("12, keypad Enter", "VOLT", "12", Keys(Qt::KeypadModifier | Qt::Key_Enter), "VOLT", "12", 2,
        {});
    row("12, Esc", "VOLT", "12", Keys(Qt::Key_Escape), "VOLT", "12", 2, {});
    row("12, Left", "VOLT", "12", Keys(Qt::Key_Left), "VOLT", "12", 1, {});
    // Up and Down move the caret as Left and Right do; the page keys do nothing. None of them
    // reaches the scrolled window behind the field.
    row("12, Up", "VOLT", "12", Keys(Qt::Key_Up), "VOLT", "12", 1, {});
    row("12, Up, Up, Down", "VOLT", "12", Keys(Qt::Key_Up, Qt::Key_Up, Qt::Key_Down), "VOLT", "12",
        1, {});
    row("12, Down, Down, Page Down", "VOLT", "12",
        Keys(Qt::Key_Down, Qt::Key_Down, Qt::Key_PageDown), "VOLT", "12", 2, {});
    row("12, Left, Page Up", "VOLT", "12", Keys(Qt::Key_Left, Qt::Key_PageUp), "VOLT", "12", 1, {});
    row("Shift+Up in I_F", "I_F", "35", Keys(Qt::ShiftModifier | Qt::Key_Up), "I_F", "35", 1, {});
    row("Page Down in D_R", "D_R", "4", Keys(Qt::Key_PageDown), "D_R", "4", 1, {});
    row("Alt+Right at the end", "V_F", "2", Keys(Qt::AltModifier | Qt::Key_Right), "V_F", "2", 1,
        {});
    row("1.66 shows 1.7", "V_F", "1.66", Keys(Qt::Key_Tab), "I_F", "1.7", 3, "1.66");
    row("Shift+Tab", "I_F", "35", Keys(Qt::ShiftModifier | Qt::Key_Tab), "V_F", "35.0", 4, "35");
    row("count truncated", "D_R", "2.9", Keys(Qt::Key_Tab), "Berechnen", "2", 1, "2.9");
    row("not a number: default", "D_P", "abc", Keys(Qt::Key_Tab), "D_R", "1", 1, "abc");
    row("unchanged text commits again", "D_R", "", Keys(Qt::Key_Tab), "Berechnen", "1", 1, "1");
    row("Latin-1 letter is a byte", "VOLT", QString::fromUtf8("5\u00b5"), Keys(Qt::Key_Tab), "D_P",
        "9.0", 3, "5\xb5");
    row("beyond Latin-1 becomes '?'", "V_F", QString::fromUtf8("\u20ac2"), Keys(Qt::Key_Tab), "I_F",
        "1.6", 3, "?2");
  }

  // Leaving a field by Tab commits its text and shows the normalised text; Enter, Esc, the
  // arrows and the page keys stay in the field and commit nothing. No key recalculates. The
  // window is smaller than its controls and scrolled half-way, so a key that reached it would
  // scroll it.
  void keys() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, focusAfter);
    QFETCH(QString, shown);
    QFETCH(int, caret);
    QFETCH(QByteArray, committed);
    form_->resize(200, 200);
    QScrollBar* bars[] = {form_->clientArea()->horizontalScrollBar(),
                          form_->clientArea()->verticalScrollBar()};
    for (QScrollBar* bar : bars) {
      QTRY_VERIFY(bar->isVisible());
      bar->setValue(bar->maximum() / 2);
    }
    enter(field);
    const CircuitValues before = form_->circuitValues();
    Type(form_->focusWidget(), typed);
    const QList<int> scrolled{bars[0]->value(), bars[1]->value()};

    for (int i = 0; i < keys.count(); ++i) {
      QTest::keyClick(form_->focusWidget(), keys[i].key(), keys[i].keyboardModifiers());
    }

    QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
    auto* edit = static_cast<QLineEdit*>(control(field));
    QCOMPARE(edit->text(), shown);
    QCOMPARE(edit->cursorPosition(), caret);
    if (focusAfter == field) QCOMPARE((QList<int>{bars[0]->value(), bars[1]->value()}), scrolled);
    const CircuitValues expected =
        committed.isNull() ? before : Expected(before, FieldOf(field), committed, false);
    QVERIFY(form_->circuitValues() == expected);
    QCOMPARE(form_->R_V->text(), "370.0");
    QCOMPARE(form_->WATT->text(), "0.148");
    QVERIFY(boxes_->seen.isEmpty());
  }

  // Passing through a field commits what it shows: a value held with more digits than shown is
  // replaced by the shown one.
  void passingThroughCommitsShownText() {
    enter("V_F");
    QTest::keyClicks(form_->V_F, "1.66");
    QTest::keyClick(form_->V_F, Qt::Key_Tab);
    const CircuitValues stored = form_->circuitValues();
    QTest::keyClick(form_->I_F, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(form_->V_F, Qt::Key_Tab);
    QVERIFY(form_->circuitValues() != stored);
    QVERIFY(form_->circuitValues() == Expected(stored, InputField::V_F, "1.7", false));
  }

  void clicksCommitThenCalculate_data() {
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<QString>("resistance");
    QTest::addColumn<QString>("power");
    QTest::newRow("released over Berechnen") << QPoint(10, 10) << "150.0"
                                             << "0.060";
    QTest::newRow("released elsewhere") << QPoint(-60, -40) << "370.0"
                                        << "0.148";
  }

  // Typing 5 into VOLT, a click into V_F, typing 2, a press on Berechnen: each field is
  // committed as the focus leaves it, the second at the press; only a release over the button
  // calculates.
  void clicksCommitThenCalculate() {
    QFETCH(QPoint, release);
    QFETCH(QString, resistance);
    QFETCH(QString, power);
    QTest::keyClicks(form_->VOLT, "5");
    QTest::mouseClick(form_->V_F, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(form_->VOLT->text(), "5.0");
    QCOMPARE(QApplication::focusWidget(), form_->V_F);
    form_->V_F->selectAll();
    QTest::keyClicks(form_->V_F, "2");
    QCOMPARE(form_->V_F->text(), "2");

    QTest::mousePress(form_->Berechnen, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(form_->V_F->text(), "2.0");
    QCOMPARE(form_->R_V->text(), "370.0");
    QCOMPARE(QApplication::focusWidget(), form_->Berechnen);
    QTest::mouseRelease(form_->Berechnen, Qt::LeftButton, {}, release);

    QCOMPARE(form_->R_V->text(), resistance);
    QCOMPARE(form_->WATT->text(), power);
    QCOMPARE(QApplication::focusWidget(), form_->Berechnen);
    QVERIFY(boxes_->seen.isEmpty());
  }

  void keysPressBerechnen_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }

  void keysPressBerechnen() {
    QFETCH(int, key);
    QTest::keyClicks(form_->VOLT, "12");
    QTest::keyClick(form_->VOLT, Qt::Key_Tab);
    QTest::keyClick(form_->D_P, Qt::Key_Tab);
    QTest::keyClick(form_->D_R, Qt::Key_Tab);
    QCOMPARE(form_->R_V->text(), "370.0");
    QTest::keyClick(form_->Berechnen, Qt::Key(key));
    QCOMPARE(form_->R_V->text(), "520.0");
    QCOMPARE(form_->WATT->text(), "0.208");
  }

  // 3 V for two LEDs in a row: the notice opens in the middle of the calculation, with the old
  // results still shown and the window taking no input; after OK the new results appear and
  // the window is active again with the focus on the button.
  void noticeBox() {
    QTest::keyClicks(form_->VOLT, "3");
    enter("D_R");
    QTest::keyClicks(form_->D_R, "2");
    boxes_->during = [this] {
      // Input meant for the window goes nowhere while the box is open. Given to the window
      // (where the box's modality applies), the click would put the focus into VOLT and the
      // key would land there: both would show in the checks below.
      const QPoint inVolt = form_->VOLT->mapTo(form_.get(), QPoint(5, 5));
      QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, inVolt);
      QTest::keyClick(form_->windowHandle(), Qt::Key_7);
    };
    clickBerechnen();

    QCOMPARE(boxes_->seen.size(), 1);
    const SeenBox box = boxes_->seen.first();
    QCOMPARE(box.text, "Spannung zu klein");
    QCOMPARE(box.caption, "Hinweis");
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(box.resistance, "370.0");
    QCOMPARE(box.power, "0.148");
    QCOMPARE(form_->R_V->text(), "-10.0");
    QCOMPARE(form_->WATT->text(), "-0.004");
    QCOMPARE(fieldTexts(), (QStringList{"3.0", "1", "2", "1.6", "20.0"}));
    QTRY_COMPARE(QApplication::activeWindow(), form_.get());
    QCOMPARE(QApplication::focusWidget(), form_->Berechnen);
  }

  void errorBoxes_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("action");  // "Tab", or the control that is clicked
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focusAfter");
    const QString overflow = QString::fromUtf8("\u00dcberlauf bei Flie\u00dfkommaoperation.");
    QTest::newRow("1e39 in VOLT, Tab") << "VOLT"
                                       << "1e39"
                                       << "Tab" << overflow << "D_P";
    QTest::newRow("1e39 in VOLT, click into V_F") << "VOLT"
                                                  << "1e39"
                                                  << "V_F" << overflow << "V_F";
    // The box takes the press that began the focus move: no click follows.
    QTest::newRow("1e39 in VOLT, Berechnen") << "VOLT"
                                             << "1e39"
                                             << "Berechnen" << overflow << "Berechnen";
    QTest::newRow("1e10 in D_R, Tab")
        << "D_R"
        << "1e10"
        << "Tab" << QString::fromUtf8("Fehler bei Flie\u00dfkommaoperation.") << "Berechnen";
    QTest::newRow("D_P 0, Berechnen")
        << "D_P"
        << "0"
        << "Berechnen" << QString::fromUtf8("Flie\u00dfkommadivision durch Null.") << "Berechnen";
  }

  // One error box per fault, captioned with the program's title, with the stop icon and one OK
  // button. A failed commit leaves the typed text and the stored quantity; a failed calculation
  // leaves the results; the focus ends where the move that raised it was going.
  void errorBoxes() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, action);
    QFETCH(QString, message);
    QFETCH(QString, focusAfter);
    enter(field);
    const CircuitValues before = form_->circuitValues();
    QTest::keyClicks(form_->focusWidget(), typed);

    if (action == "Tab") {
      QTest::keyClick(form_->focusWidget(), Qt::Key_Tab);
    } else if (action == "Berechnen") {
      clickBerechnen();
    } else {
      QTest::mouseClick(control(action), Qt::LeftButton, {}, QPoint(5, 5));
    }

    QCOMPARE(boxes_->seen.size(), 1);
    const SeenBox box = boxes_->seen.first();
    QCOMPARE(box.text, message);
    QCOMPARE(box.caption, kTitle);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QTRY_COMPARE(QApplication::activeWindow(), form_.get());
    QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
    QCOMPARE(static_cast<QLineEdit*>(control(field))->text(), typed);
    QCOMPARE(form_->R_V->text(), "370.0");
    QCOMPARE(form_->WATT->text(), "0.148");
    QVERIFY(form_->circuitValues() ==
            Expected(before, FieldOf(field), typed.toLatin1(), action == "Berechnen"));
  }

  void boxesShowTheirWholeCaption_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("stop");
    QTest::newRow("notice") << "Hinweis" << false;
    QTest::newRow("error") << kTitle << true;
    QTest::newRow("long caption") << "Hinweis zur Versorgungsspannung der Leuchtdioden" << false;
    QTest::newRow("caption wider than the screen") << QString(400, QLatin1Char('W')) << true;
  }

  // A window manager cuts a caption that does not fit beside the window icon and the three
  // buttons of the title bar. However short its text, a box leaves room for the caption, in
  // bold, and for four pieces at least as wide as the style's title bars are high; but it stays
  // on the screen.
  void boxesShowTheirWholeCaption() {
    QFETCH(QString, caption);
    QFETCH(bool, stop);
    vorwiderstand::ShowAppMessageBox(
        QStringLiteral("Spannung zu klein"), caption,
        stop ? vorwiderstand::BoxIcon::Stop : vorwiderstand::BoxIcon::None);
    QCOMPARE(boxes_->seen.size(), 1);
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int piece = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int screen = QGuiApplication::primaryScreen()->availableSize().width();
    const int needed = std::min(QFontMetrics(bold).horizontalAdvance(caption) + 4 * piece, screen);
    QVERIFY(boxes_->seen.first().width <= screen);
    QVERIFY2(boxes_->seen.first().width >= needed,
             qPrintable(QString("%1 < %2").arg(boxes_->seen.first().width).arg(needed)));
  }

  // After the failed calculation with D_P 0, correcting D_P calculates normally.
  void calculatesAgainAfterError() {
    enter("D_P");
    QTest::keyClicks(form_->D_P, "0");
    clickBerechnen();
    QCOMPARE(boxes_->seen.size(), 1);
    QTRY_COMPARE(QApplication::activeWindow(), form_.get());
    enter("D_P");
    QTest::keyClicks(form_->D_P, "2");
    clickBerechnen();
    QCOMPARE(boxes_->seen.size(), 1);
    QCOMPARE(form_->R_V->text(), "185.0");
    QCOMPARE(form_->WATT->text(), "0.296");
  }

  // The error box of a commit begun by a press on Berechnen takes that press: the button is not
  // left pressed, and the release that follows calculates nothing, although a calculation
  // would now change the results.
  void errorBoxTakesThePress() {
    enter("D_R");
    QTest::keyClicks(form_->D_R, "2");
    enter("VOLT");
    QTest::keyClicks(form_->VOLT, "1e39");
    QTest::mousePress(form_->Berechnen, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(boxes_->seen.size(), 1);
    QVERIFY(!form_->Berechnen->isDown());
    QTest::mouseRelease(form_->Berechnen, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(form_->R_V->text(), "370.0");
    QTRY_COMPARE(QApplication::activeWindow(), form_.get());
    QCOMPARE(QApplication::focusWidget(), form_->Berechnen);
    // The next press is a click as any.
    clickBerechnen();
    QCOMPARE(form_->R_V->text(), "290.0");
    QCOMPARE(boxes_->seen.size(), 1);
  }

  // After an error box raised during a focus move, the field entered still commits when the
  // focus next leaves it.
  void enteredFieldCommitsAfterError() {
    QTest::keyClicks(form_->VOLT, "1e39");
    QTest::keyClick(form_->VOLT, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), form_->D_P);
    form_->D_P->selectAll();
    QTest::keyClicks(form_->D_P, "3");
    QTest::keyClick(form_->D_P, Qt::Key_Tab);
    QCOMPARE(form_->D_P->text(), "3");
    QCOMPARE(form_->circuitValues().ParallelCount, 3);
    QCOMPARE(QApplication::focusWidget(), form_->D_R);
  }

  void closing_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("a number") << "12";
    QTest::newRow("an overflow") << "1e39";  // a commit would show an error box
  }

  // Closing or destroying the window with a typed text commits nothing and asks nothing.
  void closing() {
    QFETCH(QString, typed);
    QTest::keyClicks(form_->VOLT, typed);
    const CircuitValues before = form_->circuitValues();
    QVERIFY(form_->close());
    QVERIFY(!form_->isVisible());
    QCOMPARE(form_->VOLT->text(), typed);
    QVERIFY(form_->circuitValues() == before);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QCOMPARE(QApplication::focusWidget(), form_->VOLT);
    form_.reset();
    QCoreApplication::processEvents();
    QVERIFY(boxes_->seen.isEmpty());
  }
};

QTEST_MAIN(EventWiringTest)
#include "event_wiring_test.moc"
