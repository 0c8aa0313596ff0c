/*
 * Converts the text to UTF-8 first, then copies it byte by byte, replacing markup characters and
 * dropping control bytes.
 */
#include "report/markup_text.h"

#include "report/utf8_text.h"

namespace vorwiderstand::report {

std::string XmlEscaped(std::string_view text) {
  const std::string utf8 = ToUtf8(text);
  std::string out;
  out.reserve(utf8.size());
  for (const char c : utf8) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        // Without the cast, where char is signed, the bytes of "ü" would be negative and be
        // dropped as control characters.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') {
          out += c;
        }
    }
  }
  return out;
}

}  // namespace vorwiderstand::report
