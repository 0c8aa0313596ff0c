#pragma once

// One user action as every front end's random test draws it, and what it does to the model.
// A front end's test gives the same action to its window through its platform's input; the
// model's answer is the same everywhere, so it is stated once here.

#include <string>
#include <utility>
#include <vector>

#include "tests/form/model/window_model.h"

namespace vorwiderstand::model {

// How a box is answered.
enum class Answer { ClickOk, Enter, Space, Escape };

struct Action {
  enum class Kind { Type, Key, Click, Press, Release, Answer, SwitchAway };
  Kind kind = Kind::Key;
  std::u16string text;  // for Type
  Key key = Key::Tab;   // for Key
  Spot spot;            // for Click, Press and Release
  Answer answer = Answer::ClickOk;
};

// A spot inside a field, where a press places the caret.
bool IsFieldSpot(const Spot& spot);

// Applies the action to the model, as the window must answer it.
void Apply(const Action& action, Model& model);

// Gives the action to a front end's window driver, which offers type(text), key(key),
// click(spot), press(spot), release(spot), answer(how) and switchAwayAndBack().
template <typename Driver>
void Perform(const Action& a, Driver& driver) {
  switch (a.kind) {
    case Action::Kind::Type:
      driver.type(a.text);
      return;
    case Action::Kind::Key:
      driver.key(a.key);
      return;
    case Action::Kind::Click:
      driver.click(a.spot);
      return;
    case Action::Kind::Press:
      driver.press(a.spot);
      return;
    case Action::Kind::Release:
      driver.release(a.spot);
      return;
    case Action::Kind::Answer:
      driver.answer(a.answer);
      return;
    case Action::Kind::SwitchAway:
      driver.switchAwayAndBack();
      return;
  }
}

// The action as a line of a printed sequence: Type("12"), Key(Tab), Click(VOLT@start),
// AnswerBox(Enter), ...
std::string Describe(const Action& action);

// Texts that find faults: ordinary numbers, values at the edges of the 6-byte real and of
// 32-bit counts, texts that are no number, blanks, commas, long texts, letters beyond Latin-1.
const std::vector<std::u16string>& InterestingTexts();

// The letters of a random text typed beside the interesting ones.
inline constexpr std::u16string_view kTypedLetters = u"0123456789.-+eE ,";

// Every key a random test presses, with its weight: mostly Tab, which commits.
const std::vector<std::pair<unsigned, Key>>& WeightedKeys();

// The spots of the form's table a random test clicks: the start and end of every field, and
// every control that never takes the focus with the background. The button is the third kind.
const std::vector<Spot>& FieldSpots();
const std::vector<Spot>& PassiveSpots();

}  // namespace vorwiderstand::model
