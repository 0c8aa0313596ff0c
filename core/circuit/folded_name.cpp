#include "core/circuit/folded_name.h"

#include <array>

namespace vorwiderstand {

namespace {

// The German letters in UTF-8, both cases, and how an ASCII keyboard spells them.
struct Spelling {
  std::string_view utf8;
  std::string_view ascii;
};

constexpr std::array<Spelling, 8> kSpellings = {{
    {"\xC3\xA4", "ae"},      // ä
    {"\xC3\x84", "ae"},      // Ä
    {"\xC3\xB6", "oe"},      // ö
    {"\xC3\x96", "oe"},      // Ö
    {"\xC3\xBC", "ue"},      // ü
    {"\xC3\x9C", "ue"},      // Ü
    {"\xC3\x9F", "ss"},      // ß
    {"\xE1\xBA\x9E", "ss"},  // ẞ
}};

}  // namespace

std::string FoldedName(std::string_view name) {
  std::string folded;
  while (!name.empty()) {
    bool spelt = false;
    for (const Spelling& spelling : kSpellings) {
      if (name.starts_with(spelling.utf8)) {
        folded += spelling.ascii;
        name.remove_prefix(spelling.utf8.size());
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
