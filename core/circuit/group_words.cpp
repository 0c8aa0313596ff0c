#include "core/circuit/group_words.h"

#include "core/circuit/units.h"

namespace vorwiderstand {

std::string GroupWords(const StringGroup& strings, std::string_view resistor) {
  std::string words = std::to_string(strings.count);
  words += ' ';
  words += kTimesSign;
  words += " (";
  words += std::to_string(strings.length);
  words += " LED + ";
  words += resistor;
  words += ')';
  return words;
}

}  // namespace vorwiderstand
