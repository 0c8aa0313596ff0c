/*
 * Shows a usage hint and holds the window open when the program has a console to itself; outside
 * Windows the file compiles to nothing.
 */
#include "cli/started_alone.h"

#ifdef _WIN32

#include <windows.h>

#include <string_view>

namespace vorwiderstand::cli {
namespace {

// Lines short enough for a console of 80 columns.
constexpr std::wstring_view kExplanation =
    L"vorwiderstand-cli ist ein Programm f\u00fcr die Konsole. Rufen Sie es in der\r\n"
    L"Eingabeaufforderung oder in PowerShell mit seinen Optionen auf, zum Beispiel:\r\n"
    L"\r\n"
    L"  vorwiderstand-cli --supply 12 --forward-voltage 3.3\r\n"
    L"\r\n"
    L"\"vorwiderstand-cli --help\" zeigt alle Optionen. Zum Rechnen im Fenster dient\r\n"
    L"Vorwiderstand.exe.\r\n"
    L"\r\n"
    L"Eine beliebige Taste schlie\u00dft dieses Fenster.\r\n";

// GetConsoleMode fails for a file or pipe, so redirected output or input answers false.
bool AloneInConsole(HANDLE output, HANDLE input) {
  DWORD mode = 0;
  if (!GetConsoleMode(output, &mode) || !GetConsoleMode(input, &mode)) return false;
  // Room for two: a count of one means no shell (and no other program) shares the console.
  DWORD processes[2] = {};
  // With more processes than slots the call returns the number needed, so larger counts never look
  // like one; a failure returns 0.
  return GetConsoleProcessList(processes, 2) == 1;
}

void WaitForKey(HANDLE input) {
  // Drops keys pressed earlier, which would otherwise end the wait at once.
  FlushConsoleInputBuffer(input);
  for (;;) {
    INPUT_RECORD record{};
    DWORD read = 0;
    // A failed read ends the wait instead of looping forever.
    if (!ReadConsoleInputW(input, &record, 1, &read) || read == 0) return;
    if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) return;
  }
}

}  // namespace

bool ExplainedWhenStartedAlone(int argc) {
  // A count of one is the program name alone.
  if (argc > 1) return false;
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (!AloneInConsole(output, input)) return false;
  DWORD written = 0;
  WriteConsoleW(output, kExplanation.data(), static_cast<DWORD>(kExplanation.size()), &written,
                nullptr);
  WaitForKey(input);
  return true;
}

}  // namespace vorwiderstand::cli

#endif
