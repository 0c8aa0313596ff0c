#include "tests/form/model/random_actions.h"

#include <map>

namespace vorwiderstand::model {

std::uint64_t Random::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::size_t Random::weighted(const std::vector<unsigned>& weights) {
  unsigned total = 0;
  for (const unsigned w : weights) total += w;
  std::size_t pick = below(total);
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (pick < weights[i]) return i;
    pick -= weights[i];
  }
  return weights.size() - 1;
}

namespace {

// Which way the key moves the focus along the tab order in the model's state: forward (1),
// backward (-1), or not at all (0).
int TabStep(Key key, const Model& m) {
  switch (key) {
    case Key::Tab:
      return 1;
    case Key::ShiftTab:
      return -1;
    case Key::Right:
    case Key::Down:
    case Key::ShiftRight:
      return IsField(*m.focus) ? 0 : 1;  // on the button; a field moves its caret
    case Key::Left:
    case Key::Up:
    case Key::ShiftLeft:
      return IsField(*m.focus) ? 0 : -1;
    default:
      return 0;
  }
}

// Whether the key takes the focus past an end of the tab order: from the last stop forward or
// from the first backward.
bool LeavesTabOrder(Key key, const Model& m) {
  const int step = TabStep(key, m);
  const auto stops = form::TabStops();
  return (step > 0 && m.focus == stops.back()) || (step < 0 && m.focus == stops.front());
}

}  // namespace

bool Allowed(const Action& a, const Model& m, form::TabEnds ends) {
  switch (a.kind) {
    case Action::Kind::Answer:
      return m.box && !(m.mouseHeld && a.answer == Answer::ClickOk);
    case Action::Kind::Release:
      return m.mouseHeld && !m.box && (!IsFieldSpot(m.heldAt) || a.spot == m.heldAt);
    case Action::Kind::Press:
      return !m.mouseHeld && !m.box;
    case Action::Kind::Click:
      return !m.mouseHeld;
    case Action::Kind::Type:
      return !m.mouseHeld && !m.box && IsField(*m.focus) && m.caretKnown();
    case Action::Kind::Key:
      return !m.mouseHeld && !m.box && (!NeedsCaret(a.key) || m.caretKnown()) &&
             !(ends == form::TabEnds::ToPage && LeavesTabOrder(a.key, m));
    case Action::Kind::SwitchAway:
      return !m.mouseHeld && !m.box;
  }
  return false;
}

namespace {

std::u16string DrawText(Random& random) {
  if (random.weighted({4, 1}) == 0) {
    return InterestingTexts()[random.below(InterestingTexts().size())];
  }
  std::u16string text;
  for (std::size_t n = random.below(7); n > 0; --n)
    text += kTypedLetters[random.below(kTypedLetters.size())];
  return text;
}

// Texts for the focused field; now and then one that leaves the supply too low for the row of
// LEDs at the other fields' start-up values (a low supply, a long row, a high forward voltage),
// so that a short sequence meets the notice too.
std::u16string DrawText(Random& random, const Control& focus) {
  static const std::map<InputField, std::vector<std::u16string>> kTooLow = {
      {InputField::VOLT, {u"1", u"1.5", u"3", u"3.1"}},
      {InputField::D_R, {u"6", u"8", u"40"}},
      {InputField::V_F, {u"9.5", u"12"}}};
  const auto tooLow = kTooLow.find(FieldOf(focus));
  if (tooLow == kTooLow.end() || random.weighted({3, 1}) == 0) return DrawText(random);
  return tooLow->second[random.below(tooLow->second.size())];
}

Key DrawKey(Random& random) {
  std::vector<unsigned> weights;
  for (const auto& k : WeightedKeys()) weights.push_back(k.first);
  return WeightedKeys()[random.weighted(weights)].second;
}

// Spots in every field, on the button, and on every control that never takes the focus and
// the background, all from the form's table.
Spot DrawSpot(Random& random, unsigned buttonWeight) {
  switch (random.weighted({4, buttonWeight, 2})) {
    case 0:
      return FieldSpots()[random.below(FieldSpots().size())];
    case 1:
      return Spot{Spot::Kind::Button, &ButtonControl()};
    default:
      return PassiveSpots()[random.below(PassiveSpots().size())];
  }
}

// An action that makes sense in the model's state, weighted towards those that find faults.
// Right after a box has closed, Ctrl+A and Backspace come often: the control that got the
// focus back must be ready for editing at once.
Action DrawAction(Random& random, const Model& m, bool boxClosed, form::TabEnds ends) {
  for (;;) {
    Action a;
    if (m.box) {
      // Mostly the box is answered; now and then the user clicks the window behind it.
      if (m.mouseHeld || random.weighted({12, 1}) == 0) {
        a.kind = Action::Kind::Answer;
        a.answer = static_cast<Answer>(random.below(4));
      } else {
        a.kind = Action::Kind::Click;
        a.spot = DrawSpot(random, 2);
      }
    } else if (m.mouseHeld) {
      a.kind = Action::Kind::Release;
      a.spot = IsFieldSpot(m.heldAt) ? m.heldAt : DrawSpot(random, 6);
    } else if (const auto editing = boxClosed ? random.weighted({2, 2, 3}) : 2; editing < 2) {
      a.kind = Action::Kind::Key;
      a.key = editing == 0 ? Key::SelectAll : Key::Backspace;
    } else {
      const bool typing = IsField(*m.focus) && m.caretKnown();
      switch (random.weighted({typing ? 14u : 0u, 16, 8, 4, 1})) {
        case 0:
          a.kind = Action::Kind::Type;
          a.text = DrawText(random, *m.focus);
          break;
        case 1:
          a.kind = Action::Kind::Key;
          a.key = DrawKey(random);
          break;
        case 2:
          a.kind = Action::Kind::Click;
          a.spot = DrawSpot(random, 4);
          break;
        case 3:
          a.kind = Action::Kind::Press;
          a.spot = DrawSpot(random, 6);
          break;
        default:
          a.kind = Action::Kind::SwitchAway;
          break;
      }
    }
    if (Allowed(a, m, ends)) return a;  // an action the state rules out is drawn again
  }
}

}  // namespace

std::vector<Action> DrawSequence(std::uint64_t seed, const std::string& errorCaption,
                                 std::size_t longest, form::TabEnds ends) {
  Random random(seed);
  std::vector<Action> actions;
  Model m = Model::Start(errorCaption);
  bool boxClosed = false;
  for (std::size_t n = 1 + random.below(longest); n > 0; --n) {
    const bool hadBox = m.box.has_value();
    actions.push_back(DrawAction(random, m, boxClosed, ends));
    Apply(actions.back(), m);
    boxClosed = hadBox && !m.box;
  }
  return actions;
}

}  // namespace vorwiderstand::model
