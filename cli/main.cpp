#include <iostream>

#include "cli/app.h"
#include "cli/console_output.h"
#include "cli/started_alone.h"

#ifndef _WIN32

int main(int argc, char** argv) {
  return vorwiderstand::cli::RunCommandLine(argc, argv, std::cout, std::cerr);
}

#else

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::string Utf8FromWide(const wchar_t* text) {
  const int length = static_cast<int>(std::wcslen(text));
  if (length == 0) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

}  // namespace

// The arguments are taken as the UTF-16 text Windows keeps them in and passed
// on as UTF-8, the bytes a Linux shell in a UTF-8 locale passes, so a text
// gives the same bytes and the same output on both systems. The narrow
// arguments of main() would be in the ANSI code page instead, which loses
// characters outside it or replaces them by look-alikes (a full-width "１"
// becomes the digit "1").
int wmain(int argc, wchar_t** wideArgv) {
  if (vorwiderstand::cli::ExplainedWhenStartedAlone(argc)) return 0;
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) arguments.push_back(Utf8FromWide(wideArgv[i]));
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  argv.push_back(nullptr);

  // To a file or a pipe "\n" goes out as it is, not as "\r\n": the same bytes as on Linux.
  // To a console the text goes as UTF-16, whole characters, whatever its code page.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  using vorwiderstand::cli::ConsoleOutput;
  const HANDLE outHandle = GetStdHandle(STD_OUTPUT_HANDLE);
  const HANDLE errHandle = GetStdHandle(STD_ERROR_HANDLE);
  std::optional<ConsoleOutput> outConsole;
  std::optional<ConsoleOutput> errConsole;
  if (ConsoleOutput::IsConsole(outHandle)) outConsole.emplace(outHandle);
  if (ConsoleOutput::IsConsole(errHandle)) errConsole.emplace(errHandle);
  std::ostream out(outConsole ? static_cast<std::streambuf*>(&*outConsole) : std::cout.rdbuf());
  std::ostream err(errConsole ? static_cast<std::streambuf*>(&*errConsole) : std::cerr.rdbuf());
  const int status = vorwiderstand::cli::RunCommandLine(argc, argv.data(), out, err);
  out.flush();
  err.flush();
  return status;
}

#endif
