#include "qt/form1.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <string_view>

#include "form/control_table.h"
#include "qt/program/pictures.h"

using vorwiderstand::TForm1;
namespace form = vorwiderstand::form;
namespace vcl = vorwiderstand::vcl;

namespace {

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect ToQRect(const form::Rect& r) {
  return QRect(r.left, r.top, r.width, r.height);
}

// A test row named after a control.
QTestData& Row(std::string_view name) {
  return QTest::newRow(QByteArray(name.data(), static_cast<qsizetype>(name.size())).constData());
}

// The widget class that realises each kind of control.
QString WidgetClass(form::ControlKind kind) {
  switch (kind) {
    case form::ControlKind::Label:
      return QStringLiteral("vorwiderstand::vcl::Label");
    case form::ControlKind::Edit:
      return QStringLiteral("vorwiderstand::vcl::Edit");
    case form::ControlKind::Button:
      return QStringLiteral("vorwiderstand::vcl::Button");
    case form::ControlKind::Panel:
      return QStringLiteral("vorwiderstand::vcl::Panel");
    case form::ControlKind::Image:
      return QStringLiteral("vorwiderstand::vcl::Image");
  }
  return {};
}

// The caption label that names or heads the control; nullptr for none.
const form::ControlRow* CaptionOf(std::string_view name) {
  for (const form::ControlRow& entry : form::Controls()) {
    if (entry.describes == name) return &entry;
  }
  return nullptr;
}

// The names of the tab stops in tab order, and the one `steps` on from `from` (negative: back).
QStringList TabStopNames() {
  QStringList names;
  for (const form::ControlRow* stop : form::TabStops()) names << Q(stop->name);
  return names;
}

QString StopAfter(const QString& from, qsizetype steps) {
  const QStringList stops = TabStopNames();
  const qsizetype n = stops.size();
  return stops[((stops.indexOf(from) + steps) % n + n) % n];
}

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
const QString kResultText = QStringLiteral("370.0");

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
    const form::WindowSettings& window = form::FormSettings();
    QCOMPARE(form_->objectName(), Q(window.name));
    // No frame on this platform: the outer rectangle is the client rectangle.
    QCOMPARE(form_->frameGeometry(),
             QRect(window.outerLeft, window.outerTop, window.outerWidth, window.outerHeight));
    QCOMPARE(form_->windowTitle(), Q(window.caption));
    QCOMPARE(form_->font().pixelSize(), window.fontPixelHeight);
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
    for (const form::ControlRow& entry : form::Controls()) Row(entry.name) << Q(entry.name);
  }

  // Every control of the form's table: its kind, owner, place, size and caption. A caption
  // sizes itself to its text in the substitute font, so only its corner is fixed and its size
  // stays near the stored one. The texts that start-up writes into the fields and the results
  // are the event tests' business.
  void controlLayout() {
    QFETCH(QString, name);
    const form::ControlRow& entry = *form::FindControl(name.toStdString());
    QWidget* widget = control(name);
    QVERIFY(widget);
    QVERIFY(widget->inherits(qPrintable(WidgetClass(entry.kind))));
    QCOMPARE(widget->parentWidget()->objectName(),
             entry.parent.empty() ? QStringLiteral("Canvas") : Q(entry.parent));
    const bool takesFocus =
        entry.kind == form::ControlKind::Edit || entry.kind == form::ControlKind::Button;
    QCOMPARE(widget->focusPolicy(), takesFocus ? Qt::StrongFocus : Qt::NoFocus);
    const QRect bounds = ToQRect(entry.bounds);

    if (auto* label = qobject_cast<vcl::Label*>(widget)) {
      QCOMPARE(label->autoSize(), entry.result == form::Result::None);
      if (label->autoSize()) {
        QCOMPARE(label->text(), Q(entry.caption));
        const QFontMetrics metrics(label->font());
        QCOMPARE(label->pos(), bounds.topLeft());
        QCOMPARE(label->size(), QSize(metrics.horizontalAdvance(label->text()), metrics.height()));
        QVERIFY2(qAbs(label->width() - bounds.width()) <= 6, "caption far from its width");
        QVERIFY(qAbs(label->height() - bounds.height()) <= 1);
        return;
      }
      QCOMPARE(label->alignment(),
               (entry.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    } else if (auto* edit = qobject_cast<vcl::Edit*>(widget)) {
      QVERIFY(edit->hasFrame());
      QVERIFY(!edit->isReadOnly());
      QCOMPARE(edit->echoMode(), QLineEdit::Normal);
      QVERIFY(edit->maxLength() >= 1 << 30);
    } else if (auto* button = qobject_cast<vcl::Button*>(widget)) {
      QCOMPARE(button->text(), Q(entry.caption));
      QVERIFY(!button->isDefault());
      QVERIFY(!button->autoDefault());
    } else if (auto* panel = qobject_cast<vcl::Panel*>(widget)) {
      QCOMPARE(panel->caption(), Q(entry.caption));
    } else if (auto* image = qobject_cast<vcl::Image*>(widget)) {
      QVERIFY(image->stretch());
      QCOMPARE(image->center(), entry.centred);
    }
    QCOMPARE(widget->geometry(), bounds);
  }

  // The controls, as the labels have sized themselves, fit in the window's extent and none
  // covers another.
  void controlsDoNotOverlap() {
    QWidget* canvas = control("Canvas");
    const auto controls = canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const auto onCanvas = std::count_if(form::Controls().begin(), form::Controls().end(),
                                        [](const form::ControlRow& s) { return s.parent.empty(); });
    QCOMPARE(controls.size(), onCanvas);
    const QRect extent(0, 0, form::FormSettings().extentWidth, form::FormSettings().extentHeight);
    for (qsizetype i = 0; i < controls.size(); ++i) {
      QVERIFY(extent.contains(controls[i]->geometry()));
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
    // From the first stop once around and one step past the wrap.
    const QString first = TabStopNames().first();
    QStringList forward;
    QStringList backward;
    for (qsizetype i = 1; i <= TabStopNames().size() + 1; ++i) {
      forward << StopAfter(first, i);
      backward << StopAfter(first, -i);
    }
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << forward;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Tab) << int(Qt::ShiftModifier) << backward;
    QTest::newRow("Backtab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << backward;
    QTest::newRow("Ctrl+Tab is no move")
        << int(Qt::Key_Tab) << int(Qt::ControlModifier) << QStringList(forward.size(), first);
    QTest::newRow("Alt+Tab is no move")
        << int(Qt::Key_Tab) << int(Qt::AltModifier) << QStringList(forward.size(), first);
  }

  // From the first stop (VOLT, focused at start) around the window and past the wrap, in the
  // form's tab order; a field entered by Tab has all its text selected, and the panels are
  // never reached.
  void tabCycle() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, visited);
    QCOMPARE(QApplication::focusWidget(), control(TabStopNames().first()));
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
    auto key = [](const char* row, const char* start, Qt::Key k, const QString& after,
                  QStringList events) {
      QTest::newRow(row) << start << QString() << int(k) << after << events;
    };
    auto click = [](const char* row, const char* start, const char* target, const char* after,
                    QStringList events) {
      QTest::newRow(row) << start << target << 0 << after << events;
    };
    const QString afterVolt = StopAfter("VOLT", 1);
    key("Tab leaves VOLT", "VOLT", Qt::Key_Tab, afterVolt, {"exit:VOLT", "in:" + afterVolt});
    key("Enter in a field", "VOLT", Qt::Key_Return, "VOLT", {});
    key("keypad Enter in a field", "I_F", Qt::Key_Enter, "I_F", {});
    key("Esc in a field", "D_R", Qt::Key_Escape, "D_R", {});
    key("arrow in a field", "VOLT", Qt::Key_Right, "VOLT", {});
    key("Enter on Berechnen", "Berechnen", Qt::Key_Return, "Berechnen", {"click"});
    key("keypad Enter on Berechnen", "Berechnen", Qt::Key_Enter, "Berechnen", {"click"});
    key("Space on Berechnen", "Berechnen", Qt::Key_Space, "Berechnen", {"click"});
    key("Esc on Berechnen", "Berechnen", Qt::Key_Escape, "Berechnen", {});
    const QString next = StopAfter("Berechnen", 1);
    const QString previous = StopAfter("Berechnen", -1);
    key("Right on Berechnen", "Berechnen", Qt::Key_Right, next, {"in:" + next});
    key("Down on Berechnen", "Berechnen", Qt::Key_Down, next, {"in:" + next});
    key("Left on Berechnen", "Berechnen", Qt::Key_Left, previous, {"in:" + previous});
    key("Up on Berechnen", "Berechnen", Qt::Key_Up, previous, {"in:" + previous});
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
    for (const form::Result result : {form::Result::Resistance, form::Result::Power}) {
      const form::ControlRow& label = form::ResultControl(result);
      const QString panel = Q(label.parent);
      QTest::addRow("%s, no result yet", qPrintable(panel)) << panel << Q(label.name) << "";
      QTest::addRow("%s, a result", qPrintable(panel)) << panel << Q(label.name) << "370.0";
    }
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
    for (const form::ControlRow& entry : form::Controls()) {
      if (entry.kind != form::ControlKind::Panel) continue;
      QWidget* panel = control(Q(entry.name));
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
    QCOMPARE(form_->R_V->size(),
             ToQRect(form::ResultControl(form::Result::Resistance).bounds).size());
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
    for (const form::ControlRow& entry : form::Controls()) {
      if (entry.kind != form::ControlKind::Image) continue;
      Row(entry.name) << Q(entry.name)
                      << (entry.picture == form::Picture::Resistor
                              ? vorwiderstand::ResistorPicture()
                              : vorwiderstand::LedPicture());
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
    const QSize outer(form::FormSettings().outerWidth, form::FormSettings().outerHeight);
    const QSize extent(form::FormSettings().extentWidth, form::FormSettings().extentHeight);
    QTest::newRow("designed size") << outer << false << false;
    QTest::newRow("exactly the controls") << extent << false << false;
    QTest::newRow("larger") << outer + QSize(200, 100) << false << false;
    QTest::newRow("too narrow") << QSize(extent.width() - 1, outer.height()) << true << false;
    QTest::newRow("too low") << QSize(outer.width(), extent.height() - 1) << false << true;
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
    // A field is announced by its caption, the button by its own.
    for (const form::ControlRow* stop : form::TabStops()) {
      const form::ControlRow* caption = CaptionOf(stop->name);
      Row(stop->name) << Q(stop->name) << Q(caption ? caption->caption : stop->caption) << "";
    }
    // A result reads as its text, described by its heading.
    for (const form::Result result : {form::Result::Resistance, form::Result::Power}) {
      const form::ControlRow& label = form::ResultControl(result);
      Row(label.name) << Q(label.name) << kResultText << Q(CaptionOf(label.name)->caption);
    }
  }

  void accessibleNames() {
    QFETCH(QString, name);
    QFETCH(QString, announced);
    QFETCH(QString, description);
    form_->R_V->setCaption(kResultText);
    form_->WATT->setCaption(kResultText);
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
