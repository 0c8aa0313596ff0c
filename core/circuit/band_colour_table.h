#pragma once

#include <span>
#include <string_view>

#include "core/circuit/colour_bands.h"

namespace vorwiderstand {

// Every band colour once, with all that is known of it beside the numbers: its names, the
// other names a person may write for it, and the colour a drawing paints it in.
struct BandColourRow {
  BandColour colour;
  std::string_view english;    // lower case, as machine output carries it: "grey"
  std::string_view german;     // as the German texts write it (UTF-8): "grün", "weiß"
  std::string_view otherName;  // read as this colour too ("gray", "purple", "lila"), or ""
  std::string_view otherName2;
  std::string_view paint;  // the fill of the band in a drawing: "#1a9641"
};

// The table, in the order of BandColour.
std::span<const BandColourRow> BandColourTable();

// The row of `colour`.
const BandColourRow& BandColourRowOf(BandColour colour);

}  // namespace vorwiderstand
