/*
 * Joins the fixed word for an exact value, a blank and the ohms figure with its unit.
 */
#include "core/circuit/exact_value_words.h"

#include "core/circuit/german_texts.h"
#include "core/circuit/units.h"

namespace vorwiderstand {

std::string ExactValueWords(std::string_view ohms) {
  std::string words{kPlanExact};
  words += ' ';
  words += WithUnit(ohms, kOhmUnit);
  return words;
}

}  // namespace vorwiderstand
