// Runs a program in a console of its own and writes what that console shows, read back from
// its screen buffer (ReadConsoleOutputCharacterW), as UTF-8 lines without trailing blanks:
// what a user sees in a console window, not what goes through a pipe.
//   console_readback.exe OUTPUT.txt HOLD_SECONDS PROGRAM.exe [ARGUMENTS...]
// HOLD_SECONDS keeps the console open after the program ended (for a screenshot). Exits with
// the program's exit code, or 90 when it could not run it or read the console.
#include <cwchar>
#include <string>
#include <vector>

#include "win32/wide_text.h"
#include "win32/windows_api.h"

namespace {

std::wstring Quoted(const wchar_t* argument) {
  return L"\"" + std::wstring(argument) + L"\"";
}

int Fail(const char* what) {
  const std::string text = std::string("console_readback: ") + what + " failed\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written,
            nullptr);
  return 90;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 4) return Fail("usage: OUTPUT HOLD_SECONDS PROGRAM [ARGUMENTS...]; reading it");
  const HANDLE log = GetStdHandle(STD_ERROR_HANDLE);
  // A new console, not the one (or none) this program was started with.
  FreeConsole();
  if (!AllocConsole()) return Fail("AllocConsole");
  SetStdHandle(STD_ERROR_HANDLE, log);
  const HANDLE screen =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (screen == INVALID_HANDLE_VALUE) return Fail("opening CONOUT$");
  // Columns enough that no line of a report wraps, rows enough for all of it.
  SetConsoleScreenBufferSize(screen, COORD{160, 200});
  // The program writes to this console through the standard handles it inherits.
  SetStdHandle(STD_OUTPUT_HANDLE, screen);

  std::wstring commandLine = Quoted(argv[3]);
  for (int i = 4; i < argc; ++i) commandLine += L" " + Quoted(argv[i]);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return Fail("CreateProcessW");
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 90;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);

  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(screen, &info)) return Fail("GetConsoleScreenBufferInfo");
  std::string shown;
  std::vector<wchar_t> row(static_cast<std::size_t>(info.dwSize.X));
  for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
    DWORD read = 0;
    if (!ReadConsoleOutputCharacterW(screen, row.data(), static_cast<DWORD>(row.size()),
                                     COORD{0, y}, &read)) {
      return Fail("ReadConsoleOutputCharacterW");
    }
    std::wstring line(row.data(), read);
    line.erase(line.find_last_not_of(L' ') + 1);
    shown += vorwiderstand::win32::Utf8(line) + "\n";
  }
  const HANDLE file = CreateFileW(argv[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return Fail("creating the output file");
  DWORD written = 0;
  WriteFile(file, shown.data(), static_cast<DWORD>(shown.size()), &written, nullptr);
  CloseHandle(file);
  Sleep(static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)) * 1000);
  return static_cast<int>(status);
}
