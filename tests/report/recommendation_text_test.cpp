#include "report/recommendation_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

namespace vorwiderstand::report {
namespace {

// The command line's caption width: "Vorwiderstand in Ohm".
constexpr std::size_t kWidth = 20;

TEST(RenderEfficiencyText, FourLinesOrNoFigure) {
  EXPECT_EQ(RenderEfficiencyText(PowerBalanceTexts{"18.97", "0.030", "0.140", "17.8"}, kWidth),
            "Stromaufnahme:        18.97 mA\n"
            "Leistung der LEDs:    0.030 W\n"
            "Leistung Widerstand:  0.140 W\n"
            "Wirkungsgrad:         17.8 %\n");
  EXPECT_EQ(RenderEfficiencyText(std::nullopt, kWidth),
            "Stromaufnahme:        keine Angabe\n"
            "Leistung der LEDs:    keine Angabe\n"
            "Leistung Widerstand:  keine Angabe\n"
            "Wirkungsgrad:         keine Angabe\n");
}

TEST(StandardChoiceText, BandsOnlyWhereTheSeriesHasThem) {
  StandardChoice choice;
  choice.ohms = "390";
  choice.current = "18.97";
  choice.power = "0.140";
  EXPECT_EQ(StandardChoiceText(choice), "390 Ohm, 18.97 mA je LED, 0.140 W");
  choice.bands = {BandColour::Orange, BandColour::White, BandColour::Brown, BandColour::Silver};
  EXPECT_EQ(StandardChoiceText(choice),
            "390 Ohm (orange-weiß-braun-silber), 18.97 mA je LED, 0.140 W");
  EXPECT_EQ(StandardChoiceText(std::nullopt), "keine Angabe");
}

}  // namespace
}  // namespace vorwiderstand::report
