/*
 * Looks up a typed colour name by folding it once with FoldedName and comparing the result with a
 * table of German and English names. The comparison is exact, so the table has to hold the names
 * in folded form.
 */
#include "core/circuit/band_colour_names.h"

#include <array>
#include <string>

#include "core/circuit/folded_name.h"

namespace vorwiderstand {

namespace {

struct ColourName {
  std::string_view folded;
  BandColour colour;
};

// Keep the size equal to the number of entries: with a larger one, the spare entries would have an
// empty name and the colour Black, and a name folded to nothing would match them. Orange and gold
// are spelled alike in both languages and need one entry each.
constexpr std::array<ColourName, 27> kColourNames = {{
    {"schwarz", BandColour::Black}, {"black", BandColour::Black},    {"braun", BandColour::Brown},
    {"brown", BandColour::Brown},   {"rot", BandColour::Red},        {"red", BandColour::Red},
    {"orange", BandColour::Orange}, {"gelb", BandColour::Yellow},    {"yellow", BandColour::Yellow},
    {"gruen", BandColour::Green},   {"green", BandColour::Green},    {"blau", BandColour::Blue},
    {"blue", BandColour::Blue},     {"violett", BandColour::Violet}, {"lila", BandColour::Violet},
    {"violet", BandColour::Violet}, {"purple", BandColour::Violet},  {"grau", BandColour::Grey},
    {"grey", BandColour::Grey},     {"gray", BandColour::Grey},      {"weiss", BandColour::White},
    {"white", BandColour::White},   {"gold", BandColour::Gold},      {"silber", BandColour::Silver},
    {"silver", BandColour::Silver}, {"rosa", BandColour::Pink},      {"pink", BandColour::Pink},
}};

}  // namespace

std::optional<BandColour> BandColourFromName(std::string_view name) {
  const std::string folded = FoldedName(name);
  for (const ColourName& entry : kColourNames) {
    if (folded == entry.folded) return entry.colour;
  }
  return std::nullopt;
}

}  // namespace vorwiderstand
