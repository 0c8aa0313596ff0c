#pragma once

#include <cstddef>
#include <string>

#include "core/circuit/arrangement_plan.h"
#include "core/circuit/led_preset.h"

// The preset and the plan as lines for a person, "caption: text" (AppendReportLine).
namespace vorwiderstand::report {

// The preset's line:
//   LED-Typ:             weiss, typisch 3.2 V, 2.8 bis 3.6 V; Richtwerte für ...
std::string RenderLedText(const LedPreset& preset, std::size_t captionWidth);

// The plan: a heading, why each string has its own resistor, a table of the
// arrangements with the recommended one marked "*", under each its groups'
// GroupLine indented to the table's second column, and the reason when there
// is one:
//   Anordnung:            10 LED, Normreihe E24, mindestens 1.0 V am Vorwiderstand
//   Vorwiderstände:       je Strang ein eigener; an einem gemeinsamen nähme ...
//     Nr  LED je Strang  Stränge  Stromaufnahme  LEDs     Widerstände  Wirkungsgrad
//   * 1   4              3        59.61 mA       0.397 W  0.140 W      74.0 %
//         1 × (4 LED + 51 Ohm) grün-braun-schwarz-gold, exakt 50.00 Ohm: 19.61 mA je
//         Strang, 0.020 W, Belastbarkeit 0.125 W     (one line)
//   ...
//   * empfohlen
std::string RenderPlanText(const ArrangementPlan& plan, std::size_t captionWidth);

}  // namespace vorwiderstand::report
