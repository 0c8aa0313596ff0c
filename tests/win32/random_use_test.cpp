// The Windows window under random use, held to the model of what the window shows
// (tests/form/model): a seeded generator draws sequences of user actions (typing, keys, mouse
// presses and releases anywhere in the window, answers to the boxes), each is given to the
// real window through Windows' input and to the model, and after every action both must
// show the same. A sequence that fails is shrunk to a shortest one that still fails and
// printed with its seed, which replays it:
//   random_use_test --seed 123457 --actions 1
//   random_use_test --seed 1 --actions 20000      # as many sequences as that takes
// The generator is a plain 64-bit mix, so a seed gives the same actions on every machine.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "form/control_table.h"
#include "tests/form/model/action.h"
#include "tests/form/model/shown.h"
#include "tests/form/model/window_model.h"
#include "tests/win32/window_driver.h"
#include "win32/program.h"
#include "win32/wide_text.h"

namespace {

namespace model = vorwiderstand::model;
using Control = model::Control;
using model::Action;
using model::Answer;
using model::IsFieldSpot;
using model::Key;
using model::Model;
using model::Spot;
using vorwiderstand::win32::testing::Modifier;
using vorwiderstand::win32::testing::Seen;
using vorwiderstand::win32::testing::WindowDriver;

constexpr std::size_t kLongestSequence = 60;

// SplitMix64: small, fast, and the same numbers everywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
  // An index drawn by weight.
  std::size_t weighted(const std::vector<unsigned>& weights) {
    unsigned total = 0;
    for (const unsigned w : weights) total += w;
    std::size_t pick = below(total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
      if (pick < weights[i]) return i;
      pick -= weights[i];
    }
    return weights.size() - 1;
  }

 private:
  std::uint64_t state_;
};

// Whether the action makes sense in the model's state. Keys and typing while a box is open
// go to the box, as they do for a person, so only answers and clicks on the window behind
// it are drawn then.
bool Allowed(const Action& a, const Model& m) {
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
      return !m.mouseHeld && !m.box && model::IsField(*m.focus) && m.caretKnown();
    case Action::Kind::Key:
      return !m.mouseHeld && !m.box && (!model::NeedsCaret(a.key) || m.caretKnown());
    case Action::Kind::SwitchAway:
      return !m.mouseHeld && !m.box;
  }
  return false;
}

std::u16string DrawText(Random& random) {
  if (random.weighted({4, 1}) == 0) {
    return model::InterestingTexts()[random.below(model::InterestingTexts().size())];
  }
  std::u16string text;
  for (std::size_t n = random.below(7); n > 0; --n)
    text += model::kTypedLetters[random.below(model::kTypedLetters.size())];
  return text;
}

Key DrawKey(Random& random) {
  const auto& keys = model::WeightedKeys();
  std::vector<unsigned> weights;
  for (const auto& k : keys) weights.push_back(k.first);
  return keys[random.weighted(weights)].second;
}

// Spots in every field, on the button, and on every control that never takes the focus and
// the background, all from the form's table.
Spot DrawSpot(Random& random, unsigned buttonWeight) {
  switch (random.weighted({4, buttonWeight, 2})) {
    case 0:
      return model::FieldSpots()[random.below(model::FieldSpots().size())];
    case 1:
      return Spot{Spot::Kind::Button, &model::ButtonControl()};
    default:
      return model::PassiveSpots()[random.below(model::PassiveSpots().size())];
  }
}

// An action that makes sense in the model's state, weighted towards those that find faults.
Action DrawAction(Random& random, const Model& m) {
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
    } else {
      const bool typing = model::IsField(*m.focus) && m.caretKnown();
      switch (random.weighted({typing ? 14u : 0u, 16, 8, 4, 1})) {
        case 0:
          a.kind = Action::Kind::Type;
          a.text = DrawText(random);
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
    if (Allowed(a, m)) return a;  // a key the state rules out is drawn again
  }
}

// Gives one action to the real window.
class Runner {
 public:
  explicit Runner(WindowDriver& window) : window_(window), form_(window.form()) {}

  void run(const Action& a) { model::Perform(a, *this); }

  // What model::Perform asks of a driver.
  void type(const std::u16string& text) { window_.type(std::wstring(text.begin(), text.end())); }
  void click(const Spot& spot) { window_.click(pointOf(spot)); }
  void press(const Spot& spot) { window_.press(pointOf(spot)); }
  void release(const Spot& spot) { window_.release(pointOf(spot)); }
  void switchAwayAndBack() { window_.switchAwayAndBack(); }
  void key(Key k) {
    constexpr int kShift = static_cast<int>(Modifier::Shift);
    constexpr int kCtrl = static_cast<int>(Modifier::Control);
    struct Stroke {
      WORD key;
      int modifiers;
      bool extended;
    };
    static const std::map<Key, Stroke> kStrokes = {
        {Key::Tab, {VK_TAB, 0, false}},
        {Key::ShiftTab, {VK_TAB, kShift, false}},
        {Key::CtrlTab, {VK_TAB, kCtrl, false}},
        {Key::Left, {VK_LEFT, 0, true}},
        {Key::Right, {VK_RIGHT, 0, true}},
        {Key::Up, {VK_UP, 0, true}},
        {Key::Down, {VK_DOWN, 0, true}},
        {Key::ShiftLeft, {VK_LEFT, kShift, true}},
        {Key::ShiftRight, {VK_RIGHT, kShift, true}},
        {Key::Home, {VK_HOME, 0, true}},
        {Key::End, {VK_END, 0, true}},
        {Key::ShiftHome, {VK_HOME, kShift, true}},
        {Key::ShiftEnd, {VK_END, kShift, true}},
        {Key::SelectAll, {'A', kCtrl, false}},
        {Key::Backspace, {VK_BACK, 0, false}},
        {Key::Delete, {VK_DELETE, 0, true}},
        {Key::Enter, {VK_RETURN, 0, false}},
        {Key::KeypadEnter, {VK_RETURN, 0, true}},
        {Key::Space, {VK_SPACE, 0, false}},
        {Key::Escape, {VK_ESCAPE, 0, false}},
        {Key::PageUp, {VK_PRIOR, 0, true}},
        {Key::PageDown, {VK_NEXT, 0, true}},
    };
    const Stroke stroke = kStrokes.at(k);
    window_.key(stroke.key, stroke.modifiers, stroke.extended);
  }

  void answer(Answer how) {
    switch (how) {
      case Answer::ClickOk: {
        const auto ok = window_.boxButton();
        if (!ok) throw std::runtime_error("no box to answer");
        window_.click(*ok);
        return;
      }
      case Answer::Enter:
        window_.key(VK_RETURN);
        return;
      case Answer::Space:
        window_.key(VK_SPACE);
        return;
      case Answer::Escape:
        window_.key(VK_ESCAPE);
        return;
    }
  }

 private:
  POINT pointOf(const Spot& spot) {
    if (!spot.control) return window_.background();
    HWND control = form_.control(spot.control->name);
    switch (spot.kind) {
      case Spot::Kind::FieldStart:
        return window_.fieldStart(control);
      case Spot::Kind::FieldEnd:
        return window_.fieldEnd(control);
      case Spot::Kind::Button:
      case Spot::Kind::Passive:
        break;
    }
    if (spot.control->kind == vorwiderstand::form::ControlKind::Panel) {
      // The panel's frame, beside the result label that covers the rest of it.
      return window_.call([control] {
        RECT r;
        GetWindowRect(control, &r);
        return POINT{r.left + 3, r.top + 3};
      });
    }
    return window_.centreOf(control);
  }

  WindowDriver& window_;
  vorwiderstand::win32::TForm1& form_;
};

std::u16string U16(const std::wstring& s) {
  return std::u16string(s.begin(), s.end());
}

// What the window shows, in the model's terms.
model::Shown ShownOf(const Seen& s) {
  model::Shown shown;
  for (std::size_t i = 0; i < s.texts.size(); ++i) shown.texts[i] = U16(s.texts[i]);
  shown.resistance = model::ToUtf8(U16(s.resistance));
  shown.power = model::ToUtf8(U16(s.power));
  shown.focus = s.focus;
  shown.caret = s.caret;
  shown.selected = U16(s.selected);
  if (s.box) {
    shown.box = vorwiderstand::form::Box{s.box->text, s.box->caption,
                                         s.box->stopIcon ? vorwiderstand::form::Box::Icon::Stop
                                                         : vorwiderstand::form::Box::Icon::None};
    shown.boxButtons = s.box->buttons + (s.box->otherIcon ? "(another icon)" : "");
  }
  shown.values = s.values;
  shown.drawnAsDefault = s.drawnAsDefault;
  shown.down = s.down;
  shown.active = s.active;
  return shown;
}

// The differences between what the window shows and what the model says it shows; while a
// box is open the window also takes no input.
std::string Differences(const Model& m, const Seen& s) {
  std::string differences = model::Differences(m, ShownOf(s));
  if (s.enabled == m.box.has_value()) {
    differences += "  window enabled: window \"" + std::to_string(s.enabled) + "\", model \"" +
                   std::to_string(!m.box) + "\"\n";
  }
  return differences;
}

struct Counts {
  long actions = 0;
  long notices = 0;
  long errorBoxes = 0;
};

struct Outcome {
  std::size_t run = 0;  // actions run until the first difference, or all
  std::string differences;
};

// Runs the actions that the model allows, in order, on a new window; stops at the first
// difference.
Outcome Play(const std::vector<Action>& actions, const std::string& title, Counts* counts,
             std::vector<Action>* played = nullptr) {
  WindowDriver window;
  Runner runner(window);
  Model m = Model::Start(title);
  Outcome outcome;
  outcome.differences = Differences(m, window.seen());
  if (!outcome.differences.empty()) return outcome;
  for (const Action& a : actions) {
    if (!Allowed(a, m)) continue;
    if (played) played->push_back(a);
    const std::optional<vorwiderstand::form::Box> had = m.box;
    model::Apply(a, m);
    ++outcome.run;
    try {
      runner.run(a);
    } catch (const std::exception& error) {
      outcome.differences =
          std::string("  the window did not take the action: ") + error.what() + "\n";
      return outcome;
    }
    if (counts) {
      ++counts->actions;
      if (m.box && m.box != had) {
        ++(m.box->icon == vorwiderstand::form::Box::Icon::None ? counts->notices
                                                               : counts->errorBoxes);
      }
    }
    outcome.differences = Differences(m, window.seen());
    if (!outcome.differences.empty()) return outcome;
  }
  return outcome;
}

// A shortest sequence found that still fails: pieces of halving length are left out while
// the rest still fails.
std::vector<Action> Shrink(std::vector<Action> failing, const std::string& title) {
  for (std::size_t piece = failing.size() / 2; piece >= 1; piece /= 2) {
    for (std::size_t from = 0; from + piece <= failing.size();) {
      std::vector<Action> candidate(failing.begin(), failing.begin() + static_cast<long>(from));
      candidate.insert(candidate.end(), failing.begin() + static_cast<long>(from + piece),
                       failing.end());
      std::vector<Action> played;
      const Outcome outcome = Play(candidate, title, nullptr, &played);
      if (!outcome.differences.empty()) {
        played.resize(outcome.run);
        failing = played;
      } else {
        from += piece;
      }
    }
    if (piece == 1) break;
  }
  return failing;
}

std::uint64_t Argument(int argc, char** argv, const std::string& name, std::uint64_t fallback) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (argv[i] == name) return std::strtoull(argv[i + 1], nullptr, 10);
  }
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t firstSeed = Argument(argc, argv, "--seed", 1);
  const auto wanted = static_cast<long>(Argument(argc, argv, "--actions", 300));
  const std::string title = vorwiderstand::win32::Utf8(vorwiderstand::win32::ProgramTitle());
  Counts counts;
  long sequences = 0;
  for (std::uint64_t seed = firstSeed; counts.actions < wanted; ++seed) {
    ++sequences;
    Random random(seed);
    // Each seed draws one sequence, the model choosing from what its state allows.
    std::vector<Action> actions;
    Model m = Model::Start(title);
    const std::size_t length = 1 + random.below(kLongestSequence);
    for (std::size_t i = 0; i < length; ++i) {
      actions.push_back(DrawAction(random, m));
      model::Apply(actions.back(), m);
    }
    const Outcome outcome = Play(actions, title, &counts);
    if (outcome.differences.empty()) continue;
    std::cout << "DIFFERENCE FOUND with seed " << seed << " after " << outcome.run << " actions:\n"
              << outcome.differences;
    actions.resize(outcome.run);
    const std::vector<Action> shrunk = Shrink(actions, title);
    std::cout << "Shrunk to " << shrunk.size() << " actions:\n";
    for (const Action& a : shrunk) std::cout << "  " << model::Describe(a) << "\n";
    std::cout << "which gives:\n"
              << Play(shrunk, title, nullptr).differences << "Replay: random_use_test.exe --seed "
              << seed << " --actions 1\n";
    return 1;
  }
  std::cout << "window model: " << counts.actions << " actions in " << sequences
            << " sequences from seed " << firstSeed << " (" << counts.notices << " notices, "
            << counts.errorBoxes << " error boxes), no difference\n";
  return 0;
}
