// What form::Window answers where the shared random model does not reach: the keys as a
// platform reports them, the page's ends of the tab order, a focus leaving the window, and
// events while a box is open. The window's ordinary use is the random run's and the
// scripted scenarios' (window_random_test, window_scenarios_test).
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "form/window.h"

namespace vorwiderstand::form {
namespace {

using N = KeyStroke::Name;
using Kind = Effect::Kind;

const ControlRow& Named(std::string_view name) {
  return *FindControl(name);
}

std::vector<Kind> Kinds(const Answer& answer) {
  std::vector<Kind> kinds;
  for (const Effect& e : answer.effects) kinds.push_back(e.kind);
  return kinds;
}

struct StrokeCase {
  KeyStroke stroke;
  std::optional<Key> key;
};

TEST(WindowKeys, FoldTheModifiersAsTheFormNamesKeys) {
  const StrokeCase cases[] = {
      {{N::Tab}, Key::Tab},
      {{N::Tab, true}, Key::ShiftTab},
      {{N::Tab, false, true}, std::nullopt},        // Ctrl+Tab is no Tab
      {{N::Tab, true, false, true}, std::nullopt},  // nor is Alt+Shift+Tab
      {{N::Left, true}, Key::Left},                 // Shift+Left is still Left
      {{N::Enter, false, true}, Key::Enter},
      {{N::Space}, Key::Space},
      {{N::Other, false, true}, std::nullopt},
  };
  for (const StrokeCase& c : cases) EXPECT_EQ(KeyOf(c.stroke), c.key);
}

// A window started and activated: VOLT has the focus.
Window Started(TabEnds ends = TabEnds::Wrap) {
  Window window("Titel", ends);
  window.FormCreate();
  window.Activate();
  return window;
}

TEST(WindowStart, WritesTheTextsThenTheResultsAndFocusesVoltOnce) {
  Window window("Titel");
  const Answer start = window.FormCreate();
  ASSERT_EQ(start.effects.size(), 6u);
  EXPECT_EQ(start.effects[0].control->name, "VOLT");  // the start-up order
  EXPECT_EQ(start.effects[1].control->name, "D_P");
  EXPECT_EQ(start.effects[5].kind, Kind::ShowResults);
  EXPECT_EQ(start.effects[5].results.Resistance, "370.0");
  EXPECT_EQ(window.focused(), nullptr);  // not yet shown

  const Answer first = window.Activate();
  EXPECT_EQ(Kinds(first), (std::vector{Kind::Focus, Kind::SelectAll}));
  EXPECT_EQ(first.effects[0].control->name, "VOLT");
  // Activated again the focus comes back where it is held, and nothing is selected anew.
  window.FocusLeaves(Named("VOLT"), "9.0", &Named("I_F"), FocusMove::Mouse);
  const Answer again = window.Activate();
  EXPECT_EQ(Kinds(again), (std::vector{Kind::Focus}));
  EXPECT_EQ(again.effects[0].control->name, "I_F");
}

TEST(WindowKeys, CtrlTabReachesNoControlAndEnterPushesTheButton) {
  Window window = Started();
  const Answer ctrlTab = window.KeyDown(Named("VOLT"), {N::Tab, false, true});
  EXPECT_FALSE(ctrlTab.own);
  EXPECT_TRUE(ctrlTab.effects.empty());
  const Answer enter = window.KeyDown(Named("Berechnen"), {N::Enter});
  EXPECT_EQ(Kinds(enter), (std::vector{Kind::Push}));
  EXPECT_TRUE(window.KeyDown(Named("Berechnen"), {N::Space}).own);  // pressed on release
  EXPECT_TRUE(window.KeyDown(Named("VOLT"), {N::Left}).own);
}

TEST(WindowKeys, OnThePageTabPastAnEndIsTheBrowsers) {
  Window page = Started(TabEnds::ToPage);
  const Answer back = page.KeyDown(Named("VOLT"), {N::Tab, true});
  EXPECT_TRUE(back.own);
  EXPECT_TRUE(back.effects.empty());
  EXPECT_TRUE(page.KeyDown(Named("I_F"), {N::Tab}).own);
  Window window = Started();
  const Answer round = window.KeyDown(Named("I_F"), {N::Tab});
  EXPECT_FALSE(round.own);
  EXPECT_EQ(round.effects[0].control->name, "VOLT");
}

TEST(WindowFocus, LeavingTheWindowCommitsAndAPressItBeganIsTaken) {
  Window window = Started(TabEnds::ToPage);
  // Out of the window into the page: the field is committed all the same.
  const Answer out = window.FocusLeaves(Named("VOLT"), "12", nullptr, FocusMove::Keyboard);
  EXPECT_EQ(Kinds(out), (std::vector{Kind::SetText}));
  EXPECT_EQ(out.effects[0].text, "12.0");
  EXPECT_EQ(window.focused(), nullptr);
  // A fault on the way out: the box, and nothing to give the focus back to afterwards; a
  // mouse press began it, so the click that ends it is no press.
  const Answer fault = window.FocusLeaves(Named("D_P"), "1e10", nullptr, FocusMove::Mouse);
  EXPECT_EQ(Kinds(fault), (std::vector{Kind::ShowBox}));
  EXPECT_TRUE(window.boxOpen());
  EXPECT_TRUE(window.BoxClosed().effects.empty());
  EXPECT_TRUE(window.BerechnenClick(true).effects.empty());
  // The next click is a press again.
  EXPECT_EQ(Kinds(window.BerechnenClick(true)), (std::vector{Kind::ShowResults}));
}

TEST(WindowBoxes, WhileABoxIsOpenTheWindowTakesNothing) {
  Window window = Started();
  window.FocusLeaves(Named("VOLT"), "1e39", &Named("D_P"), FocusMove::Keyboard);
  ASSERT_TRUE(window.boxOpen());
  EXPECT_TRUE(window.KeyDown(Named("D_P"), {N::Tab}).effects.empty());
  EXPECT_TRUE(window.BerechnenClick(false).effects.empty());
  EXPECT_TRUE(window.MousePress(Named("I_F")).effects.empty());
  // Closed: D_P gets the focus as the Tab enters it, its text selected.
  const Answer after = window.BoxClosed();
  EXPECT_EQ(Kinds(after), (std::vector{Kind::Focus, Kind::SelectAll}));
  EXPECT_EQ(after.effects[0].control->name, "D_P");
  EXPECT_TRUE(window.BoxClosed().effects.empty());  // no box to close
}

TEST(WindowBoxes, TheNoticeComesFirstThenTheResults) {
  Window window = Started();
  window.FocusLeaves(Named("VOLT"), "3", &Named("D_R"), FocusMove::Keyboard);
  window.FocusLeaves(Named("D_R"), "2", &Named("Berechnen"), FocusMove::Keyboard);
  const Answer press = window.BerechnenClick(false);
  ASSERT_EQ(Kinds(press), (std::vector{Kind::ShowBox}));
  EXPECT_EQ(press.effects[0].box.text, "Spannung zu klein");
  const Answer after = window.BoxClosed();
  ASSERT_EQ(Kinds(after), (std::vector{Kind::ShowResults}));
  // 3 V - 2 * 1.6 V = -0.2 V; / 20 mA = -10 ohms; * 20 mA = -0.004 W.
  EXPECT_EQ(after.effects[0].results.Resistance, "-10.0");
  EXPECT_EQ(after.effects[0].results.Power, "-0.004");
}

// A window drawn before its session (the page while its module loads), with input held.
Window Waiting() {
  return Window("Titel", TabEnds::ToPage, SessionStart::Later);
}

PerField<std::string> Showing(std::string volt, std::string dp = "1") {
  PerField<std::string> shown{};
  shown[FieldIndex(InputField::VOLT)] = std::move(volt);
  shown[FieldIndex(InputField::D_P)] = std::move(dp);
  return shown;
}

TEST(WindowLateStart, WhatWasHeldIsCarriedOutInOrder) {
  Window window = Waiting();
  std::vector<std::string> told;
  window.OnPress([&](const CircuitValues&, const PressAnswer& answer) {
    told.push_back(answer.results ? answer.results->Resistance : "?");
  });
  // Typed, Tab, Berechnen, a click into D_R: nothing can be answered yet.
  EXPECT_TRUE(
      window.FocusLeaves(Named("VOLT"), "12", &Named("D_P"), FocusMove::Keyboard).effects.empty());
  EXPECT_TRUE(
      window.FocusLeaves(Named("D_P"), "2", &Named("Berechnen"), FocusMove::Mouse).effects.empty());
  EXPECT_TRUE(window.BerechnenClick(true).effects.empty());
  window.FocusLeaves(Named("Berechnen"), "", &Named("D_R"), FocusMove::Mouse);
  EXPECT_FALSE(window.sessionStarted());
  const Answer started = window.Started(Showing("12", "2"), &Named("D_R"));
  // VOLT and D_P show what they store, and the push calculates from both, two strings:
  // (12 V - 1.6 V) / (2 * 20 mA) = 260 ohms; 10.4 V * 40 mA = 0.416 W. The focus stays in D_R.
  ASSERT_EQ(Kinds(started), (std::vector{Kind::SetText, Kind::SetText, Kind::ShowResults}));
  EXPECT_EQ(started.effects[0].control->name, "VOLT");
  EXPECT_EQ(started.effects[0].text, "12.0");
  EXPECT_EQ(started.effects[1].control->name, "D_P");
  EXPECT_EQ(started.effects[2].results.Resistance, "260.0");
  EXPECT_EQ(started.effects[2].results.Power, "0.416");
  // The start-up calculation, then the push: both told.
  EXPECT_EQ(told, (std::vector<std::string>{"370.0", "260.0"}));
  EXPECT_EQ(window.focused(), &Named("D_R"));
  EXPECT_TRUE(window.Started(Showing("12"), nullptr).effects.empty());  // once only
}

TEST(WindowLateStart, AFieldEditedSinceKeepsItsNewText) {
  Window window = Waiting();
  window.FocusLeaves(Named("VOLT"), "12", &Named("D_P"), FocusMove::Keyboard);
  window.BerechnenClick(false);
  // VOLT was entered again and now shows "123": the held commit writes nothing there, and
  // the push calculates from the 12 V it stored.
  const Answer started = window.Started(Showing("123"), &Named("VOLT"));
  ASSERT_EQ(Kinds(started), (std::vector{Kind::ShowResults}));
  EXPECT_EQ(started.effects[0].results.Resistance, "520.0");
}

TEST(WindowLateStart, ABoxTakesWhatWasHeldAfterIt) {
  Window window = Waiting();
  window.FocusLeaves(Named("D_P"), "1e10", &Named("D_R"), FocusMove::Keyboard);
  window.BerechnenClick(false);
  const Answer started = window.Started(Showing("9.0", "1e10"), &Named("I_F"));
  ASSERT_EQ(Kinds(started), (std::vector{Kind::ShowBox}));
  EXPECT_EQ(started.effects[0].box.icon, Box::Icon::Stop);
  // Closed: the focus is back where the person has it now, the caret where it was; the push
  // after the fault is gone.
  const Answer after = window.BoxClosed();
  EXPECT_EQ(Kinds(after), (std::vector{Kind::Focus, Kind::KeepCaret}));
  EXPECT_EQ(after.effects[0].control->name, "I_F");
  EXPECT_TRUE(window.BerechnenClick(false).effects.size() == 1);  // the window goes on
}

TEST(WindowLateStart, TheFirstFocusNeverTakesItFromWhereThePersonPutIt) {
  struct Case {
    const char* what;
    bool leftVoltForThePage;
    const char* focusedNow;  // nullptr: nothing in the window
    bool firstFocus;
  };
  const Case cases[] = {
      {"untouched, nothing focused", false, nullptr, true},
      {"the platform focused VOLT", false, "VOLT", false},
      {"clicked into D_R", false, "D_R", false},
      {"clicked out into the page", true, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window window = Waiting();
    if (c.leftVoltForThePage) window.FocusLeaves(Named("VOLT"), "9.0", nullptr, FocusMove::Mouse);
    const Answer started =
        window.Started(Showing("9.0"), c.focusedNow ? &Named(c.focusedNow) : nullptr);
    if (c.firstFocus) {
      ASSERT_EQ(Kinds(started), (std::vector{Kind::Focus, Kind::SelectAll}));
      EXPECT_EQ(started.effects[0].control->name, "VOLT");
    } else {
      for (const Effect& e : started.effects) EXPECT_NE(e.kind, Kind::Focus);
    }
    // Activated again later: the focus comes back where it is, moving nothing.
    const Answer again = window.Activate();
    EXPECT_LE(again.effects.size(), 1u);
  }
}

TEST(WindowFocus, ANewPressIsNoLongerTheOneABoxTook) {
  Window window = Started();
  window.FocusLeaves(Named("VOLT"), "1e39", &Named("Berechnen"), FocusMove::Mouse);
  window.BoxClosed();
  // That press was released elsewhere; the next one on Berechnen presses.
  window.PressBegins();
  EXPECT_EQ(Kinds(window.BerechnenClick(true)), (std::vector{Kind::ShowResults}));
}

}  // namespace
}  // namespace vorwiderstand::form
