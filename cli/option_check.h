#pragma once

#include <CLI/CLI.hpp>
#include <optional>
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

// An option that keeps its text as given into `text`, checked by `check`; `valueName` names
// the value in --help ("--margin FAKTOR").
inline CLI::Option* AddTextOption(CLI::App& app, std::string_view name,
                                  std::optional<std::string>& text, const std::string& help,
                                  CLI::Validator check, const char* valueName) {
  return app
      .add_option_function<std::string>(
          std::string{name}, [&text](const std::string& given) { text = given; }, help)
      ->check(std::move(check))
      ->option_text(valueName);
}

}  // namespace vorwiderstand::cli
