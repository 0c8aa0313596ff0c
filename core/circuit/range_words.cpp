/*
 * Joins two finished figures around kRangeTo with single spaces and leaves attaching the unit to
 * WithUnit.
 */
#include "core/circuit/range_words.h"

#include "core/circuit/german_texts.h"
#include "core/circuit/units.h"

namespace vorwiderstand {

std::string RangeWords(std::string_view low, std::string_view high, std::string_view unit) {
  std::string words{low};
  words += ' ';
  words += kRangeTo;
  words += ' ';
  words += WithUnit(high, unit);
  return words;
}

}  // namespace vorwiderstand
