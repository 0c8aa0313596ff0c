#pragma once

#include <optional>
#include <string>
#include <string_view>

// The little JSON the page's module answers with: strings, null, true and false.
namespace vorwiderstand::web {

// `utf8` as a JSON string: quotes, backslashes and control characters escaped,
// everything else kept as it is (the text must be UTF-8).
//   R"(a"b)" -> R"("a\"b")";  "\x01" -> R"("\u0001")";  "Überlauf" -> R"("Überlauf")"
std::string JsonString(std::string_view utf8);

// A JSON string, or null when there is no text.
std::string JsonStringOrNull(const std::optional<std::string>& utf8);

inline std::string JsonNumber(long long value) {
  return std::to_string(value);
}

inline std::string JsonBool(bool value) {
  return value ? "true" : "false";
}

}  // namespace vorwiderstand::web
