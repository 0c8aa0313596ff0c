/*
 * Builds JSON strings byte by byte, escaping only what would break the quoting.
 */
#include "web/json_text.h"

namespace vorwiderstand::web {

std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  for (const char c : utf8) {
    // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
    // character.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

std::string JsonStringOrNull(const std::optional<std::string>& utf8) {
  return utf8 ? JsonString(*utf8) : "null";
}

}  // namespace vorwiderstand::web
