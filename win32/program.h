#pragma once

#include <string>

#include "win32/windows_api.h"

// What the program does around its window: its title and the message loop.
namespace vorwiderstand::win32 {

// The program's title, made from the file name of its executable.
std::wstring ProgramTitle();

// Readies what every window of the program needs: Windows' common controls and the
// application window titled `title`.
void StartProgram(HINSTANCE instance, const std::wstring& title);

// Takes one message at a time and dispatches it until `window` is gone (closed).
void RunMessageLoop(HWND window);

}  // namespace vorwiderstand::win32
