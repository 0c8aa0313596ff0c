/*
 * Builds one German sentence for a planned group by appending clauses in a fixed order: wiring,
 * colour bands, value codes, exact resistance, electrical figures, worst case. Clauses that depend
 * on a standard resistor are left out when the group has none, but the exact resistance is always
 * given.
 */
#include "report/group_line.h"

#include "core/circuit/exact_value_words.h"
#include "core/circuit/german_texts.h"
#include "core/circuit/group_words.h"
#include "core/circuit/units.h"
#include "report/value_codes.h"
#include "report/worst_case_words.h"

namespace vorwiderstand::report {

std::string GroupLine(const PlannedGroup& group, StandardSeries series) {
  const std::optional<StandardChoice>& resistor = group.resistor;
  std::string line = GroupWords(
      group.strings, resistor ? WithUnit(resistor->ohms, kOhmUnit) : std::string{kNothingText});
  // Piece by piece: GCC 12 takes "literal" + a temporary string for overlapping copies (its
  // bug 105651) and warns in Release.
  if (resistor && !resistor->bands.empty()) {
    line += ' ';
    line += ColourBandsText(resistor->bands);
  }
  if (resistor) {
    line += " (";
    line += ValueCodesText(resistor->value, series);
    line += ')';
  }
  line += ", ";
  line += ExactValueWords(group.exact);
  // A missing resistor drops this whole clause, whereas a missing rating only puts kNothingText in
  // the rating's place.
  if (resistor) {
    line += ": " + PerStringWords(resistor->current) + ", " + WithUnit(resistor->power, kWattUnit) +
            ", " + std::string{kRatingCaption} + " " +
            (group.rating ? WithUnit(*group.rating, kWattUnit) : std::string{kNothingText});
  }
  if (group.worstCase) {
    line += "; ";
    line += WorstCaseWords(*group.worstCase);
  }
  return line;
}

}  // namespace vorwiderstand::report
