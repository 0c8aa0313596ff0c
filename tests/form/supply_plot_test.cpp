#include "form/supply_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/form/drawing_boxes.h"
#include "tests/support/circuit_inputs.h"
#include "tests/support/parsed_text.h"

namespace vorwiderstand::form {
namespace {

// 12 V, 3 LEDs of 3.1 V at 20 mA, E12 (150 ohms); with `worstCase` the
// supply 11.5 to 12.5 V, LEDs 2.9 to 3.3 V and 5 %: 142.5 to 157.5 ohms.
SupplySweep ThreeLeds(bool worstCase) {
  RecommendationRequest request;
  request.series = StandardSeries::E12;
  if (worstCase) {
    request.supply = Interval{Parsed("11.5"), Parsed("12.5")};
    request.forwardVoltage = Interval{Parsed("2.9"), Parsed("3.3")};
    request.tolerancePercent = FromInt32(5);
  }
  return *SweepSupply(Calculated({"12", "3.1", "20", 1, 3}), request);
}

struct Shapes {
  std::vector<std::string> texts;
  std::vector<const Polyline*> dashed;
  std::vector<const Polygon*> polygons;
};

void Collect(const std::vector<Shape>& shapes, Shapes& found) {
  for (const Shape& shape : shapes) {
    if (const auto* text = std::get_if<Text>(&shape)) found.texts.push_back(text->text);
    if (const auto* line = std::get_if<Polyline>(&shape)) {
      if (line->stroke.dash == Dash::Dashed) found.dashed.push_back(line);
    }
    if (const auto* polygon = std::get_if<Polygon>(&shape)) found.polygons.push_back(polygon);
    if (const auto* group = std::get_if<Group>(&shape)) Collect(group->shapes, found);
  }
}

const Group& GroupNamed(const Drawing& drawing, std::string_view id) {
  for (const Shape& shape : drawing.shapes) {
    if (const auto* group = std::get_if<Group>(&shape); group && group->id == id) return *group;
  }
  throw std::logic_error("no group " + std::string{id});
}

// `text` as one label or as lines wrapped from it, one after the other.
bool Has(const std::vector<std::string>& texts, std::string_view text) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    std::string read = texts[i];
    for (std::size_t j = i + 1; read.size() < text.size() && j < texts.size(); ++j) {
      read += ' ' + texts[j];
    }
    if (read == text) return true;
  }
  return false;
}

TEST(PlotTableOf, NamedSuppliesWorkedOutByHand) {
  // 9 to 15 V in whole volts and the range's ends 11.5 and 12.5. At 12 V:
  // 2.7 / 150, (12 - 9.9) / 157.5, (12 - 8.7) / 142.5 A; 2.7^2 / 150 and
  // 3.3^2 / 142.5 W. Below 8.7 V no LED lights.
  const PlotTable table = PlotTableOf(ThreeLeds(true));
  std::vector<std::string> supplies;
  for (const auto& row : table.rows) supplies.push_back(row[0]);
  EXPECT_EQ(supplies,
            (std::vector<std::string>{"9", "10", "11", "11.5", "12", "12.5", "13", "14", "15"}));
  EXPECT_EQ(table.rows[4],
            (std::array<std::string, 6>{"12", "18.00", "13.33", "23.16", "0.049", "0.076"}));
  // 9 V: only the LEDs at 2.9 V light, (9 - 8.7) / 142.5.
  EXPECT_EQ(table.rows[0],
            (std::array<std::string, 6>{"9", "0.00", "0.00", "2.11", "0.000", "0.001"}));
}

TEST(SupplyPlot, MarksTheWorstCaseAsTheRecommendationShowsIt) {
  const SupplySweep sweep = ThreeLeds(true);
  const Drawing drawing = SupplyPlot(sweep);
  Shapes found;
  Collect(drawing.shapes, found);
  // The command line's report of the same circuit: 10.16 to 26.67 mA,
  // at most 0.101 W, rating 0.25 W.
  for (const std::string_view text : {"10.16 mA", "26.67 mA", "0.101 W", "Belastbarkeit 0.25 W",
                                      "Versorgungsbereich 11.5 bis 12.5 V", "Sollstrom I_F 20 mA",
                                      "V_F 2.9 bis 3.3 V, R 142.50 bis 157.50 Ohm"}) {
    EXPECT_TRUE(Has(found.texts, text)) << text;
  }
  // Band edges in both panels, and the band itself.
  Shapes panels;
  Collect(GroupNamed(drawing, "plot-current").shapes, panels);
  Collect(GroupNamed(drawing, "plot-power").shapes, panels);
  EXPECT_EQ(panels.dashed.size(), 3u);
  EXPECT_EQ(panels.polygons.size(), 1u);
  EXPECT_NE(drawing.description.find("10.16 mA bis 26.67 mA"), std::string::npos)
      << drawing.description;

  EXPECT_NE(drawing.description.find("zwischen 11.5 V und 12.5 V"), std::string::npos);

  // A tolerance alone: the worst case is at the one supply, not "between 12 V and 12 V".
  RecommendationRequest toleranceOnly;
  toleranceOnly.series = StandardSeries::E12;
  toleranceOnly.tolerancePercent = FromInt32(5);
  const std::string said =
      SupplyPlot(*SweepSupply(Calculated({"12", "3.1", "20", 1, 3}), toleranceOnly)).description;
  EXPECT_NE(said.find("Im ungünstigsten Fall bei 12 V: "), std::string::npos) << said;
  EXPECT_EQ(said.find("zwischen"), std::string::npos) << said;

  // Without a worst case there is nothing dashed and nothing marked.
  const Drawing plainDrawing = SupplyPlot(ThreeLeds(false));
  Shapes plain;
  Collect(plainDrawing.shapes, plain);
  EXPECT_TRUE(plain.dashed.empty());
  EXPECT_TRUE(plain.polygons.empty());
  EXPECT_FALSE(Has(plain.texts, "18.00 mA"));
}

// Every curve stays inside its panel's frame: the value axis reaches above
// the highest figure and the supply axis spans the sweep.
TEST(SupplyPlot, CurvesStayInsideTheirPanels) {
  for (const bool worstCase : {false, true}) {
    for (const double width : {kSupplyPlotWidth, kNarrowestSupplyPlotWidth}) {
      const Drawing drawing = SupplyPlot(ThreeLeds(worstCase), width);
      for (const std::string_view id : {"plot-current", "plot-power"}) {
        SCOPED_TRACE(std::string{id} + (worstCase ? " with worst case" : "") + " at " +
                     std::to_string(width));
        const Group& group = GroupNamed(drawing, id);
        const Rectangle* frame = nullptr;
        for (const Shape& shape : group.shapes) {
          const auto* rectangle = std::get_if<Rectangle>(&shape);
          if (rectangle && rectangle->fill.empty()) frame = rectangle;
        }
        ASSERT_NE(frame, nullptr);
        for (const Shape& shape : group.shapes) {
          const auto* line = std::get_if<Polyline>(&shape);
          if (!line) continue;
          for (const Point& p : line->points) {
            EXPECT_GE(p.x, frame->corner.x - 1e-9);
            EXPECT_LE(p.x, frame->corner.x + frame->width + 1e-9);
            EXPECT_GE(p.y, frame->corner.y - 1e-9);
            EXPECT_LE(p.y, frame->corner.y + frame->height + 1e-9);
          }
        }
      }
    }
  }
}

// Every word at least the smallest label's size, inside the picture and clear of the others:
// the titles and the legend wrapped to the narrow plot, the supply axis' figures thinned where
// half steps would crowd (9 V alone: 7.0 to 11.0 in steps of 0.5), the worst case's marks.
TEST(SupplyPlot, WordsStayInsideThePictureAndApart) {
  RecommendationRequest nineVolts;
  const SupplySweep sweeps[] = {ThreeLeds(true), ThreeLeds(false),
                                *SweepSupply(Calculated({"9", "1.6", "20", 1, 1}), nineVolts)};
  // As wide as drawn for a desktop, and as a 360 px and a 320 px phone have it.
  for (const double width : {kSupplyPlotWidth, 296.0, kNarrowestSupplyPlotWidth}) {
    for (const SupplySweep& sweep : sweeps) {
      const Drawing drawing = SupplyPlot(sweep, width);
      SCOPED_TRACE(drawing.description + " at " + std::to_string(width));
      EXPECT_EQ(drawing.width, width);
      EXPECT_EQ(boxes::WordFaults(drawing, false), std::vector<std::string>{});
    }
  }
  // Beyond the two ends it keeps the end's width.
  EXPECT_EQ(SupplyPlot(ThreeLeds(true), 1000).width, kSupplyPlotWidth);
  EXPECT_EQ(SupplyPlot(ThreeLeds(true), 100).width, kNarrowestSupplyPlotWidth);
}

// The axes' steps are the doubles nearest to 10^k, over every step the sweep and the value
// axes can take, the same on every platform (the C library's pow is not: msvcrt's misses in
// the last bit). 10^23 lies exactly halfway between two doubles; the step is the upper one,
// the one glibc's pow gave when the plots were first drawn, so their coordinates stay.
TEST(SupplyPlot, PowersOfTenAreTheNearestDoubles) {
  for (std::int32_t k = -45; k <= 45; ++k) {
    SCOPED_TRACE(k);
    const std::string decimal = "1e" + std::to_string(k);
    double nearest = 0;
    ASSERT_EQ(std::from_chars(decimal.data(), decimal.data() + decimal.size(), nearest).ec,
              std::errc{});
    if (k == 23) {
      EXPECT_EQ(nearest, 99999999999999991611392.0);  // the even one of the two
      nearest = 100000000000000008388608.0;
    }
    EXPECT_EQ(PowerOfTen(k), nearest);
  }
}

}  // namespace
}  // namespace vorwiderstand::form
