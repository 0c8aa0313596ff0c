/*
 * Finds a band colour by comparing the folded form of a typed name with the names in each table
 * row.
 */
#include "core/circuit/band_colour_names.h"

#include <string>

#include "core/circuit/band_colour_table.h"
#include "core/circuit/folded_name.h"

namespace vorwiderstand {

std::optional<BandColour> BandColourFromName(std::string_view name) {
  const std::string folded = FoldedName(name);
  if (folded.empty()) return std::nullopt;
  for (const BandColourRow& row : BandColourTable()) {
    // Only the German name is folded here; the others are compared as stored, so the table must
    // hold them in folded form.
    if (folded == row.english || folded == FoldedName(row.german) || folded == row.otherName ||
        folded == row.otherName2) {
      return row.colour;
    }
  }
  return std::nullopt;
}

}  // namespace vorwiderstand
