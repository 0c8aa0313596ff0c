// The texts that Qt itself supplies in the window: German, whatever the system's locale.
#include "qt/program/qt_texts.h"

#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "qt/boxes/message_boxes.h"
#include "qt/form1.h"

using vorwiderstand::TForm1;

namespace {

// Runs `open`, which opens a popup menu or a modal box, notes the texts of the menu's actions
// (separators left out) or of the box's buttons, and closes it. A box's own event loop, or a
// menu's, serves the notes; when nothing opens within a test's usual wait, the list is empty.
QStringList TextsShownBy(const std::function<void()>& open) {
  QStringList texts;
  bool seen = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (seen) return;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      seen = true;
      for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) texts << action->text();
      }
      menu->close();
    } else if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      seen = true;
      for (const QAbstractButton* button : box->buttons()) texts << button->text();
      box->done(QMessageBox::Ok);
    }
  });
  poll.start(2);
  open();  // a menu may stay open after this returns, a box never does
  static_cast<void>(QTest::qWaitFor([&] { return seen; }));  // none seen: none noted
  return texts;
}

}  // namespace

class QtTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // An English desktop: the window's standard texts are German all the same.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY2(vorwiderstand::InstallGermanQtTexts(),
             qPrintable("no qtbase_de.qm in " + vorwiderstand::QtTranslationsFolder() +
                        " (Debian package qt6-translations-l10n)"));
  }

  // Without the translation file the program goes on with whatever texts Qt has, silently.
  void missingTranslationChangesNothing() {
    const QString before = QCoreApplication::translate("QLineEdit", "Select All");
    QStringList messages;
    const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    static QStringList* sink = nullptr;
    sink = &messages;
    qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { *sink << message; });
    const bool installed = vorwiderstand::InstallGermanQtTexts(QStringLiteral("/nonexistent"));
    qInstallMessageHandler(previous);
    QVERIFY(!installed);
    QCOMPARE(messages, QStringList());
    QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), before);
  }

  void contextMenus_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("actions");
    QTest::newRow("field") << "VOLT" << QStringList{QString::fromUtf8("&R\u00fcckg\u00e4ngig"),
                                                    QString::fromUtf8("Wieder&herstellen"),
                                                    QString::fromUtf8("&Ausschneiden"),
                                                    QString::fromUtf8("&Kopieren"),
                                                    QString::fromUtf8("Einf&\u00fcgen"),
                                                    QString::fromUtf8("L\u00f6schen"),
                                                    QString::fromUtf8("Alles ausw\u00e4hlen")};
    QTest::newRow("vertical scroll bar") << "vertical"
                                         << QStringList{"Hierher scrollen",
                                                        "Anfang",
                                                        "Ende",
                                                        "Eine Seite nach oben",
                                                        "Eine Seite nach unten",
                                                        "Nach oben scrollen",
                                                        "Nach unten scrollen"};
    QTest::newRow("horizontal scroll bar")
        << "horizontal" << QStringList{"Hierher scrollen",       "Linker Rand",
                                       "Rechter Rand",           "Eine Seite nach links",
                                       "Eine Seite nach rechts", "Nach links scrollen",
                                       "Nach rechts scrollen"};
  }

  // The standard context menus of a field and of the scroll bars, opened by a right click,
  // read German, and so do the shortcuts shown beside the actions. Which keys those are
  // depends on the desktop (Redo: Ctrl+Y or Ctrl+Shift+Z), their names do not.
  void contextMenus() {
    QFETCH(QString, control);
    QFETCH(QStringList, actions);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.resize(200, 200);  // small enough for both scroll bars
    QWidget* target = form.findChild<QWidget*>(control);
    if (control == "vertical") target = form.clientArea()->verticalScrollBar();
    if (control == "horizontal") target = form.clientArea()->horizontalScrollBar();
    QVERIFY(target);
    QTRY_VERIFY(target->isVisible());
    const QPoint at = target->mapTo(&form, QPoint(target->width() / 2, target->height() / 2));

    const QStringList shown =
        TextsShownBy([&] { QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, at); });

    QStringList labels;
    const QRegularExpression germanShortcut(QStringLiteral("^Strg\\+(Umschalt\\+)?[A-Z]$"));
    for (const QString& text : shown) {
      labels << text.section(QLatin1Char('\t'), 0, 0);
      const QString shortcut = text.section(QLatin1Char('\t'), 1);
      if (!shortcut.isEmpty())
        QVERIFY2(germanShortcut.match(shortcut).hasMatch(), qPrintable(text));
    }
    QCOMPARE(labels, actions);
  }

  // The boxes keep their one button "OK".
  void boxButtonStaysOk() {
    const QStringList buttons = TextsShownBy([] {
      vorwiderstand::ShowAppMessageBox(QStringLiteral("Spannung zu klein"),
                                       QStringLiteral("Hinweis"), vorwiderstand::BoxIcon::None);
    });
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
  }
};

QTEST_MAIN(QtTextsTest)
#include "qt_texts_test.moc"
