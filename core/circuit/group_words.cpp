/*
 * Builds the German wording for a group of strings by plain appending; only the counts are
 * formatted here, so rounding and decimals of resistor and current are the caller's choice.
 */
#include "core/circuit/group_words.h"

#include "core/circuit/german_texts.h"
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

std::string PerStringWords(std::string_view current) {
  std::string words = WithUnit(current, kMilliampereUnit);
  words += ' ';
  words += kPlanPerString;
  return words;
}

}  // namespace vorwiderstand
