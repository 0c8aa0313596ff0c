#pragma once

// The Windows window under test, driven as a person would: the window lives on a thread of
// its own with its message loop running throughout, and the test's thread gives it keys,
// typed text and mouse presses through Windows' input (SendInput and the cursor), so every
// message comes as the system delivers it. After each action the driver waits until the
// window is idle again: every input taken, or a box open and waiting for the user.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/circuit/circuit_values.h"
#include "win32/form1.h"

namespace vorwiderstand::win32::testing {

// What a box shows.
struct SeenBox {
  std::string text;  // UTF-8
  std::string caption;
  bool stopIcon = false;
  bool otherIcon = false;
  std::string buttons;  // "OK;" for one OK button
};

// What the window shows, read on its own thread.
struct Seen {
  std::array<std::wstring, 5> texts;  // by InputField
  std::wstring resistance;
  std::wstring power;
  std::string focus;  // the control with the keyboard focus, or, while a box is open, the
                      // control the window holds as focused; "(none)" for none
  int caret = 0;      // in the focused field
  std::wstring selected;
  std::optional<SeenBox> box;
  CircuitValues values;
  bool drawnAsDefault = false;  // Berechnen
  bool down = false;            // Berechnen drawn pressed
  bool active = false;          // the window is the active one
  bool enabled = true;
};

enum class Modifier { None = 0, Shift = 1, Control = 2, Alt = 4 };

class WindowDriver {
 public:
  // Opens a new window and waits until it is active.
  WindowDriver();
  // Answers any box still open, lets go of the mouse and destroys the window.
  ~WindowDriver();
  WindowDriver(const WindowDriver&) = delete;
  WindowDriver& operator=(const WindowDriver&) = delete;

  // Runs `f` on the window's thread and returns what it returns.
  template <typename F>
  auto call(F f) -> decltype(f()) {
    using R = decltype(f());
    if constexpr (std::is_void_v<R>) {
      run([&] { f(); });
    } else {
      std::optional<R> result;
      run([&] { result.emplace(f()); });
      return std::move(*result);
    }
  }

  TForm1& form() { return *form_; }

  // Keys and text go where Windows sends them: the focused control, or an open box.
  void key(WORD virtualKey, int modifiers = 0, bool extended = false);
  void type(const std::wstring& text);
  // The mouse at a point of the screen.
  void press(POINT at);
  void release(POINT at);
  void click(POINT at);
  // Another program's window takes the activation; then the user comes back to this one.
  void switchAwayAndBack();

  // Screen points of the window's parts.
  POINT centreOf(HWND control);
  POINT fieldStart(HWND edit);  // inside the field, left of any text
  POINT fieldEnd(HWND edit);    // inside the field, near its right end
  POINT background();           // the window's face, where no control is
  // The OK button of the open box.
  std::optional<POINT> boxButton();
  // Clicks the open box's OK button; false when no box is open. On a busy machine the window
  // manager may frame the box after it looked still, so a click can land where the button
  // was: while the same box stays open, the click is made again where the button is now.
  bool clickBoxOk();

  Seen seen();
  std::string nameOf(HWND control);

  // Waits until the window has taken every input and a box is open or the window is active.
  void settle();

 private:
  void run(const std::function<void()>& work);
  void send(const std::vector<INPUT>& inputs);

  TForm1* form_ = nullptr;
  bool mouseHeld_ = false;
};

}  // namespace vorwiderstand::win32::testing
