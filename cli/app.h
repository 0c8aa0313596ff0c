#pragma once

#include <ostream>
#include <string_view>

namespace vorwiderstand::cli {

// The name the program gives itself in --help, --version and every stderr line.
inline constexpr std::string_view kProgram = "vorwiderstand-cli";

// Exit codes of vorwiderstand-cli.
inline constexpr int kExitComputed = 0;    // results printed, with or without the notice
inline constexpr int kExitMathError = 1;   // a commit or the calculation raised
inline constexpr int kExitUsageError = 2;  // unknown option, missing value, stray argument
inline constexpr int kExitWriteError = 3;  // a picture's file could not be written

// The whole program behind main(): reads the options, runs the five fields,
// writes the report to `out` and diagnostics to `err`, and returns the exit
// code. --help and --version print to `out` and return 0.
int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace vorwiderstand::cli
