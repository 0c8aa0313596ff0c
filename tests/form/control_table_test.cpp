#include "form/control_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorwiderstand::form {
namespace {

// Where a control lies in the window's client coordinates.
Rect InClientArea(const ControlRow& control) {
  Rect r = control.bounds;
  if (!control.parent.empty()) {
    const ControlRow* parent = FindControl(control.parent);
    r.left += parent->bounds.left;
    r.top += parent->bounds.top;
  }
  return r;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

// No two controls overlap, except a result label with the panel that holds it: a control that
// covered another would hide it or take its clicks.
TEST(Controls, NoTwoOverlap) {
  const auto controls = Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const ControlRow& a = controls[i];
      const ControlRow& b = controls[j];
      if (a.name == b.parent || b.name == a.parent) continue;
      EXPECT_FALSE(Overlap(InClientArea(a), InClientArea(b))) << a.name << " and " << b.name;
    }
  }
}

// The scroll bars come exactly when the client area is smaller than what the controls occupy.
TEST(Controls, ExtentIsWhatTheControlsOccupy) {
  int right = 0;
  int bottom = 0;
  for (const ControlRow& control : Controls()) {
    right = std::max(right, InClientArea(control).right());
    bottom = std::max(bottom, InClientArea(control).bottom());
    if (!control.parent.empty()) {
      ASSERT_NE(FindControl(control.parent), nullptr) << control.name;
      EXPECT_LT(FindControl(control.parent) - Controls().data(), &control - Controls().data())
          << control.name << " is created before the panel that holds it";
    }
  }
  EXPECT_EQ(right, FormSettings().extentWidth);
  EXPECT_EQ(bottom, FormSettings().extentHeight);
  EXPECT_EQ(right, 369);
  EXPECT_EQ(bottom, 417);
}

TEST(Controls, TabOrderGoesDownToTheCountsThenUpToTheRightFields) {
  std::vector<std::string> names;
  for (const ControlRow* stop : TabStops()) names.emplace_back(stop->name);
  EXPECT_EQ(names, (std::vector<std::string>{"VOLT", "D_P", "D_R", "Berechnen", "V_F", "I_F"}));
}

TEST(Controls, EachFieldAndResultHasItsControl) {
  for (const InputField field : kInputFields) {
    const ControlRow& control = FieldControl(field);
    EXPECT_EQ(control.kind, ControlKind::Edit);
    EXPECT_EQ(control.field, field);
    EXPECT_GE(control.tabOrder, 0);
  }
  EXPECT_EQ(ResultControl(Result::Resistance).name, "R_V");
  EXPECT_EQ(ResultControl(Result::Power).name, "WATT");
  EXPECT_EQ(FindControl("Label7"), nullptr);
}

// Every edge is multiplied by the text height over 13 and rounded to the nearest pixel; the
// expected rectangles are worked out by hand.
TEST(Scaled, MultipliesEachEdgeByTextHeightOverThirteen) {
  struct Case {
    Rect in;
    int textHeight;
    Rect out;
  };
  const Case cases[] = {
      {{72, 56, 73, 21}, 13, {72, 56, 73, 21}},
      {{72, 56, 73, 21}, 26, {144, 112, 146, 42}},
      // 16/13: left 72 -> 88.6 -> 89, right 145 -> 178.5 -> 178 (178.46), top 56 -> 68.9 -> 69,
      // bottom 77 -> 94.8 -> 95.
      {{72, 56, 73, 21}, 16, {89, 69, 89, 26}},
      // 10/13: 8 -> 6.15 -> 6, 65 -> 50; 8 -> 6, 25 -> 19.2 -> 19.
      {{8, 8, 57, 17}, 10, {6, 6, 44, 13}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Scaled(c.in, c.textHeight), c.out)
        << c.in.left << "," << c.in.top << " at " << c.textHeight;
  }
}

// The window's font is asked for by its own family first; the substitutes come after it.
TEST(Window, FontFamiliesBeginWithTheDesignFont) {
  const auto families = FontFamilies();
  ASSERT_EQ(families.size(), 3u);
  EXPECT_EQ(families[0], FormSettings().fontFamily);
  EXPECT_EQ(families[0], "MS Sans Serif");
  EXPECT_EQ(families[1], "Liberation Sans");
}

// Tab and Shift+Tab go round the six stops, past the wrap; the panels and captions are no
// stops, and from them Tab starts at the first stop and Shift+Tab at the last.
TEST(TabStops, NextTabStopGoesRound) {
  std::vector<std::string_view> forward;
  std::vector<std::string_view> backward;
  const ControlRow* at = FindControl("VOLT");
  const ControlRow* back = FindControl("VOLT");
  for (int i = 0; i < 7; ++i) {
    at = &NextTabStop(at, true);
    back = &NextTabStop(back, false);
    forward.push_back(at->name);
    backward.push_back(back->name);
  }
  EXPECT_EQ(forward, (std::vector<std::string_view>{"D_P", "D_R", "Berechnen", "V_F", "I_F", "VOLT",
                                                    "D_P"}));
  EXPECT_EQ(backward, (std::vector<std::string_view>{"I_F", "V_F", "Berechnen", "D_R", "D_P",
                                                     "VOLT", "I_F"}));
  EXPECT_EQ(NextTabStop(FindControl("Panel1"), true).name, "VOLT");
  EXPECT_EQ(NextTabStop(nullptr, false).name, "I_F");
}

}  // namespace
}  // namespace vorwiderstand::form
