#include "tests/form/model/random_actions.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "form/control_table.h"

namespace vorwiderstand::model {
namespace {

// How many keys of the drawn sequences of seeds 1 to 300 take the focus past an end of the tab
// order: Tab from I_F, Shift+Tab from VOLT (the button, in the middle, has no end to leave).
int KeysLeavingTheTabOrder(form::TabEnds ends) {
  const Control* first = form::FindControl("VOLT");
  const Control* last = form::FindControl("I_F");
  int leaving = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Model m = Model::Start("Vorwiderstand");
    for (const Action& a : DrawSequence(seed, "Vorwiderstand", 60, ends)) {
      if (a.kind == Action::Kind::Key && !m.box && !m.mouseHeld &&
          ((a.key == Key::Tab && m.focus == last) || (a.key == Key::ShiftTab && m.focus == first)))
        ++leaving;
      Apply(a, m);
    }
  }
  return leaving;
}

// The page hands those keys to the browser, the model goes round: its run never draws them,
// while the native windows' runs still do.
TEST(DrawSequence, LeavesTheTabOrderOnlyWhereTheWindowWraps) {
  EXPECT_EQ(KeysLeavingTheTabOrder(form::TabEnds::ToPage), 0);
  EXPECT_GT(KeysLeavingTheTabOrder(form::TabEnds::Wrap), 10);
}

}  // namespace
}  // namespace vorwiderstand::model
