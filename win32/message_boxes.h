#pragma once

#include <exception>
#include <string>

#include "form/box.h"
#include "win32/windows_api.h"

namespace vorwiderstand::win32 {

// The application window: never shown, of zero size, titled with the program's title. It
// owns every box, and its caption is where the error box reads the title from.
HWND ApplicationWindow();

// Makes the application window (once, before the main window) titled `title`.
void CreateApplicationWindow(HINSTANCE instance, const std::wstring& title);

// The program's title, read back from the application window's caption.
std::wstring ApplicationTitle();

// Shows Windows' modal message box, owned by the application window, with the text, the
// caption and the style, and returns the button that closed it. While it is open every
// other window of the program is disabled; afterwards they are enabled again and the window
// that was active is activated again, also when the box could not be shown.
int ShowAppMessageBox(const std::wstring& text, const std::wstring& caption, UINT style);

// Shows a box the session answered: the notice (no icon) or an error box (stop icon). A
// mouse capture in progress is cancelled first. Never throws.
void ShowBox(const form::Box& box) noexcept;

// Shows the error box for an error that escaped an event handler. Never throws.
void ReportEventError(const std::exception& error) noexcept;
void ReportUnknownError() noexcept;

}  // namespace vorwiderstand::win32
