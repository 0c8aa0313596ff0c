/*
 * Decides from environment values whether a window can be shown, and diverts Qt's messages while a
 * guard lives. HoldBack ends the process on a fatal message and queues the others, which the
 * destructor replays in order. A Qt message handler is a plain function, so the state is global
 * and only one guard may live at a time.
 */
#include "qt/program/display_guard.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace vorwiderstand {
namespace {

const char* guardedProgram = nullptr;
QtMessageHandler previousHandler = nullptr;
QList<std::pair<QtMsgType, QString>> heldBack;

void HoldBack(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  if (type == QtFatalMsg) {
    PrintNoDisplay(guardedProgram);
    // Ends the process without running destructors or exit handlers; the messages held back so far
    // are dropped.
    std::_Exit(1);
  }
  heldBack.append({type, message});
}

}  // namespace

bool DisplayNamed(std::string_view display, std::string_view waylandDisplay,
                  std::string_view platform) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
  // The system draws the windows itself: there is always a display.
  if (platform.empty()) return true;
#else
  if (platform.empty()) return !display.empty() || !waylandDisplay.empty();
#endif
  // A list of platforms to try in turn, each perhaps with options after ':'.
  while (!platform.empty()) {
    // With only waylandDisplay set, "xcb:a;wayland" first gives "xcb", which finds no display,
    // then "wayland", which returns true.
    const std::size_t end = platform.find(';');
    std::string_view name = platform.substr(0, end);
    name = name.substr(0, name.find(':'));
    if (name == "xcb") {
      if (!display.empty()) return true;
    } else if (name.starts_with("wayland")) {
      if (!waylandDisplay.empty()) return true;
    } else if (!name.empty()) {
      return true;  // draws without a display server of the desktop
    }
    platform = end == std::string_view::npos ? std::string_view() : platform.substr(end + 1);
  }
  return false;
}

void PrintNoDisplay(const char* program) {
  std::fprintf(stderr,
               "%s: no display to show the window on; start it on a desktop, or under a "
               "virtual X server: xvfb-run -a %s\n",
               program, program);
  std::fflush(stderr);
}

DisplayGuard::DisplayGuard(const char* program) {
  // Only the pointer is kept, so the name must outlive the guard.
  guardedProgram = program;
  previousHandler = qInstallMessageHandler(HoldBack);
}

DisplayGuard::~DisplayGuard() {
  // Restored before the replay, so messages raised meanwhile no longer join the queue.
  qInstallMessageHandler(previousHandler);
  const QMessageLogContext context;
  for (const auto& [type, message] : std::exchange(heldBack, {})) {
    if (previousHandler) {
      previousHandler(type, context, message);
    } else {
      qt_message_output(type, context, message);
    }
  }
}

}  // namespace vorwiderstand
