#include "core/circuit/folded_name.h"

#include <array>

namespace vorwiderstand {

namespace {

// The German letters in UTF-8, then in Latin-1, both cases, and how an ASCII
// keyboard spells them. UTF-8 comes first, so its letters are never taken for
// Latin-1 bytes; a UTF-8 lead byte that is also a Latin-1 letter here (0xDF)
// starts only characters that no name holds.
struct Spelling {
  std::string_view bytes;
  std::string_view ascii;
};

constexpr std::array<Spelling, 15> kSpellings = {{
    {"\xC3\xA4", "ae"},      // ä
    {"\xC3\x84", "ae"},      // Ä
    {"\xC3\xB6", "oe"},      // ö
    {"\xC3\x96", "oe"},      // Ö
    {"\xC3\xBC", "ue"},      // ü
    {"\xC3\x9C", "ue"},      // Ü
    {"\xC3\x9F", "ss"},      // ß
    {"\xE1\xBA\x9E", "ss"},  // ẞ
    {"\xE4", "ae"},          // ä in Latin-1, as the window and the page pass it
    {"\xC4", "ae"},          // Ä
    {"\xF6", "oe"},          // ö
    {"\xD6", "oe"},          // Ö
    {"\xFC", "ue"},          // ü
    {"\xDC", "ue"},          // Ü
    {"\xDF", "ss"},          // ß
}};

}  // namespace

std::string FoldedName(std::string_view name) {
  std::string folded;
  while (!name.empty()) {
    bool spelt = false;
    for (const Spelling& spelling : kSpellings) {
      if (name.starts_with(spelling.bytes)) {
        folded += spelling.ascii;
        name.remove_prefix(spelling.bytes.size());
        spelt = true;
        break;
      }
    }
    if (spelt) continue;
    const char c = name.front();
    folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    name.remove_prefix(1);
  }
  return folded;
}

}  // namespace vorwiderstand
