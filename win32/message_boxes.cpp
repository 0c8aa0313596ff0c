#include "win32/message_boxes.h"

#include <stdexcept>
#include <vector>

#include "core/circuit/german_texts.h"
#include "win32/wide_text.h"

namespace vorwiderstand::win32 {
namespace {

constexpr wchar_t kApplicationClass[] = L"TApplication";

HWND& ApplicationHandle() {
  static HWND window = nullptr;
  return window;
}

struct Disabled {
  std::vector<HWND> windows;
};

BOOL CALLBACK DisableWindow(HWND window, LPARAM list) {
  if (IsWindowVisible(window) && IsWindowEnabled(window)) {
    reinterpret_cast<Disabled*>(list)->windows.push_back(window);
    EnableWindow(window, FALSE);
  }
  return TRUE;
}

// Disables every visible and enabled window of the program for its lifetime, then enables
// them again and activates the window that was active, however the box ended.
class ModalScope {
 public:
  ModalScope() : active_(GetActiveWindow()) {
    EnumThreadWindows(GetCurrentThreadId(), DisableWindow, reinterpret_cast<LPARAM>(&disabled_));
  }
  ~ModalScope() {
    for (HWND window : disabled_.windows) {
      if (IsWindow(window)) EnableWindow(window, TRUE);
    }
    if (active_ && IsWindow(active_) && IsWindowVisible(active_)) {
      SetForegroundWindow(active_);
      SetActiveWindow(active_);
    }
  }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

 private:
  HWND active_;
  Disabled disabled_;
};

}  // namespace

HWND ApplicationWindow() {
  return ApplicationHandle();
}

void CreateApplicationWindow(HINSTANCE instance, const std::wstring& title) {
  if (ApplicationHandle()) return;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, L"MAINICON");
  windowClass.lpszClassName = kApplicationClass;
  RegisterClassExW(&windowClass);
  ApplicationHandle() = CreateWindowExW(0, kApplicationClass, title.c_str(),
                                        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0,
                                        0, 0, nullptr, nullptr, instance, nullptr);
}

std::wstring ApplicationTitle() {
  return ApplicationHandle() ? WindowText(ApplicationHandle()) : std::wstring();
}

int ShowAppMessageBox(const std::wstring& text, const std::wstring& caption, UINT style) {
  const ModalScope scope;
  return MessageBoxW(ApplicationHandle(), text.c_str(), caption.c_str(), style);
}

void ShowBox(const form::Box& box) noexcept {
  try {
    // A control that holds the mouse would otherwise wait for a release the box receives.
    if (HWND capture = GetCapture()) SendMessageW(capture, WM_CANCELMODE, 0, 0);
    ShowAppMessageBox(Wide(box.text), Wide(box.caption),
                      MB_OK | (box.icon == form::Box::Icon::Stop ? MB_ICONERROR : 0));
  } catch (...) {
    // Nothing is left to show the failure with; the program goes on with the next message.
  }
}

void ReportEventError(const std::exception& error) noexcept {
  try {
    ShowBox(form::ErrorBoxFor(error, Utf8(ApplicationTitle())));
  } catch (...) {
  }
}

void ReportUnknownError() noexcept {
  try {
    ReportEventError(std::runtime_error(std::string(kUnknownFaultMessage)));
  } catch (...) {
  }
}

}  // namespace vorwiderstand::win32
