#include "qt/program/run_window.h"

#include <QApplication>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "qt/form1.h"
#include "qt/program/application_title.h"
#include "qt/program/display_guard.h"
#include "qt/program/pictures.h"
#include "qt/program/qt_texts.h"

namespace vorwiderstand {
namespace {

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

int RunWindow(int argc, char** argv, const std::function<void(QWidget&)>& beforeShow) {
  static char fallbackName[] = "vorwiderstand";
  char* program = argc > 0 && argv[0] ? argv[0] : fallbackName;
  if (!DisplayNamed(Environment("DISPLAY"), Environment("WAYLAND_DISPLAY"),
                    Environment("QT_QPA_PLATFORM"))) {
    PrintNoDisplay(program);
    return 1;
  }
  // The program takes no arguments: Qt's own options (-qwindowtitle, -qwindowgeometry, …)
  // would change the window, so Qt sees only the program's name. The environment every Qt
  // program honours (QT_QPA_PLATFORM, QT_SCALE_FACTOR, …) still applies.
  int qtArgc = 1;
  char* qtArgv[] = {program, nullptr};
  std::optional<DisplayGuard> guard(std::in_place, program);
  QApplication application(qtArgc, qtArgv);
  guard.reset();

  // The title names the program in the desktop's task bar and captions the error box.
  QApplication::setApplicationName(ApplicationTitle());
  // The desktop entry the window belongs to, for desktops that match the two by it.
  QGuiApplication::setDesktopFileName(QStringLiteral(VW_APP_ID));
  // The program's icon; the window has none of its own and shows this one.
  QApplication::setWindowIcon(MainIcon());
  // The boxes write in the window's font, and no second font is ever loaded.
  QApplication::setFont(WindowFont());
  // Qt's own texts (context menus and the like) speak the window's language, German.
  InstallGermanQtTexts();
  TForm1 form;
  if (beforeShow) beforeShow(form);
  form.show();
  // Closing the window ends the loop, and with it the program, with exit code 0.
  return QApplication::exec();
}

}  // namespace vorwiderstand
