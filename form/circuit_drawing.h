#pragma once

#include "form/designer_session.h"
#include "form/drawing.h"

namespace vorwiderstand::form {

// The width of the circuit diagram in user units, as wide as it is drawn; its height grows with
// what it shows, but never with the number of LEDs (see CircuitDrawing). A front end asks for
// the width it has, and shows the diagram one user unit a CSS pixel (never smaller), so its
// labels of kLabelSize units are never smaller than the page's own smallest text: narrower
// than kCircuitDrawingWidth the diagram takes a narrow form for phones, down to
// kNarrowestCircuitDrawingWidth (the box of a 320 px wide screen).
inline constexpr double kCircuitDrawingWidth = 480;
inline constexpr double kNarrowestCircuitDrawingWidth = 272;

// A string holds at most this many LEDs drawn one by one; a longer one shows its first two
// and its last LED with the count of those left out between them.
inline constexpr int kLedsDrawnInFull = 5;
// A group of at most this many equal strings is drawn string by string; a larger one once,
// with "× k" beside it.
inline constexpr int kStringsDrawnInFull = 3;

// The circuit diagram the designer answers with, in IEC 60617 symbols (the cell for the supply,
// the rectangle for a resistor, the triangle with a bar and two arrows for an LED) and German
// words, from top to bottom:
//   - The calculation, when one completed with at least one string of at least one LED and a
//     resistor above 0 ohms: the supply with its voltage and the current of the resistor drawn
//     (the report's supply current of the standard value when one is drawn), the one resistor
//     with its exact value (and, when a series was chosen, the standard value above it with
//     its colour bands drawn and named),
//     and D_P strings of D_R LEDs behind it. With D_P > 1 the planner's reason for one
//     resistor per string is written below. Otherwise the reason nothing is recommended.
//   - The planner's recommended arrangement, when a plan was asked for: every string with its
//     own resistor (standard value, bands, exact value, the string's current), the groups in
//     the plan's order, and the supply current. Without a recommendation the plan's reason.
// Groups named for the layout's rules, each id starting "circuit-" so that the diagram can sit
// in a page: "circuit-supply", "circuit-calc-resistor", "circuit-calc-string-<i>",
// "circuit-plan-resistor-<i>", "circuit-plan-string-<i>" (i from 1, in drawing order),
// "circuit-elided-<string>" for a gap of left-out LEDs and "circuit-times-<string>" for the
// "× k" of a folded group.
// `width`: the room the diagram is shown in; from kCircuitDrawingWidth on the diagram is that
// wide, below it takes its narrow form as wide as `width` (at least
// kNarrowestCircuitDrawingWidth): the supply at the left edge with its voltage inside the
// circuit, shorter strings, and "× k parallel" below a folded row's right end.
Drawing CircuitDrawing(const DesignerAnswer& answer, double width = kCircuitDrawingWidth);

}  // namespace vorwiderstand::form
