// The window's scripted scenarios (tests/form/model/scenarios.h), played on form::Window with
// no platform.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/form/model/form_window_driver.h"
#include "tests/form/model/scenarios.h"

namespace model = vorwiderstand::model;

TEST(WindowScenarios, EachShowsWhatItSays) {
  std::ostringstream report;
  EXPECT_EQ(
      model::PlayScenarios([] { return model::OpenFormWindow("window_scenarios_test"); }, report),
      0)
      << report.str();
}
