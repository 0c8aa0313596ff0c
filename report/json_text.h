#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// The one rule for JSON that the command line and the page write: objects keep
// their keys in the order they were added, every text is UTF-8, and the
// escapes are nlohmann's.
namespace vorwiderstand::report {

using Json = nlohmann::ordered_json;

// A text of the output as a JSON string, its bytes through ToUtf8 first, so
// what the core or a person wrote always makes valid JSON.
//   "0.140" -> "0.140";  "5\xB0" -> "5°"
Json TextJson(std::string_view text);

// TextJson of the text, or null where there is none: "R_V":" 52.5" or "R_V":null.
Json TextOrNull(const std::optional<std::string>& text);

// `json` on one line, no blanks. Quotes and backslashes are escaped (\" \\),
// the control characters as \b \f \n \r \t or else \u00XX (lower-case hex),
// everything else is kept as it is (DEL, "ü", "×"). A text that is not UTF-8 is refused with
// the library's type_error 316, as its dump() refuses it.
//   {"a":"x\ty"} -> R"({"a":"x\ty"})";  {"a":"\x01"} -> R"({"a":"\u0001"})"
std::string JsonText(const Json& json);

}  // namespace vorwiderstand::report
