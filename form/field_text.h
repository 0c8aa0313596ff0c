#pragma once

#include <string>
#include <string_view>

// How a field's text crosses between a front end and the core. The core reads
// and writes 8-bit text, one byte a character; a front end holds Unicode. The
// rule is the same for every front end, so the same keys typed into any of them
// commit the same bytes.
namespace vorwiderstand {

// The bytes the core reads from a field's text (UTF-16): each code unit up to
// U+00FF becomes that byte (Latin-1); any other becomes '?', which fits no
// number, so the field falls back to its default as for any other stray text.
//   u"12.5" -> "12.5",  u"5\u00B0" -> "5\xB0",  u"5\u20AC" -> "5?",  u"\U0001F600" -> "??"
std::string FieldBytes(std::u16string_view text);

// The same rule for text held as UTF-8 (the web page): each code point up to
// U+00FF becomes that byte; any other becomes one '?' per UTF-16 code unit it
// takes, so a text gives the same bytes as its UTF-16 form. A byte that does
// not start valid UTF-8 (the browser never sends one) becomes one '?'.
//   "5\xC2\xB0" -> "5\xB0",  "5\xE2\x82\xAC" -> "5?",  "\xF0\x9F\x98\x80" -> "??",  "\xFF" -> "?"
std::string FieldBytesFromUtf8(std::string_view text);

// The same for the page's card, except that the capital omega and the ohm
// sign, which no byte holds, are spelt "Ohm", the unit a resistor's value may
// carry (resistor_code_reading.h), so "470 Ω" reads as on the command line.
//   "4k7\xCE\xA9" -> "4k7Ohm",  "470 \xE2\x84\xA6" -> "470 Ohm",  "5\xE2\x82\xAC" -> "5?"
std::string DesignerBytesFromUtf8(std::string_view text);

// The text a front end shows for bytes the core wrote (Latin-1, one character
// a byte). The core writes only ASCII digits, signs, '.', 'E', blanks and the
// texts the user typed, so this is exact.
//   "12.0" -> u"12.0",  "5\xB0" -> u"5\u00B0"
std::u16string FieldText(std::string_view bytes);
std::string FieldTextUtf8(std::string_view bytes);

}  // namespace vorwiderstand
