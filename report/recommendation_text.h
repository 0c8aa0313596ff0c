#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/circuit/power_balance.h"
#include "core/circuit/recommendation.h"

// The recommendation as lines for a person, "caption: text" (AppendReportLine).
namespace vorwiderstand::report {

// A standard value of `series` in one line, "keine Angabe" without one; the
// bands only where the series has them, then its codes (ValueCodesText):
//   "390 Ohm (orange-weiß-braun-silber; 390R, SMD 391), 18.97 mA je LED, 0.140 W"
std::string StandardChoiceText(const std::optional<StandardChoice>& choice, StandardSeries series);

// The LEDs' model in one line: "feste Flussspannung"; "Kennlinie der LED" alone where
// nothing could be recommended; or on the curve
// "Kennlinie der LED (SPICE: IS=6.68771e-13 N=3 RS=9 EG=2.30941 XTI=3 TNOM=25),
// Umgebung 25 bis 25 °C" (6 significant digits, FormatScientific).
std::string LedModelText(const Recommendation& recommendation);

// The lines for what `request` asked, each standard value with its colour
// bands, and the power balance at the end:
//   Normreihe:            E12
//   Normwert darunter:    330 Ohm (orange-orange-braun-silber; 330R, SMD 331), 22.42 mA
//                         je LED, 0.166 W     (one line)
//   Normwert darüber:     390 Ohm (orange-weiß-braun-silber; 390R, SMD 391), 18.97 mA
//                         je LED, 0.140 W (empfohlen)     (one line)
//   Widerstandsbereich:   351.50 bis 388.50 Ohm
//   Strombereich je LED:  19.05 bis 21.05 mA
//   Leistung höchstens:   0.156 W
//   Belastbarkeit:        0.5 W
//   Grund:                ... (only when a part is missing)
//   Stromaufnahme:        18.97 mA
//   ... (RenderEfficiencyText)
// A part that was asked for but is empty shows "keine Angabe". What says nothing is left out:
// "Normwert darunter" when the resistance is a standard value itself (both neighbours are
// it: 360 ohms in E24 is said once, "darüber"), and a range whose two ends are the same
// figure (no tolerance: "Widerstandsbereich 330.00 bis 330.00 Ohm").
std::string RenderRecommendationText(const Recommendation& recommendation,
                                     const RecommendationRequest& request,
                                     std::size_t captionWidth);

// The four lines of the power balance, "keine Angabe" when there is none:
//   Stromaufnahme:        18.97 mA
//   Leistung der LEDs:    0.030 W
//   Leistung Widerstand:  0.140 W
//   Wirkungsgrad:         17.8 %
std::string RenderEfficiencyText(const std::optional<PowerBalanceTexts>& efficiency,
                                 std::size_t captionWidth);

}  // namespace vorwiderstand::report
