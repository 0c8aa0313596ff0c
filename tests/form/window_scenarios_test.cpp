// The window's scripted scenarios (tests/form/model/scenarios.h), played on form::Window with
// no platform.
#include <gtest/gtest.h>

#include "tests/form/model/form_window_driver.h"
#include "tests/form/model/scenarios.h"

namespace model = vorwiderstand::model;

TEST(WindowScenarios, EachShowsWhatItSays) {
  for (const model::Scenario& scenario : model::Scenarios()) {
    const auto window = model::OpenFormWindow("window_scenarios_test");
    EXPECT_EQ(model::Play(scenario, *window), "") << scenario.name;
  }
}
