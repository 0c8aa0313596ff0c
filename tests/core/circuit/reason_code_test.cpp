// Every reason a recommendation or a plan gives carries its code, one per
// reason of the German text and in the same order, so a program can tell them
// apart without reading German.
#include "core/circuit/reason_code.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/circuit/arrangement_plan.h"
#include "core/circuit/recommendation.h"
#include "tests/support/circuit_inputs.h"
#include "tests/support/parsed_text.h"
#include "tests/support/reason_count.h"

namespace vorwiderstand {
namespace {

// Joins the code names with commas in vector order, so one string comparison checks which codes
// came, how many and in what order. An empty vector gives "", which the rows that miss nothing
// expect.
std::string Names(const std::vector<ReasonCode>& codes) {
  std::string names;
  for (const ReasonCode code : codes) {
    if (!names.empty()) names += ",";
    names += ReasonCodeName(code);
  }
  return names;
}

TEST(ReasonCode, OfEveryRecommendationThatMissesAPart) {
  RecommendationRequest e12;
  e12.series = StandardSeries::E12;
  // Only the upper supply limit is extreme. The nominal circuit stays ordinary and still gets its
  // standard values, but a power over 1e3000 V grows with the square of the voltage, about 1e6000,
  // past the 80-bit range that ends near 1.2e4932.
  RecommendationRequest worstFault = e12;
  worstFault.supply = Interval{Parsed("9"), Parsed("1e3000")};
  const struct {
    const char* name;
    std::optional<CircuitInputs> in;  // none: no calculation
    RecommendationRequest request;
    const char* codes;
  } cases[] = {
      {"no calculation", std::nullopt, e12, "no_calculation"},
      {"no LED in series", CircuitInputs{"9", "1.6", "20", 1, 0}, e12, "count_below_one"},
      {"supply too small", CircuitInputs{"3", "1.6", "20", 1, 2}, e12, "leds_stay_dark"},
      {"supply exactly the LEDs", CircuitInputs{"3.2", "1.6", "20", 1, 2}, e12, "no_current_limit"},
      {"a negative current", CircuitInputs{"9", "1.6", "-20", 1, 1}, e12, "current_not_positive"},
      {"above the decades", CircuitInputs{"9", "1.6", "1e-7", 1, 1}, e12, "above_largest"},
      // 0.074 ohm: nothing below 0.1 ohm, and 547.6 W through the 0.1 ohm above.
      {"below the decades", CircuitInputs{"9", "1.6", "1e5", 1, 1}, e12,
       "below_smallest,rating_above_largest"},
      {"a fault in the worst case", CircuitInputs{}, worstFault, "worst_case_fault"},
      {"nothing missing", CircuitInputs{}, e12, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A row without inputs passes an empty optional on, the state in which there is no calculation
    // to judge.
    const std::optional<CircuitValues> values =
        c.in ? std::optional{Calculated(*c.in)} : std::nullopt;
    const Recommendation r = Recommend(values, c.request);
    EXPECT_EQ(Names(r.reasonCodes), c.codes);
    // Ties the codes to the German text: a reason added to one list but not to the other fails
    // here even if the names match. "below the decades" needs two on both sides, "nothing missing"
    // zero.
    EXPECT_EQ(r.reasonCodes.size(), ReasonsIn(r.reason));
  }
}

TEST(ReasonCode, OfEveryPlanThatMissesAPart) {
  const auto leds = [](std::int32_t count) {
    ArrangementRequest request;
    request.leds = count;
    return request;
  };
  // One LED of 2.0 V on 5 V leaves 3 V and two leave 1 V, so arrangements exist but none keeps 3.5
  // V. That separates no_headroom from no_arrangement, where 2 V minus one 2 V LED leaves nothing.
  ArrangementRequest headroom = leds(4);
  headroom.headroom = Parsed("3.5");
  // The circuit itself is ordinary; only the spread in the request is extreme. 1e4932 still fits
  // the 80-bit range, but two such LEDs in series need 2e4932, which does not.
  ArrangementRequest huge = leds(2);
  huge.resistors.supply = Interval{Parsed("1e4000"), Parsed("1e4000")};
  huge.resistors.forwardVoltage = Interval{Parsed("1e4932"), Parsed("1e4932")};
  const struct {
    const char* name;
    std::optional<CircuitInputs> in;  // none: a commit raised
    ArrangementRequest request;
    const char* codes;
  } cases[] = {
      {"a commit raised", std::nullopt, leds(10), "no_calculation"},
      {"1001 LEDs", CircuitInputs{}, leds(1001), "led_count_out_of_range"},
      {"no current", CircuitInputs{"9", "1.6", "0"}, leds(3), "current_not_positive"},
      {"the supply equals one LED", CircuitInputs{"2", "2", "20"}, leds(3), "no_arrangement"},
      {"no arrangement keeps 3.5 V", CircuitInputs{"5", "2.0", "20"}, headroom, "no_headroom"},
      {"a tiny current", CircuitInputs{"9", "1.6", "1e-7"}, leds(1), "above_largest"},
      {"a fault", CircuitInputs{}, huge, "plan_fault"},
      {"ten LEDs on 9 V", CircuitInputs{}, leds(10), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<CircuitValues> values =
        c.in ? std::optional{ValuesOf(*c.in)} : std::nullopt;
    const ArrangementPlan plan = PlanArrangements(values, c.request);
    EXPECT_EQ(Names(plan.reasonCodes), c.codes);
    EXPECT_EQ(plan.reasonCodes.size(), ReasonsIn(plan.reason));
  }
}

}  // namespace
}  // namespace vorwiderstand
