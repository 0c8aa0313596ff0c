#pragma once

#include <string>
#include <string_view>

// Text inside markup: the SVG pictures and the web page's HTML escape with this one rule.
namespace vorwiderstand::report {

// `text` made safe inside an XML or HTML element or a double-quoted attribute: its bytes through
// ToUtf8, & < > " ' as entities, and the control characters XML 1.0 cannot hold (all below
// 0x20 but tab, line feed and carriage return) left out.
//   "R < 5 & \"x\"" -> "R &lt; 5 &amp; &quot;x&quot;";  "a\x01b" -> "ab";  "5\xB0" -> "5°"
std::string XmlEscaped(std::string_view text);

}  // namespace vorwiderstand::report
