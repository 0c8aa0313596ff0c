/*
 * Turns the executable's path into a title, sets up the common controls and the application
 * window, and pumps messages for as long as a given window exists.
 */
#include "win32/program.h"

#include <commctrl.h>

#include "form/application_title.h"
#include "win32/message_boxes.h"

namespace vorwiderstand::win32 {

std::wstring ProgramTitle() {
  // A long path is read whole; the title's rule itself reads only its first 255 units.
  std::wstring path(32768, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  path.resize(length);
  const std::u16string title =
      form::ApplicationTitleFromFileName(std::u16string(path.begin(), path.end()));
  return std::wstring(title.begin(), title.end());
}

void StartProgram(HINSTANCE instance, const std::wstring& title) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  CreateApplicationWindow(instance, title);
}

void RunMessageLoop(HWND window) {
  MSG message;
  // IsWindow is tested before each wait, so destroying the window ends the loop without a WM_QUIT;
  // > 0 also stops it on GetMessageW's error value, -1.
  while (IsWindow(window) && GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace vorwiderstand::win32
