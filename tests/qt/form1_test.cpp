#include "qt/form1.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "qt/program/pictures.h"

using vorwiderstand::TForm1;
namespace vcl = vorwiderstand::vcl;

namespace {

// Records the focus entering any of the window's tab stops, in order with the handlers' events.
class EventLog : public QObject {
 public:
  QStringList entries;

  void watch(TForm1& form) {
    for (QWidget* stop : form.tabStops()) {
      stop->installEventFilter(this);
      if (auto* edit = qobject_cast<vcl::Edit*>(stop)) {
        connect(edit, &vcl::Edit::exited, this,
                [this, edit] { entries << "exit:" + edit->objectName(); });
      }
    }
    connect(form.Berechnen, &vcl::Button::pushed, this, [this] { entries << "click"; });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) entries << "in:" + watched->objectName();
    return false;
  }
};

QColor Face(const QWidget& widget) {
  return widget.palette().color(QPalette::Button);
}

// Columns of a rendered label that hold anything but the face colour.
QList<int> InkColumns(const QImage& image, QColor face) {
  QList<int> columns;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if (image.pixel(x, y) != face.rgb()) {
        columns << x;
        break;
      }
    }
  }
  return columns;
}

}  // namespace

class Form1Test : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form_;

  QWidget* control(const QString& name) const {
    auto* found = form_->findChild<QWidget*>(name);
    if (!found) qWarning("no control %s", qPrintable(name));
    return found;
  }

 private slots:
  void init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

  void cleanup() { form_.reset(); }

  void windowPlacementAndLook() {
    QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
    // No frame on this platform: the outer rectangle is the client rectangle.
    QCOMPARE(form_->frameGeometry(), QRect(200, 108, 424, 480));
    QVERIFY(form_->windowTitle().startsWith(QStringLiteral("Vorwiderstand berechnen")));
    QCOMPARE(form_->font().pixelSize(), 11);
    // The first of the chosen families that this machine has: the classic dialog font where
    // it is installed, else its nearest free match.
    QString firstAvailable;
    for (const QString& family : form_->font().families()) {
      if (QFontDatabase::hasFamily(family)) {
        firstAvailable = family;
        break;
      }
    }
    QVERIFY(!firstAvailable.isEmpty());
    QCOMPARE(QFontInfo(form_->font()).family(), firstAvailable);
    for (QWidget* child : form_->findChildren<QWidget*>()) {
      QCOMPARE(child->font(), form_->font());
    }
  }

  void controlLayout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    const QString canvas = QStringLiteral("Canvas");
    auto row = [&](const char* name, const char* kind, const QString& parent, QRect geometry,
                   const char* text) {
      QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << parent
                          << geometry << QString::fromUtf8(text);
    };
    row("Label1", "Label", canvas, {200, 32, 97, 13}, "Diodenspannung [V]");
    row("Label2", "Label", canvas, {214, 64, 83, 13}, "Diodenstrom [mA]");
    row("Image1", "Image", canvas, {72, 113, 81, 65}, "");
    row("Image2", "Image", canvas, {56, 225, 49, 41}, "");
    row("Image3", "Image", canvas, {112, 225, 49, 41}, "");
    row("Image4", "Image", canvas, {111, 305, 49, 41}, "");
    row("Image5", "Image", canvas, {111, 353, 49, 41}, "");
    row("Label3", "Label", canvas, {168, 105, 103, 13}, "Vorwiderstand in Ohm");
    row("Label4", "Label", canvas, {168, 209, 90, 13}, "Anzah LED parallel");
    row("Label5", "Label", canvas, {168, 313, 98, 13}, "Anzahl LED in Reihe");
    row("Spannung", "Label", canvas, {72, 32, 81, 13}, "Spannung in Volt");
    row("Image6", "Image", canvas, {55, 305, 49, 41}, "");
    row("Image7", "Image", canvas, {55, 353, 49, 41}, "");
    row("Label6", "Label", canvas, {288, 105, 77, 13}, "Leistung in Watt");
    row("Panel1", "Panel", canvas, {176, 128, 73, 33}, "Panel1");
    row("R_V", "Label", "Panel1", {8, 8, 57, 17}, "370.0");
    row("V_F", "Edit", canvas, {312, 29, 57, 21}, "1.6");
    row("I_F", "Edit", canvas, {312, 61, 57, 21}, "20.0");
    row("D_P", "Edit", canvas, {173, 233, 65, 21}, "1");
    row("D_R", "Edit", canvas, {173, 337, 65, 21}, "1");
    row("VOLT", "Edit", canvas, {72, 56, 73, 21}, "9.0");
    row("Berechnen", "Button", canvas, {272, 360, 97, 57}, "Berechnen");
    row("Panel2", "Panel", canvas, {291, 128, 73, 33}, "Panel2");
    row("WATT", "Label", "Panel2", {8, 8, 57, 17}, "0.148");
  }

  // Every control: its kind, owner, place, size and text as first shown (the fields and results
  // already filled in by start-up). A caption sizes itself to its text in
  // the substitute font, so only its corner is fixed and its size stays near the stored one.
  void controlLayout() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QWidget* widget = control(name);
    QVERIFY(widget);
    QVERIFY(widget->inherits(qPrintable("vorwiderstand::vcl::" + kind)));
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->focusPolicy(),
             kind == "Edit" || kind == "Button" ? Qt::StrongFocus : Qt::NoFocus);

    if (auto* label = qobject_cast<vcl::Label*>(widget)) {
      QCOMPARE(label->text(), text);
      if (label->autoSize()) {
        const QFontMetrics metrics(label->font());
        QCOMPARE(label->pos(), geometry.topLeft());
        QCOMPARE(label->size(), QSize(metrics.horizontalAdvance(text), metrics.height()));
        QVERIFY2(qAbs(label->width() - geometry.width()) <= 6, "caption far from its width");
        QVERIFY(qAbs(label->height() - geometry.height()) <= 1);
        return;
      }
      QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    } else if (auto* edit = qobject_cast<vcl::Edit*>(widget)) {
      QCOMPARE(edit->text(), text);
      QVERIFY(edit->hasFrame());
      QVERIFY(!edit->isReadOnly());
      QCOMPARE(edit->echoMode(), QLineEdit::Normal);
      QVERIFY(edit->maxLength() >= 1 << 30);
    } else if (auto* button = qobject_cast<vcl::Button*>(widget)) {
      QCOMPARE(button->text(), text);
      QVERIFY(!button->isDefault());
      QVERIFY(!button->autoDefault());
    } else if (auto* panel = qobject_cast<vcl::Panel*>(widget)) {
      QCOMPARE(panel->caption(), text);
    } else if (auto* image = qobject_cast<vcl::Image*>(widget)) {
      QVERIFY(image->stretch());
      QCOMPARE(image->center(), name == "Image1");
    }
    QCOMPARE(widget->geometry(), geometry);
  }

  // The controls fit in 369 x 417 and none covers another.
  void controlsDoNotOverlap() {
    QWidget* canvas = control("Canvas");
    const auto controls = canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(controls.size(), 22);
    for (qsizetype i = 0; i < controls.size(); ++i) {
      QVERIFY(QRect(0, 0, 369, 417).contains(controls[i]->geometry()));
      for (qsizetype j = i + 1; j < controls.size(); ++j) {
        QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                 qPrintable(controls[i]->objectName() + " / " + controls[j]->objectName()));
      }
    }
  }

  void tabCycle_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("visited");
    const QStringList forward{"D_P", "D_R", "Berechnen", "V_F", "I_F", "VOLT", "D_P"};
    const QStringList backward{"I_F", "V_F", "Berechnen", "D_R", "D_P", "VOLT", "I_F"};
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << forward;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Tab) << int(Qt::ShiftModifier) << backward;
    QTest::newRow("Backtab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << backward;
    QTest::newRow("Ctrl+Tab is no move")
        << int(Qt::Key_Tab) << int(Qt::ControlModifier) << QStringList(7, "VOLT");
    QTest::newRow("Alt+Tab is no move")
        << int(Qt::Key_Tab) << int(Qt::AltModifier) << QStringList(7, "VOLT");
  }

  // From VOLT around the window and past the wrap; a field entered by Tab has all its text
  // selected, and the panels are never reached.
  void tabCycle() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, visited);
    QCOMPARE(QApplication::focusWidget(), form_->VOLT);
    QStringList seen;
    for (qsizetype i = 0; i < visited.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
      QWidget* focus = QApplication::focusWidget();
      seen << (focus ? focus->objectName() : QString());
      if (auto* edit = qobject_cast<vcl::Edit*>(focus)) {
        QCOMPARE(edit->selectedText(), edit->text());
      }
    }
    QCOMPARE(seen, visited);
  }

  void focusEvents_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("target");  // clicked control; empty for a key
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<QStringList>("events");
    auto key = [](const char* row, const char* start, Qt::Key k, const char* after,
                  QStringList events) {
      QTest::newRow(row) << start << QString() << int(k) << after << events;
    };
    auto click = [](const char* row, const char* start, const char* target, const char* after,
                    QStringList events) {
      QTest::newRow(row) << start << target << 0 << after << events;
    };
    key("Tab leaves VOLT", "VOLT", Qt::Key_Tab, "D_P", {"exit:VOLT", "in:D_P"});
    key("Enter in a field", "VOLT", Qt::Key_Return, "VOLT", {});
    key("keypad Enter in a field", "I_F", Qt::Key_Enter, "I_F", {});
    key("Esc in a field", "D_R", Qt::Key_Escape, "D_R", {});
    key("arrow in a field", "VOLT", Qt::Key_Right, "VOLT", {});
    key("Enter on Berechnen", "Berechnen", Qt::Key_Return, "Berechnen", {"click"});
    key("keypad Enter on Berechnen", "Berechnen", Qt::Key_Enter, "Berechnen", {"click"});
    key("Space on Berechnen", "Berechnen", Qt::Key_Space, "Berechnen", {"click"});
    key("Esc on Berechnen", "Berechnen", Qt::Key_Escape, "Berechnen", {});
    key("Right on Berechnen", "Berechnen", Qt::Key_Right, "V_F", {"in:V_F"});
    key("Down on Berechnen", "Berechnen", Qt::Key_Down, "V_F", {"in:V_F"});
    key("Left on Berechnen", "Berechnen", Qt::Key_Left, "D_R", {"in:D_R"});
    key("Up on Berechnen", "Berechnen", Qt::Key_Up, "D_R", {"in:D_R"});
    click("click into another field", "VOLT", "V_F", "V_F", {"exit:VOLT", "in:V_F"});
    click("click on Berechnen", "D_P", "Berechnen", "Berechnen",
          {"exit:D_P", "in:Berechnen", "click"});
    click("click on a caption", "VOLT", "Spannung", "VOLT", {});
    click("click on a panel", "VOLT", "Panel1", "VOLT", {});
    click("click on a result", "VOLT", "WATT", "VOLT", {});
    click("click on a picture", "VOLT", "Image1", "VOLT", {});
    click("click on the background", "VOLT", "Canvas", "VOLT", {});
  }

  // What each key or click does to the focus, and which handlers' events it raises in which
  // order: a field's exit comes before the next control is entered, and before the click.
  void focusEvents() {
    QFETCH(QString, start);
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(QString, focusAfter);
    QFETCH(QStringList, events);
    control(start)->setFocus(Qt::TabFocusReason);
    EventLog log;
    log.watch(*form_);

    if (target.isEmpty()) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    } else {
      QTest::mouseClick(control(target), Qt::LeftButton, {}, QPoint(20, 10));
    }

    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->objectName(), focusAfter);
    QCOMPARE(log.entries, events);
    auto* edit = qobject_cast<vcl::Edit*>(focus);
    if (edit && focusAfter != start) {
      if (target.isEmpty()) {
        QCOMPARE(edit->selectedText(), edit->text());
      } else {
        QVERIFY(!edit->hasSelectedText());
        QCOMPARE(edit->cursorPosition(), edit->cursorPositionAt(QPoint(20, 10)));
      }
    }
  }

  // A press on the button commits the field at once; the click follows only at the release.
  void pressOnButtonLeavesFieldBeforeRelease() {
    EventLog log;
    log.watch(*form_);
    QTest::mousePress(form_->Berechnen, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(log.entries, (QStringList{"exit:VOLT", "in:Berechnen"}));
    QTest::mouseRelease(form_->Berechnen, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(log.entries, (QStringList{"exit:VOLT", "in:Berechnen", "click"}));
  }

  void firstActivationSelectsVolt() {
    QCOMPARE(QApplication::focusWidget(), form_->VOLT);
    QCOMPARE(form_->VOLT->selectedText(), QStringLiteral("9.0"));
  }

  // Losing and regaining the activation keeps the field: no exit, focus back in place.
  void deactivationRunsNoExit() {
    form_->D_R->setFocus(Qt::TabFocusReason);
    EventLog log;
    log.watch(*form_);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QCOMPARE(QApplication::focusWidget(), form_->D_R);
    QVERIFY(!log.entries.contains("exit:D_R"));
  }

  void buttonDrawnAsDefaultOnlyWithFocus() {
    const auto isDefault = [this] {
      return form_->Berechnen->styleOption().features.testFlag(QStyleOptionButton::DefaultButton);
    };
    QVERIFY(!isDefault());
    form_->Berechnen->setFocus(Qt::TabFocusReason);
    QVERIFY(isDefault());
    form_->V_F->setFocus(Qt::TabFocusReason);
    QVERIFY(!isDefault());
  }

  void panelCaptionsNeverShow_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("text");
    QTest::newRow("Panel1, no result yet") << "Panel1"
                                           << "R_V"
                                           << "";
    QTest::newRow("Panel1, a result") << "Panel1"
                                      << "R_V"
                                      << "370.0";
    QTest::newRow("Panel2, no result yet") << "Panel2"
                                           << "WATT"
                                           << "";
    QTest::newRow("Panel2, a result") << "Panel2"
                                      << "WATT"
                                      << "0.148";
  }

  // The opaque result label covers the panel's caption: the panel looks exactly as one without
  // a caption. Without the label the caption would show, so the comparison is not empty.
  void panelCaptionsNeverShow() {
    QFETCH(QString, panel);
    QFETCH(QString, result);
    QFETCH(QString, text);
    auto* face = static_cast<vcl::Panel*>(control(panel));
    auto* label = static_cast<vcl::Label*>(control(result));
    label->setCaption(text);
    const QString caption = face->caption();

    const QImage shown = face->grab().toImage();
    face->setCaption(QString());
    const QImage withoutCaption = face->grab().toImage();
    QCOMPARE(shown, withoutCaption);

    label->hide();
    const QImage bare = face->grab().toImage();
    face->setCaption(caption);
    QVERIFY(face->grab().toImage() != bare);
  }

  // One-pixel raised frame: highlight on top and left, shadow on bottom and right.
  void panelsAreRaised() {
    for (const char* name : {"Panel1", "Panel2"}) {
      QWidget* panel = control(name);
      const QImage image = panel->grab().toImage();
      const QColor light = panel->palette().color(QPalette::Light);
      const QColor dark = panel->palette().color(QPalette::Dark);
      QVERIFY(light != dark);
      const int r = image.width() - 1;
      const int b = image.height() - 1;
      QCOMPARE(image.pixel(0, 0), light.rgb());
      QCOMPARE(image.pixel(r / 2, 0), light.rgb());
      QCOMPARE(image.pixel(0, b / 2), light.rgb());
      QCOMPARE(image.pixel(r / 2, b), dark.rgb());
      QCOMPARE(image.pixel(r, b / 2), dark.rgb());
      QCOMPARE(image.pixel(r, b), dark.rgb());
      QCOMPARE(image.pixel(2, 2), Face(*panel).rgb());
    }
  }

  void resultTextCentredAndClipped_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("placement");
    QTest::newRow("centred") << "370.0"
                             << "centred";
    QTest::newRow("leading blanks shift right") << "  0.5"
                                                << "right of centre";
    QTest::newRow("too wide: both ends cut") << "12345678901234567.000"
                                             << "cut at both ends";
  }

  void resultTextCentredAndClipped() {
    QFETCH(QString, text);
    QFETCH(QString, placement);
    form_->R_V->setCaption(text);
    QCOMPARE(form_->R_V->size(), QSize(57, 17));
    const QImage image = form_->R_V->grab().toImage();
    const QList<int> ink = InkColumns(image, Face(*form_->R_V));
    QVERIFY(!ink.isEmpty());
    const int left = ink.first();
    const int right = image.width() - 1 - ink.last();
    if (placement == "centred") {
      QVERIFY2(qAbs(left - right) <= 2, qPrintable(QString("%1 / %2").arg(left).arg(right)));
    } else if (placement == "right of centre") {
      QVERIFY(left > right + 4);
    } else {
      QCOMPARE(left, 0);
      QCOMPARE(right, 0);
      // Nothing wrapped onto a second line: the lower part of the label is bare.
      for (int y = QFontMetrics(form_->R_V->font()).height(); y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          QCOMPARE(image.pixel(x, y), Face(*form_->R_V).rgb());
        }
      }
    }
  }

  void picturesStretchToFrames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QImage>("picture");
    QTest::newRow("Image1") << "Image1" << vorwiderstand::ResistorPicture();
    for (const char* name : {"Image2", "Image3", "Image4", "Image5", "Image6", "Image7"}) {
      QTest::newRow(name) << name << vorwiderstand::LedPicture();
    }
  }

  // Each axis is scaled by its own factor to fill the frame; the aspect ratio is not kept.
  void picturesStretchToFrames() {
    QFETCH(QString, name);
    QFETCH(QImage, picture);
    auto* image = static_cast<vcl::Image*>(control(name));
    QCOMPARE(image->picture(), picture);
    const QImage expected =
        picture.scaled(image->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(image->grab().toImage().convertToFormat(QImage::Format_RGB32),
             expected.convertToFormat(QImage::Format_RGB32));
  }

  void scrollBarsOnlyWhenSmaller_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("designed size") << QSize(424, 480) << false << false;
    QTest::newRow("exactly the controls") << QSize(369, 417) << false << false;
    QTest::newRow("larger") << QSize(700, 600) << false << false;
    QTest::newRow("too narrow") << QSize(368, 480) << true << false;
    QTest::newRow("too low") << QSize(424, 416) << false << true;
    QTest::newRow("too small") << QSize(200, 200) << true << true;
  }

  // Resizing only brings scroll bars; no control moves on the canvas.
  void scrollBarsOnlyWhenSmaller() {
    QFETCH(QSize, client);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    const QRect button = form_->Berechnen->geometry();
    form_->resize(client);
    QCOMPARE(form_->clientArea()->geometry(), QRect(QPoint(0, 0), client));
    QTRY_COMPARE(form_->clientArea()->horizontalScrollBar()->isVisible(), horizontal);
    QTRY_COMPARE(form_->clientArea()->verticalScrollBar()->isVisible(), vertical);
    QCOMPARE(form_->Berechnen->geometry(), button);
    QCOMPARE(form_->Berechnen->mapTo(form_.get(), QPoint(0, 0)), button.topLeft());
  }

  void accessibleNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QString>("description");
    QTest::newRow("VOLT") << "VOLT"
                          << "Spannung in Volt"
                          << "";
    QTest::newRow("V_F") << "V_F"
                         << "Diodenspannung [V]"
                         << "";
    QTest::newRow("I_F") << "I_F"
                         << "Diodenstrom [mA]"
                         << "";
    QTest::newRow("D_P") << "D_P"
                         << "Anzah LED parallel"
                         << "";
    QTest::newRow("D_R") << "D_R"
                         << "Anzahl LED in Reihe"
                         << "";
    QTest::newRow("Berechnen") << "Berechnen"
                               << "Berechnen"
                               << "";
    QTest::newRow("R_V reads its result") << "R_V"
                                          << "370.0"
                                          << "Vorwiderstand in Ohm";
    QTest::newRow("WATT reads its result") << "WATT"
                                           << "0.148"
                                           << "Leistung in Watt";
  }

  void accessibleNames() {
    QFETCH(QString, name);
    QFETCH(QString, announced);
    QFETCH(QString, description);
    form_->R_V->setCaption(QStringLiteral("370.0"));
    form_->WATT->setCaption(QStringLiteral("0.148"));
    QWidget* widget = control(name);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), announced);
    QCOMPARE(accessible->text(QAccessible::Description), description);
    QVERIFY(widget->accessibleName().isEmpty());  // the name follows the caption or text
  }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
