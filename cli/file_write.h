#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorwiderstand::cli {

// Writes `bytes` to the file `name` (UTF-8 on every system), created or replaced. Returns
// nothing when every byte is written and closed, else the system's reason in German
// ("Zugriff verweigert"). Never throws.
std::optional<std::string> WriteWholeFile(const std::string& name, std::string_view bytes);

}  // namespace vorwiderstand::cli
