#pragma once

#include <string>
#include <string_view>

namespace vorwiderstand {

// A name as the lists of names compare it: ASCII letters in lower case and the
// German letters spelt out as a keyboard without them writes them (ü and Ü as
// "ue", ß and ẞ as "ss", ä/Ä as "ae", ö/Ö as "oe"); every other byte stays. The
// name is UTF-8 (the command line) or Latin-1 (the bytes a window or the page
// passes, form/field_text.h), so "grün", "gr\xFCn", "GRÜN" and "Gruen" all fold
// to "gruen".
//   "Weiß" -> "weiss";  "GELBGRÜN" -> "gelbgruen";  "4K7" -> "4k7"
std::string FoldedName(std::string_view name);

}  // namespace vorwiderstand
