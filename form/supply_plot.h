#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/circuit/supply_sweep.h"
#include "form/drawing.h"

// The current against the supply as a picture and as a table, drawn once for
// every front end from the core's sweep.
namespace vorwiderstand::form {

// The plot: two panels over the same supply axis. Above, the current per LED:
// the nominal curve (solid), the worst case's band (filled light grey between
// dashed edges) when a worst case is asked for, the target current I_F
// (dotted), the nominal supply (thin vertical line) and the given supply
// range (shaded). The worst case's two figures are marked where the band
// meets them: its lowest current at the range's lower end and its highest at
// the upper end, labelled with the texts the recommendation shows. Below, the
// resistor's power: nominal (solid), highest (dashed) and the recommended
// rating (dotted). Every line differs by its dash and width, so the plot reads
// without colour; figures are written with '.' as the rest of the answer.
// Groups with the ids "plot-current", "plot-power", "plot-legend" hold the parts, so inline in
// the page they meet neither the circuit's ids nor the page's own.
//
// `width`: the room the plot is shown in, one user unit a CSS pixel, from
// kNarrowestSupplyPlotWidth (a 320 px phone's) to kSupplyPlotWidth; the
// panels take what the words beside them leave.
inline constexpr double kSupplyPlotWidth = 312;
inline constexpr double kNarrowestSupplyPlotWidth = 260;
Drawing SupplyPlot(const SupplySweep& sweep, double width = kSupplyPlotWidth);

// The plot's figures for those who cannot see it: a row for every named
// point of the sweep (SweepPoint::named), in the columns kPlotTableColumns:
// supply (PlainText), current nominal, lowest and highest (CurrentText),
// power nominal and highest (PowerText).
//   12 V: {"12", "18.00", "14.29", "21.05", "0.049", "0.063"}
struct PlotTable {
  std::vector<std::array<std::string, 6>> rows;
};
PlotTable PlotTableOf(const SupplySweep& sweep);

// 10^k for the steps of the axes, k from -45 to 45 (the sweep's steps and the value axes' lie
// within): the double nearest to it, which std::pow(10.0, k) gives too. A table, because pow
// and its tables would cost the page's module more than these 91 numbers.
double PowerOfTen(std::int32_t k);

}  // namespace vorwiderstand::form
