#pragma once

#include <optional>
#include <string_view>

#include "core/circuit/colour_bands.h"

namespace vorwiderstand {

// The colour a person names when reading a band off a part: the German or the
// English name in any case, the German letters written either way (FoldedName),
// and the other common name of three colours (gray, purple, lila).
//   German:  schwarz braun rot orange gelb grün/gruen blau violett/lila grau
//            weiß/weiss gold silber rosa
//   English: black brown red orange yellow green blue violet/purple grey/gray
//            white gold silver pink
//   "GRÜN" -> Green;  "Weiss" -> White;  "gray" -> Grey;  "türkis" -> empty
// Empty for any other text, a name with blanks around it included. Never raises.
std::optional<BandColour> BandColourFromName(std::string_view name);

}  // namespace vorwiderstand
