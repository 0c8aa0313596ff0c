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

// The codes follow the bands; a code the value has not (390 is not in E96)
// is left out, and the series decides how many digits the codes show.
TEST(StandardChoiceText, BandsOnlyWhereTheSeriesHasThemThenTheCodes) {
  StandardChoice choice;
  choice.ohms = "390";
  choice.value = StandardValue{390'000};
  choice.current = "18.97";
  choice.power = "0.140";
  EXPECT_EQ(StandardChoiceText(choice, StandardSeries::E12),
            "390 Ohm (390R, SMD 391), 18.97 mA je LED, 0.140 W");
  choice.bands = {BandColour::Orange, BandColour::White, BandColour::Brown, BandColour::Silver};
  EXPECT_EQ(StandardChoiceText(choice, StandardSeries::E12),
            "390 Ohm (orange-weiß-braun-silber; 390R, SMD 391), 18.97 mA je LED, 0.140 W");
  choice.ohms = "4990";
  choice.value = StandardValue{4'990'000};
  choice.bands.clear();
  EXPECT_EQ(StandardChoiceText(choice, StandardSeries::E96),
            "4990 Ohm (4K99, SMD 4991, EIA-96 68B), 18.97 mA je LED, 0.140 W");
  EXPECT_EQ(StandardChoiceText(std::nullopt, StandardSeries::E12), "keine Angabe");
}

}  // namespace
}  // namespace vorwiderstand::report
