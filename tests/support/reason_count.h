#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace vorwiderstand {

// How many reasons a German reason text joins: "; " stands between two.
//   none -> 0;  "a" -> 1;  "a; b" -> 2
inline std::size_t ReasonsIn(const std::optional<std::string>& text) {
  if (!text) return 0;
  std::size_t count = 1;
  for (std::size_t at = text->find("; "); at != std::string::npos; at = text->find("; ", at + 2)) {
    ++count;
  }
  return count;
}

}  // namespace vorwiderstand
