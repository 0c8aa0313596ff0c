#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace vorwiderstand::cli {

// A text of the output, or null where there is none: "R_V":" 52.5" or "R_V":null.
inline nlohmann::ordered_json TextOrNull(const std::optional<std::string>& text) {
  return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

}  // namespace vorwiderstand::cli
