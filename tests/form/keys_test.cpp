#include "form/keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "form/focus.h"

namespace vorwiderstand::form {
namespace {

using K = ControlKind;
using E = KeyEffect;

// What each key does, worked out from how the window behaves: a field types and edits, and
// keeps Enter and Esc from the button; the button is pressed by Enter at once and by Space on
// release, and its arrows step through the tab order.
struct EffectCase {
  ControlKind kind;
  Key key;
  KeyEffect effect;
};

class KeyEffects : public testing::TestWithParam<EffectCase> {};

TEST_P(KeyEffects, AreThoseOfTheWindow) {
  const EffectCase& c = GetParam();
  EXPECT_EQ(EffectOf(c.kind, c.key), c.effect);
}

INSTANTIATE_TEST_SUITE_P(
    Field, KeyEffects,
    testing::Values(EffectCase{K::Edit, Key::Enter, E::Nothing},
                    EffectCase{K::Edit, Key::Escape, E::Nothing},
                    EffectCase{K::Edit, Key::Space, E::Own},  // types a space
                    EffectCase{K::Edit, Key::Left, E::Own}, EffectCase{K::Edit, Key::Right, E::Own},
                    EffectCase{K::Edit, Key::Up, E::Own},  // moves the caret, never the focus
                    EffectCase{K::Edit, Key::Down, E::Own},
                    EffectCase{K::Edit, Key::Tab, E::NextStop},
                    EffectCase{K::Edit, Key::ShiftTab, E::PreviousStop}));

INSTANTIATE_TEST_SUITE_P(Button, KeyEffects,
                         testing::Values(EffectCase{K::Button, Key::Enter, E::Press},
                                         EffectCase{K::Button, Key::Space, E::PressOnRelease},
                                         EffectCase{K::Button, Key::Escape, E::Own},
                                         EffectCase{K::Button, Key::Right, E::NextStop},
                                         EffectCase{K::Button, Key::Down, E::NextStop},
                                         EffectCase{K::Button, Key::Left, E::PreviousStop},
                                         EffectCase{K::Button, Key::Up, E::PreviousStop},
                                         EffectCase{K::Button, Key::Tab, E::NextStop},
                                         EffectCase{K::Button, Key::ShiftTab, E::PreviousStop}));

// Controls that never hold the focus give no key a meaning.
INSTANTIATE_TEST_SUITE_P(Passive, KeyEffects,
                         testing::Values(EffectCase{K::Label, Key::Enter, E::Own},
                                         EffectCase{K::Panel, Key::Tab, E::Own},
                                         EffectCase{K::Image, Key::Space, E::Own}));

// No key has two rules for one kind of control: the first would hide the second.
TEST(KeyRules, EachKeyOnceForEachKind) {
  const auto rules = KeyRules();
  for (std::size_t i = 0; i < rules.size(); ++i) {
    for (std::size_t j = i + 1; j < rules.size(); ++j) {
      EXPECT_FALSE(rules[i].kind == rules[j].kind && rules[i].key == rules[j].key)
          << "rules " << i << " and " << j;
    }
  }
}

// Where a focus-moving key goes in the tab order VOLT, D_P, D_R, Berechnen, V_F, I_F: round
// the ends in a native window; on the page, off the ends to the browser (no stop, "").
struct MoveCase {
  std::string_view from;
  KeyEffect effect;
  TabEnds ends;
  std::string_view to;
  bool selectText;
};

class KeyFocusMoves : public testing::TestWithParam<MoveCase> {};

TEST_P(KeyFocusMoves, FollowTheTabOrderAndSelectAFieldReached) {
  const MoveCase& c = GetParam();
  const KeyFocusMove move = FocusMoveOf(FindControl(c.from), c.effect, c.ends);
  if (c.to.empty()) {
    EXPECT_EQ(move.to, nullptr) << move.to->name;
    EXPECT_FALSE(move.selectText);
    return;
  }
  ASSERT_NE(move.to, nullptr);
  EXPECT_EQ(move.to->name, c.to);
  EXPECT_EQ(move.selectText, c.selectText);
}

constexpr TabEnds kWrap = TabEnds::Wrap;
constexpr TabEnds kToPage = TabEnds::ToPage;

INSTANTIATE_TEST_SUITE_P(Window, KeyFocusMoves,
                         testing::Values(MoveCase{"Berechnen", E::NextStop, kWrap, "V_F", true},
                                         MoveCase{"Berechnen", E::PreviousStop, kWrap, "D_R", true},
                                         MoveCase{"D_R", E::NextStop, kWrap, "Berechnen", false},
                                         MoveCase{"V_F", E::PreviousStop, kWrap, "Berechnen",
                                                  false},
                                         MoveCase{"I_F", E::NextStop, kWrap, "VOLT", true},
                                         MoveCase{"VOLT", E::PreviousStop, kWrap, "I_F", true}));

// The native windows wrap unless told otherwise: their front ends name no TabEnds.
TEST(KeyFocusMoves, WrapUnlessTheFrontEndSaysOtherwise) {
  EXPECT_EQ(FocusMoveOf(FindControl("I_F"), E::NextStop).to, FindControl("VOLT"));
  EXPECT_EQ(FocusMoveOf(FindControl("VOLT"), E::PreviousStop).to, FindControl("I_F"));
}

INSTANTIATE_TEST_SUITE_P(Page, KeyFocusMoves,
                         testing::Values(MoveCase{"I_F", E::NextStop, kToPage, "", false},
                                         MoveCase{"VOLT", E::PreviousStop, kToPage, "", false},
                                         // Only the ends differ.
                                         MoveCase{"I_F", E::PreviousStop, kToPage, "V_F", true},
                                         MoveCase{"VOLT", E::NextStop, kToPage, "D_P", true},
                                         MoveCase{"Berechnen", E::NextStop, kToPage, "V_F", true},
                                         MoveCase{"V_F", E::PreviousStop, kToPage, "Berechnen",
                                                  false}));

// The focus after a box: the control held gets it back as the move that was under way would
// have left it, but the mouse press ends on the box.
struct AfterBoxCase {
  std::string_view holding;
  std::optional<FocusMove> moving;
  bool selectText;
  bool pressTaken;
};

class AfterBoxes : public testing::TestWithParam<AfterBoxCase> {};

TEST_P(AfterBoxes, GiveTheFocusToTheControlHeld) {
  const AfterBoxCase& c = GetParam();
  const ControlRow& holding = *FindControl(c.holding);
  const FocusAfterBox after = AfterBox(holding, c.moving);
  EXPECT_EQ(after.control, &holding);
  EXPECT_EQ(after.selectText, c.selectText);
  EXPECT_EQ(after.pressTaken, c.pressTaken);
}

INSTANTIATE_TEST_SUITE_P(
    Window, AfterBoxes,
    testing::Values(
        // "1e39" in VOLT, then Tab: D_P is entered, its text selected.
        AfterBoxCase{"D_P", FocusMove::Keyboard, true, false},
        // "127e+3143" in V_F, then a click into I_F: I_F is entered without the click.
        AfterBoxCase{"I_F", FocusMove::Mouse, false, true},
        // A faulty field left by Tab onto the button, or by a press on it that clicks nothing.
        AfterBoxCase{"Berechnen", FocusMove::Keyboard, false, false},
        AfterBoxCase{"Berechnen", FocusMove::Mouse, false, true},
        // The notice or the error of a calculation: the button keeps the focus.
        AfterBoxCase{"Berechnen", std::nullopt, false, false}));

TEST(SelectsTextOnEntry, OnlyAFieldEnteredByTheKeyboard) {
  EXPECT_TRUE(SelectsTextOnEntry(K::Edit, FocusMove::Keyboard));
  EXPECT_FALSE(SelectsTextOnEntry(K::Edit, FocusMove::Mouse));
  EXPECT_FALSE(SelectsTextOnEntry(K::Button, FocusMove::Keyboard));
}

}  // namespace
}  // namespace vorwiderstand::form
