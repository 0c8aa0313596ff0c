#pragma once

#include <regex>
#include <string>

namespace vorwiderstand::web {

// The opening tag of the element with id `id` in `html`, or "" when there is none.
//   ("<p><input class=\"edit\" id=\"VOLT\"></p>", "VOLT") -> "<input class=\"edit\" id=\"VOLT\">"
inline std::string TagWithId(const std::string& html, const std::string& id) {
  std::smatch match;
  const std::regex tag("<[a-z]+ [^>]*\\bid=\"" + id + "\"[^>]*>");
  return std::regex_search(html, match, tag) ? match.str() : std::string{};
}

}  // namespace vorwiderstand::web
