// The text rules of start-up and of the error box; no window needed.
#include <QtTest>

#include "qt/boxes/message_boxes.h"
#include "qt/program/application_title.h"
#include "qt/program/display_guard.h"

// The rules are tried as functions of their arguments, so the test changes no environment
// variables. Only titleOfThisProgram depends on the running process.
class StartRulesTest : public QObject {
  Q_OBJECT

 private slots:
  void applicationTitle_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    // The part after the last separator is "ABCD.EXE"; cut at the dot it is "ABCD", and lowering
    // all but the first letter gives "Abcd".
    QTest::newRow("upper-case Windows name") << "C:\\PROGS\\ABCD.EXE"
                                             << "Abcd";
    QTest::newRow("first letter keeps lower case") << "/usr/bin/vorwiderstand"
                                                   << "vorwiderstand";
    QTest::newRow("first letter keeps upper case") << "/work/build/bin/Vorwiderstand"
                                                   << "Vorwiderstand";
    QTest::newRow("rest lowered") << "/opt/VorWIDERstand"
                                  << "Vorwiderstand";
    QTest::newRow("cut at the first dot") << "/opt/Vor.wider.stand"
                                          << "Vor";
    QTest::newRow("dots in folders do not count") << "/opt/a.b/Prog"
                                                  << "Prog";
    // Slash and backslash both separate on every system, and whichever comes last counts: here the
    // slash before "Name.exe", in the next row the backslash before "Rest.exe".
    QTest::newRow("last of both separators") << "C:\\x/y\\Zz/Name.exe"
                                             << "Name";
    QTest::newRow("backslash after slash") << "/a/b\\Rest.exe"
                                           << "Rest";
    QTest::newRow("no separator") << "Tool.bin"
                                  << "Tool";
    QTest::newRow("hidden file: nothing before the dot") << "/home/.Prog"
                                                         << "";
    QTest::newRow("ends with a separator") << "/usr/bin/"
                                           << "";
    QTest::newRow("letters beyond ASCII")
        << QString::fromUtf8("/opt/\u00c4RGER.EXE") << QString::fromUtf8("\u00c4rger");
    // This letter takes two UTF-16 units, which must stay together as the first letter; only "BC"
    // after it is lowered.
    QTest::newRow("first letter beyond the basic plane")
        << QString::fromUtf8("/opt/\U0001D400BC") << QString::fromUtf8("\U0001D400bc");
    // Only the first 255 characters of the name are read: the dot and the end fall away.
    QTest::newRow("name beyond 255 characters")
        << "/" + QString(250, QLatin1Char('d')) + "/ABCDEFGH.EXE"
        << "Abc";
  }

  // In the row with the long name, the folder part takes 1 + 250 + 1 = 252 characters, which
  // leaves three of the 255 for the name: "ABC", shown as "Abc".
  void applicationTitle() {
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    QCOMPARE(vorwiderstand::ApplicationTitleFromFileName(fileName), title);
  }

  // The title of this very executable, as its error boxes are captioned.
  void titleOfThisProgram() {
    // Tied to the name of the test executable: renaming the build target means changing this text
    // too.
    QCOMPARE(vorwiderstand::ApplicationTitle(), QStringLiteral("start_rules_test"));
  }

  // With no platform given, either display is enough. A named platform needs its own kind of
  // display, or none in the case of offscreen, and a list passes as soon as one entry fits.
  void displayNamed_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("named");
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << "" << false;
    QTest::newRow("X display") << ":0"
                               << ""
                               << "" << true;
    QTest::newRow("Wayland display") << ""
                                     << "wayland-0"
                                     << "" << true;
    QTest::newRow("offscreen needs none") << ""
                                          << ""
                                          << "offscreen" << true;
    // A Wayland display is set but does not help, since xcb needs the X display.
    QTest::newRow("xcb without DISPLAY") << ""
                                         << "wayland-0"
                                         << "xcb" << false;
    // What follows the colon is options and must not keep the name xcb from being recognised.
    QTest::newRow("xcb with options") << ":1"
                                      << ""
                                      << "xcb:nomitshm" << true;
    QTest::newRow("wayland without its display") << ":0"
                                                 << ""
                                                 << "wayland" << false;
    // The wayland entry fails for want of its display, then xcb fits ":0".
    QTest::newRow("list: second fits") << ":0"
                                       << ""
                                       << "wayland;xcb" << true;
    QTest::newRow("list: none fits") << ""
                                     << ""
                                     << "wayland-egl;xcb" << false;
    // Empty entries must not pass as platforms that need no display.
    QTest::newRow("list of empties") << ""
                                     << ""
                                     << ";;" << false;
  }

  void displayNamed() {
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, platform);
    QFETCH(bool, named);
    const QByteArray d = display.toLatin1();
    const QByteArray w = wayland.toLatin1();
    const QByteArray p = platform.toLatin1();
    // All three arguments are strings, so the compiler would not notice a swap: X display, Wayland
    // display, platform.
    QCOMPARE(vorwiderstand::DisplayNamed(d.toStdString(), w.toStdString(), p.toStdString()), named);
  }
};

// Creates no GUI application, so these tests also run where no display exists.
QTEST_GUILESS_MAIN(StartRulesTest)
#include "start_rules_test.moc"
