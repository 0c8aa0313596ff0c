#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/number/extended80.h"
#include "core/number/math_error.h"
#include "tests/support/outcome.h"

namespace vorwiderstand::fuzz {

// A text for the failure report, bytes outside printable ASCII as \xNN and
// long texts cut in the middle (the crash file keeps the whole input).
inline std::string Printable(std::string_view text) {
  constexpr std::size_t kShown = 200;
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.size() > 2 * kShown && i == kShown) {
      out += "...(" + std::to_string(text.size() - 2 * kShown) + " more)...";
      i = text.size() - kShown;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    }
  }
  return out;
}

// A broken rule ends the run: libFuzzer keeps the input as a crash file.
[[noreturn]] inline void Fail(const std::string& rule, const std::string& detail) {
  std::fprintf(stderr, "\nRULE BROKEN: %s\n  %s\n", rule.c_str(), detail.c_str());
  std::fflush(stderr);
  std::abort();
}

inline void Require(bool holds, const std::string& rule, const std::string& detail) {
  if (!holds) Fail(rule, detail);
}

// Anything but an EMathError that an operation throws escapes to libFuzzer,
// which reports it.
using testing_support::Capture;
using testing_support::Outcome;

}  // namespace vorwiderstand::fuzz
