/*
 * Holds the constant table of band colours with their names and paint, and hands it out whole or
 * by colour; a compile-time check of the row order backs the lookup by index.
 */
#include "core/circuit/band_colour_table.h"

#include <array>

namespace vorwiderstand {
namespace {

using C = BandColour;

constexpr std::array<BandColourRow, kBandColours.size()> kRows = {{
    {C::Black, "black", "schwarz", "", "", "#000000"},
    {C::Brown, "brown", "braun", "", "", "#8b4513"},
    {C::Red, "red", "rot", "", "", "#d7191c"},
    {C::Orange, "orange", "orange", "", "", "#ff8c00"},
    {C::Yellow, "yellow", "gelb", "", "", "#ffd700"},
    {C::Green, "green", "grün", "", "", "#1a9641"},
    {C::Blue, "blue", "blau", "", "", "#1f5fbf"},
    {C::Violet, "violet", "violett", "purple", "lila", "#8a2be2"},
    {C::Grey, "grey", "grau", "gray", "", "#808080"},
    {C::White, "white", "weiß", "", "", "#ffffff"},
    {C::Gold, "gold", "gold", "", "", "#c5a028"},
    {C::Silver, "silver", "silber", "", "", "#c0c0c0"},
    {C::Pink, "pink", "rosa", "", "", "#ff9fb5"},
}};

// The array size alone does not reveal swapped or missing rows, so each row is compared with
// kBandColours when compiling.
constexpr bool InOrder() {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (kRows[i].colour != kBandColours[i]) return false;
  }
  return true;
}
static_assert(InOrder(), "one row per colour, in the order of BandColour");

}  // namespace

std::span<const BandColourRow> BandColourTable() {
  return kRows;
}

const BandColourRow& BandColourRowOf(BandColour colour) {
  // Uses the enum value as index without a range check, so `colour` must be one of the named
  // colours. The table is static, so the reference stays valid.
  return kRows[static_cast<std::size_t>(colour)];
}

}  // namespace vorwiderstand
