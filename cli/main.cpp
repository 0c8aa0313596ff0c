#include <iostream>

#include "cli/app.h"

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

// Shows the UTF-8 output correctly in a console window while the program
// runs, and gives the console its own code page back afterwards. Output to a
// pipe or a file is not affected.
class Utf8Console {
 public:
  Utf8Console() : previous_(GetConsoleOutputCP()) {
    if (previous_ != 0) SetConsoleOutputCP(CP_UTF8);
  }
  ~Utf8Console() {
    std::cout.flush();
    std::cerr.flush();
    if (previous_ != 0) SetConsoleOutputCP(previous_);
  }
  Utf8Console(const Utf8Console&) = delete;
  Utf8Console& operator=(const Utf8Console&) = delete;

 private:
  UINT previous_;
};

}  // namespace

// The arguments are taken as the UTF-16 text Windows keeps them in and passed
// on as UTF-8, the bytes a Linux shell in a UTF-8 locale passes, so a text
// gives the same bytes and the same output on both systems. The narrow
// arguments of main() would be in the ANSI code page instead, which loses
// characters outside it or replaces them by look-alikes (a full-width "１"
// becomes the digit "1").
int wmain(int argc, wchar_t** wideArgv) {
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) arguments.push_back(Utf8FromWide(wideArgv[i]));
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  argv.push_back(nullptr);

  // "\n" goes out as it is, not as "\r\n": the same bytes as on Linux.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  const Utf8Console console;
  return vorwiderstand::cli::RunCommandLine(argc, argv.data(), std::cout, std::cerr);
}

#endif
