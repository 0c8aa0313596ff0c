#pragma once

#include <string_view>

namespace vorwiderstand {

// Whether the environment names a display the window can be shown on: DISPLAY or
// WAYLAND_DISPLAY, unless QT_QPA_PLATFORM chooses a platform that needs neither (such as
// offscreen). Each value is passed in, unset being empty. On Windows and macOS there is
// always a display.
bool DisplayNamed(std::string_view display, std::string_view waylandDisplay,
                  std::string_view platform);

// The one line printed when there is no display to show the window on.
void PrintNoDisplay(const char* program);

// Keeps the start-up of the window platform from aborting the process: while it lives,
// a fatal message (no display reachable, no usable platform plugin) prints the one line of
// PrintNoDisplay and ends the process with exit code 1, and other messages are held back;
// when it ends they are passed on as usual.
class DisplayGuard {
 public:
  explicit DisplayGuard(const char* program);
  ~DisplayGuard();
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;
};

}  // namespace vorwiderstand
