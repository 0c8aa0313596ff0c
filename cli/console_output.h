#pragma once

#ifdef _WIN32

#include <windows.h>

#include <streambuf>
#include <string>

namespace vorwiderstand::cli {

// Output to a Windows console as whole UTF-16 text (WriteConsoleW). The report is UTF-8; the C
// runtime would hand it to the console byte by byte in the console's code page, which breaks
// every umlaut into two wrong characters and shifts the columns after it. A character cut
// between two flushes waits for its last bytes; bytes that are no UTF-8 show as U+FFFD.
class ConsoleOutput : public std::streambuf {
 public:
  explicit ConsoleOutput(HANDLE console) : console_(console) {}
  ~ConsoleOutput() override;
  ConsoleOutput(const ConsoleOutput&) = delete;
  ConsoleOutput& operator=(const ConsoleOutput&) = delete;

  // Whether the handle is a console (not a file, not a pipe): only then is text written
  // through this class; otherwise the bytes go out unchanged.
  static bool IsConsole(HANDLE handle);

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  // Writes the pending text up to its last whole character, or all of it when `all`.
  bool Write(bool all);

  HANDLE console_;
  std::string pending_;
};

}  // namespace vorwiderstand::cli

#endif
