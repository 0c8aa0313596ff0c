#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>

#include "cli/option_text.h"

namespace vorwiderstand::cli {

// A CLI11 check made of a reader: CLI11 calls it with the text and takes a
// non-empty answer as the problem, reported as "--option: problem".
template <typename T>
CLI::Validator Check(OptionReading<T> (*read)(std::string_view)) {
  return CLI::Validator([read](std::string& text) { return read(text).problem; }, "");
}

}  // namespace vorwiderstand::cli
