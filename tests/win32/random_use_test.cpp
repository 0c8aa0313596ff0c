// The Windows window under random use, held to the model of what the window shows
// (tests/form/model): the shared runner draws sequences of user actions (typing, keys, mouse
// presses and releases anywhere in the window, answers to the boxes) by seed, gives each to the
// real window through Windows' input and to the model, and after every action both must show
// the same. A sequence that fails is shrunk and printed with its seed, which replays it:
//   random_use_test --seed 123457 --actions 1
//   random_use_test --seed 1 --actions 20000      # as many sequences as that takes
#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "form/control_table.h"
#include "tests/form/model/driver.h"
#include "tests/form/model/random_run.h"
#include "tests/form/model/scenarios.h"
#include "tests/form/model/shown.h"
#include "tests/form/model/window_model.h"
#include "tests/win32/window_driver.h"
#include "win32/program.h"
#include "win32/wide_text.h"

namespace {

namespace model = vorwiderstand::model;
using model::Answer;
using model::Key;
using model::Model;
using model::Spot;
using vorwiderstand::win32::testing::Modifier;
using vorwiderstand::win32::testing::Seen;
using vorwiderstand::win32::testing::WindowDriver;

model::Shown ShownOf(const Seen& s);

// A new window, given each action through Windows' input.
class Window : public model::Driver {
 public:
  Window() : form_(window_.form()) {}

  void type(const std::u16string& text) override {
    window_.type(std::wstring(text.begin(), text.end()));
  }
  void click(const Spot& spot) override { window_.click(pointOf(spot)); }
  void press(const Spot& spot) override { window_.press(pointOf(spot)); }
  void release(const Spot& spot) override { window_.release(pointOf(spot)); }
  void switchAwayAndBack() override { window_.switchAwayAndBack(); }
  void key(Key k) override {
    constexpr int kShift = static_cast<int>(Modifier::Shift);
    constexpr int kCtrl = static_cast<int>(Modifier::Control);
    struct KeyStroke {
      WORD key;
      int modifiers;
      bool extended;
    };
    static const std::map<Key, KeyStroke> kStrokes = {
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
    const KeyStroke stroke = kStrokes.at(k);
    window_.key(stroke.key, stroke.modifiers, stroke.extended);
  }

  void answer(Answer how) override {
    switch (how) {
      case Answer::ClickOk: {
        if (!window_.clickBoxOk()) throw std::runtime_error("no box to answer");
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

  model::Shown shown() override { return ShownOf(window_.seen()); }

  // While a box is open the window also takes no input.
  std::string differences(const Model& m) override {
    const Seen s = window_.seen();
    std::string differences = model::Differences(m, ShownOf(s));
    if (s.enabled == m.box.has_value()) {
      differences += "  window enabled: window \"" + std::to_string(s.enabled) + "\", model \"" +
                     std::to_string(!m.box) + "\"\n";
    }
    return differences;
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

  WindowDriver window_;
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

}  // namespace

int main(int argc, char** argv) {
  model::RandomUse use;
  use.errorCaption = vorwiderstand::win32::Utf8(vorwiderstand::win32::ProgramTitle());
  use.open = [] { return std::make_unique<Window>(); };
  const model::RunOptions options = model::ParseRunOptions(argc, argv);
  use.replay = [&options](std::uint64_t seed) {
    return "random_use_test.exe --seed " + std::to_string(seed) + " --actions 1 --longest " +
           std::to_string(options.longest);
  };
  // --scenarios: the window's scripted scenarios (tests/form/model/scenarios.h) instead.
  if (argc > 1 && std::string(argv[1]) == "--scenarios") {
    return model::PlayScenarios(use.open, std::cout);
  }
  return model::RunRandomUse(options, use, std::cout);
}
