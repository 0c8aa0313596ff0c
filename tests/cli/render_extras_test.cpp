/*
 * Pins the four lines of the power balance, with their units and aligned captions, both with
 * figures and without.
 */
#include "cli/render_extras.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cli/render.h"

namespace vorwiderstand::cli {
namespace {

TEST(RenderEfficiencyText, FourLinesOrNoFigure) {
  EXPECT_EQ(RenderEfficiencyText(PowerBalanceTexts{"18.97", "0.030", "0.140", "17.8"},
                                 ReportCaptionWidth()),
            "Stromaufnahme:        18.97 mA\n"
            "Leistung der LEDs:    0.030 W\n"
            "Leistung Widerstand:  0.140 W\n"
            "Wirkungsgrad:         17.8 %\n");
  // Without a balance the captions stay and each figure becomes keine Angabe with no unit, so the
  // report keeps its number of lines.
  EXPECT_EQ(RenderEfficiencyText(std::nullopt, ReportCaptionWidth()),
            "Stromaufnahme:        keine Angabe\n"
            "Leistung der LEDs:    keine Angabe\n"
            "Leistung Widerstand:  keine Angabe\n"
            "Wirkungsgrad:         keine Angabe\n");
}

}  // namespace
}  // namespace vorwiderstand::cli
