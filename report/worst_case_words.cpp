/*
 * Strings the phrase together from left to right, leaving the units to RangeWords and WithUnit and
 * adding no full stop or line break of its own.
 */
#include "report/worst_case_words.h"

#include "core/circuit/german_texts.h"
#include "core/circuit/range_words.h"
#include "core/circuit/units.h"

namespace vorwiderstand::report {

std::string WorstCaseWords(const WorstCaseTexts& worst) {
  std::string words{kPlanWorstCase};
  words += ' ';
  words += RangeWords(worst.currentMin, worst.currentMax, kMilliampereUnit);
  words += ", ";
  words += kPlanAtMost;
  words += ' ';
  words += WithUnit(worst.powerMax, kWattUnit);
  return words;
}

}  // namespace vorwiderstand::report
