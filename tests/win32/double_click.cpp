// Starts a program as Explorer does on a double-click: no arguments, a console of its own that
// nothing else shares. Once the program has had time to show something, reads what its console
// shows (as console_readback does), presses a key in it and waits for the program to end.
//   double_click.exe OUTPUT.txt PROGRAM.exe
// Writes the console's text as UTF-8 lines to OUTPUT.txt and exits with the program's exit
// code; 90 when it could not start the program or read its console, 91 when the program ended
// before the key was pressed (it did not wait), 92 when it did not end after the key.
#include <string>
#include <vector>

#include "win32/wide_text.h"
#include "win32/windows_api.h"

namespace {

int Fail(int code, const char* what) {
  const std::string text = std::string("double_click: ") + what + "\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written,
            nullptr);
  return code;
}

std::string ScreenText() {
  const HANDLE screen =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (screen == INVALID_HANDLE_VALUE) return {};
  CONSOLE_SCREEN_BUFFER_INFO info{};
  std::string shown;
  if (GetConsoleScreenBufferInfo(screen, &info)) {
    std::vector<wchar_t> row(static_cast<std::size_t>(info.dwSize.X));
    for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
      DWORD read = 0;
      if (!ReadConsoleOutputCharacterW(screen, row.data(), static_cast<DWORD>(row.size()),
                                       COORD{0, y}, &read)) {
        break;
      }
      std::wstring line(row.data(), read);
      line.erase(line.find_last_not_of(L' ') + 1);
      shown += vorwiderstand::win32::Utf8(line) + "\n";
    }
  }
  CloseHandle(screen);
  return shown;
}

bool PressKey() {
  const HANDLE input =
      CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (input == INVALID_HANDLE_VALUE) return false;
  INPUT_RECORD keys[2] = {};
  for (int i = 0; i < 2; ++i) {
    keys[i].EventType = KEY_EVENT;
    keys[i].Event.KeyEvent.bKeyDown = i == 0;
    keys[i].Event.KeyEvent.wRepeatCount = 1;
    keys[i].Event.KeyEvent.wVirtualKeyCode = VK_SPACE;
    keys[i].Event.KeyEvent.uChar.UnicodeChar = L' ';
  }
  DWORD written = 0;
  const bool pressed = WriteConsoleInputW(input, keys, 2, &written) && written == 2;
  CloseHandle(input);
  return pressed;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return Fail(90, "usage: OUTPUT PROGRAM");
  FreeConsole();
  std::wstring commandLine = L"\"" + std::wstring(argv[2]) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(argv[2], commandLine.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE,
                      nullptr, nullptr, &startup, &process)) {
    return Fail(90, "CreateProcessW failed");
  }
  // Time to start and to look at its console before anything else joins it.
  if (WaitForSingleObject(process.hProcess, 3000) == WAIT_OBJECT_0) {
    return Fail(91, "the program ended at once, without waiting for a key");
  }
  std::string shown;
  for (int attempt = 0; attempt < 40 && shown.find("Taste") == std::string::npos; ++attempt) {
    if (attempt > 0) Sleep(250);
    if (!AttachConsole(process.dwProcessId)) continue;
    shown = ScreenText();
    if (shown.find("Taste") != std::string::npos && !PressKey()) shown.clear();
    FreeConsole();
  }
  const HANDLE file = CreateFileW(argv[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return Fail(90, "creating the output file failed");
  DWORD written = 0;
  WriteFile(file, shown.data(), static_cast<DWORD>(shown.size()), &written, nullptr);
  CloseHandle(file);
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
    return Fail(92, "the program did not end after a key");
  }
  DWORD status = 90;
  GetExitCodeProcess(process.hProcess, &status);
  return static_cast<int>(status);
}
