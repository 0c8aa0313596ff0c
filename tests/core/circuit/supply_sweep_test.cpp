#include "core/circuit/supply_sweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/circuit/figure_texts.h"
#include "tests/support/circuit_inputs.h"
#include "tests/support/extended80_images.h"
#include "tests/support/parsed_text.h"

namespace vorwiderstand {
namespace {

const SweepPoint& At(const SupplySweep& sweep, std::string_view supply) {
  const Extended80 u = Parsed(supply);
  for (const SweepPoint& point : sweep.points) {
    if (point.supply == u) return point;
  }
  ADD_FAILURE() << "no point at " << supply;
  return sweep.points.front();
}

// 12 V, 3 LEDs of 3.1 V at 20 mA: 135 ohms, the E12 value to buy 150; supply
// 11 to 13 V, LEDs 3.0 to 3.2 V, 5 %: 142.5 to 157.5 ohms.
RecommendationRequest Everything() {
  RecommendationRequest request;
  request.series = StandardSeries::E12;
  request.supply = Interval{Parsed("11"), Parsed("13")};
  request.forwardVoltage = Interval{Parsed("3.0"), Parsed("3.2")};
  request.tolerancePercent = FromInt32(5);
  return request;
}
const CircuitInputs kThreeLeds{"12", "3.1", "20", 1, 3};

struct PointCase {
  std::string_view supply;
  double nominalMa, lowestMa, highestMa, nominalW, highestW;
};

void ExpectPoints(const SupplySweep& sweep, const std::vector<PointCase>& cases) {
  for (const PointCase& c : cases) {
    SCOPED_TRACE(std::string{c.supply} + " V");
    const SweepPoint& p = At(sweep, c.supply);
    EXPECT_NEAR(ApproximateDouble(p.nominal.current), c.nominalMa, 1e-9);
    EXPECT_NEAR(ApproximateDouble(p.lowest.current), c.lowestMa, 1e-9);
    EXPECT_NEAR(ApproximateDouble(p.highest.current), c.highestMa, 1e-9);
    EXPECT_NEAR(ApproximateDouble(p.nominal.power), c.nominalW, 1e-12);
    EXPECT_NEAR(ApproximateDouble(p.highest.power), c.highestW, 1e-12);
  }
}

TEST(SweepSupply, PointsWorkedOutByHand) {
  {
    SCOPED_TRACE("E12 150 ohms, 3 LEDs, 11 to 13 V, 3.0 to 3.2 V, 5 %");
    const auto sweep = SweepSupply(Calculated(kThreeLeds), Everything());
    ASSERT_TRUE(sweep);
    EXPECT_EQ(ApproximateDouble(sweep->ohms), 150);
    ExpectPoints(*sweep,
                 {
                     // Below every LED string's forward voltage nothing flows.
                     {"8", 0, 0, 0, 0, 0},
                     // The kinks: each curve leaves 0 at 3 * its forward voltage.
                     {"9", 0, 0, 0, 0, 0},
                     {"9.5", 200.0 / 150, 0, 500.0 / 142.5, 0.04 / 150, 0.25 / 142.5},
                     // (11 - 9.3) / 150, (11 - 9.6) / 157.5, (11 - 9) / 142.5
                     {"11", 1700.0 / 150, 1400.0 / 157.5, 2000.0 / 142.5, 2.89 / 150, 4 / 142.5},
                     {"12", 2700.0 / 150, 2400.0 / 157.5, 3000.0 / 142.5, 7.29 / 150, 9 / 142.5},
                     {"13", 3700.0 / 150, 3400.0 / 157.5, 4000.0 / 142.5, 13.69 / 150, 16 / 142.5},
                     {"16", 6700.0 / 150, 6400.0 / 157.5, 7000.0 / 142.5, 44.89 / 150, 49 / 142.5},
                 });
  }
  {
    // 9 V, 1.6 V, 20 mA: 370 ohms exactly as calculated, no band.
    SCOPED_TRACE("defaults, exact resistor");
    const auto sweep = SweepSupply(Calculated({}), RecommendationRequest{});
    ASSERT_TRUE(sweep);
    EXPECT_FALSE(sweep->worstCaseAsked);
    ExpectPoints(*sweep,
                 {
                     {"7", 5400.0 / 370, 5400.0 / 370, 5400.0 / 370, 29.16 / 370, 29.16 / 370},
                     {"9", 20, 20, 20, 54.76 / 370, 54.76 / 370},
                     {"10.3", 8700.0 / 370, 8700.0 / 370, 8700.0 / 370, 75.69 / 370, 75.69 / 370},
                 });
  }
  {
    // 5 V, 2 strings of one 2.0 V LED at 20 mA: 40 mA through 75 ohms, each
    // LED half of the resistor's current.
    SCOPED_TRACE("two strings");
    const auto sweep = SweepSupply(Calculated({"5", "2.0", "20", 2, 1}), RecommendationRequest{});
    ASSERT_TRUE(sweep);
    ExpectPoints(*sweep,
                 {{"6", 4000.0 / 75 / 2, 4000.0 / 75 / 2, 4000.0 / 75 / 2, 16.0 / 75, 16.0 / 75}});
  }
}

// Where the sweep meets the worst case, its figures are the worst case's own:
// the same bits, and so the same digits the recommendation shows.
TEST(SweepSupply, EndsOfTheGivenRangeAreTheWorstCase) {
  const CircuitValues values = Calculated(kThreeLeds);
  const RecommendationRequest request = Everything();
  const auto sweep = SweepSupply(values, request);
  ASSERT_TRUE(sweep);
  const WorstCase worst = ComputeWorstCase(WorstCaseCircuitOf(values, request, FromInt32(150)));
  const SweepPoint& low = At(*sweep, "11");
  const SweepPoint& high = At(*sweep, "13");
  EXPECT_EQ(low.lowest.current, worst.currentMin) << Describe(low.lowest.current);
  EXPECT_EQ(high.highest.current, worst.currentMax) << Describe(high.highest.current);
  EXPECT_EQ(high.highest.power, worst.powerMax) << Describe(high.highest.power);

  const Recommendation shown = Recommend(values, request);
  ASSERT_TRUE(shown.worstCase);
  EXPECT_EQ(CurrentText(low.lowest.current), shown.worstCase->currentMin);
  EXPECT_EQ(CurrentText(high.highest.current), shown.worstCase->currentMax);
  EXPECT_EQ(PowerText(high.highest.power), shown.worstCase->powerMax);
}

TEST(SweepSupply, PlottedRangeAndPoints) {
  struct Case {
    const char* name;
    CircuitInputs inputs;
    std::optional<Interval> supply;
    std::string_view min, max;
    std::int32_t stepMantissa, stepExponent;
  };
  const Case cases[] = {
      // 9 V +- 1.8 V (a fifth): 7.2 to 10.8, 3.6 V wide -> steps of 0.5.
      {"nominal only", {}, std::nullopt, "7", "11", 5, -1},
      // 11 to 13 V widened by 2.4 (a fifth of 12 beats half of 2): 8.6 to 15.4.
      {"narrow range", kThreeLeds, Interval{Parsed("11"), Parsed("13")}, "8", "16", 1, 0},
      // 6 to 18 V around 12 V widened by 6 (half its width): 0 (not below) to
      // 24 -> steps of 5 up to 25.
      {"wide range", kThreeLeds, Interval{Parsed("6"), Parsed("18")}, "0", "25", 5, 0},
      // 14 to 15 V with the nominal 12 V outside: 12 to 15 widened by 2.4.
      {"nominal outside", kThreeLeds, Interval{Parsed("14"), Parsed("15")}, "9", "18", 1, 0},
      // 0.6 V: 0.48 to 0.72, 0.24 wide -> steps of 0.05.
      {"small supply", {"0.6", "0.1", "20", 1, 1}, std::nullopt, "0.45", "0.75", 5, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecommendationRequest request;
    request.supply = c.supply;
    const auto sweep = SweepSupply(Calculated(c.inputs), request);
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep->plotted.min, Parsed(c.min)) << Describe(sweep->plotted.min);
    EXPECT_EQ(sweep->plotted.max, Parsed(c.max)) << Describe(sweep->plotted.max);
    EXPECT_EQ(sweep->stepMantissa, c.stepMantissa);
    EXPECT_EQ(sweep->stepExponent, c.stepExponent);
    // Ascending, distinct, from end to end; named: every whole step, the
    // nominal supply and the given range's ends.
    ASSERT_FALSE(sweep->points.empty());
    EXPECT_EQ(sweep->points.front().supply, sweep->plotted.min);
    EXPECT_EQ(sweep->points.back().supply, sweep->plotted.max);
    for (std::size_t i = 1; i < sweep->points.size(); ++i) {
      EXPECT_TRUE(IsLess(sweep->points[i - 1].supply, sweep->points[i].supply)) << i;
    }
    const double step = c.stepMantissa * std::pow(10.0, c.stepExponent);
    for (const SweepPoint& p : sweep->points) {
      const double u = ApproximateDouble(p.supply);
      const double steps = (u - ApproximateDouble(Parsed(c.min))) / step;
      const bool whole = std::abs(steps - std::round(steps)) < 1e-9;
      const bool given = c.supply && (p.supply == c.supply->min || p.supply == c.supply->max);
      EXPECT_EQ(p.named, whole || given || p.supply == sweep->nominalSupply) << u;
    }
  }
}

TEST(SweepSupply, NothingToPlot) {
  RecommendationRequest series;
  series.series = StandardSeries::E12;
  EXPECT_FALSE(SweepSupply(std::nullopt, RecommendationRequest{}));
  // Two 2 V LEDs on 3 V stay dark; on 4 V nothing limits the current.
  EXPECT_FALSE(SweepSupply(Calculated({"3", "2", "20", 1, 2}), RecommendationRequest{}));
  EXPECT_FALSE(SweepSupply(Calculated({"4", "2", "20", 1, 2}), RecommendationRequest{}));
  // 100 V over 1 microampere: 100 megohms, no E12 value above.
  EXPECT_FALSE(SweepSupply(Calculated({"100", "0", "0.001", 1, 1}), series));
  EXPECT_TRUE(SweepSupply(Calculated({"100", "0", "0.001", 1, 1}), RecommendationRequest{}));
}

}  // namespace
}  // namespace vorwiderstand
