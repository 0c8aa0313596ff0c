/*
 * Turns each user action into calls on a form::Window and carries out the effects it returns on a
 * small platform state: field texts, focus, open box, held button. Work that must follow an effect
 * travels as a continuation, so an action cut short by a box resumes when answer() closes it. The
 * window is asked first, and a control acts by itself only where the answer says `own`. shown()
 * reads the result back for comparison with the model.
 */
#include "tests/form/model/form_window_driver.h"

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "form/field_text.h"
#include "form/window.h"
#include "tests/form/model/shown.h"
#include "tests/form/model/window_model.h"

namespace vorwiderstand::model {
namespace {

// Shift is the second value and Ctrl the third, so CtrlTab becomes {Tab, false, true}. Keys
// without a name here, Backspace among them, reach the window as Other; key() still passes the
// original key to EditField.
form::KeyStroke KeyStrokeOf(Key key) {
  using N = form::KeyStroke::Name;
  switch (key) {
    case Key::Tab:
      return {N::Tab};
    case Key::ShiftTab:
      return {N::Tab, true};
    case Key::CtrlTab:
      return {N::Tab, false, true};
    case Key::Left:
      return {N::Left};
    case Key::Right:
      return {N::Right};
    case Key::Up:
      return {N::Up};
    case Key::Down:
      return {N::Down};
    case Key::ShiftLeft:
      return {N::Left, true};
    case Key::ShiftRight:
      return {N::Right, true};
    case Key::SelectAll:
      return {N::Other, false, true};
    case Key::Enter:
    case Key::KeypadEnter:
      return {N::Enter};
    case Key::Space:
      return {N::Space};
    case Key::Escape:
      return {N::Escape};
    default:
      return {N::Other};
  }
}

// The platform under form::Window: what it shows, and how its controls answer by themselves.
class FormWindowDriver : public Driver {
 public:
  explicit FormWindowDriver(const std::string& title) : window_(title) {
    apply(window_.FormCreate().effects, {});
    apply(window_.Activate().effects, {});
  }

  void type(const std::u16string& text) override {
    if (box_ || !focus_ || !focus_->field) return;
    TypeInto(field(*focus_), text);
  }

  // The control's own response is the continuation, so it runs after the window's effects, on
  // whichever control has the focus by then.
  void key(Key key) override {
    if (box_ || !focus_) return;
    const form::Answer answer = window_.KeyDown(*focus_, KeyStrokeOf(key));
    apply(answer.effects, [this, key, own = answer.own] {
      if (!own) return;
      if (focus_->field) {
        EditField(field(*focus_), key);
      } else if (key == Key::Space) {
        // The platform's button presses on the release of Space.
        apply(window_.BerechnenClick(false).effects, {});
      }
    });
  }

  void press(const Spot& spot) override {
    if (box_) return;
    if (!spot.control || spot.kind == Spot::Kind::Passive) return;
    const Control* on = spot.control;
    // Captures by value because a box raised by the focus move can delay it until after press()
    // has returned. MousePress is therefore asked only once the move is complete.
    auto reach = [this, on, spot] {
      const form::Answer answer = window_.MousePress(*on);
      apply(answer.effects, [this, on, spot, own = answer.own] {
        if (!own) return;
        if (on->field) {
          FieldState& f = field(*on);
          f.caret = CaretAtPress(f, spot.kind);
          // With no known caret position the anchor falls back to 0.
          f.anchor = f.caret.value_or(0);
        } else {
          down_ = true;
        }
      });
    };
    if (focus_ != on) {
      moveFocus(*on, form::FocusMove::Mouse, reach);
    } else {
      reach();
    }
  }

  // An open box swallows the release, so a click() whose press raises a box goes no further than
  // the press.
  void release(const Spot& spot) override {
    if (box_) return;
    const bool click = down_ && spot.kind == Spot::Kind::Button;
    down_ = false;
    if (click) apply(window_.BerechnenClick(true).effects, {});
  }

  void click(const Spot& spot) override {
    press(spot);
    release(spot);
  }

  // All ways of answering close the box alike. The box and its continuation are cleared before the
  // effects run, since BoxClosed may itself raise a box and store a new continuation.
  void answer(Answer /*how*/) override {
    if (!box_) return;
    box_.reset();
    auto then = std::move(afterBox_);
    afterBox_ = {};
    apply(window_.BoxClosed().effects, then);
  }

  void switchAwayAndBack() override { apply(window_.Activate().effects, {}); }

  Shown shown() override {
    Shown s;
    for (std::size_t i = 0; i < fields_.size(); ++i) s.texts[i] = fields_[i].text;
    s.resistance = resistance_;
    s.power = power_;
    // While a box is open the window's own idea of the focus counts, because focus_ may already be
    // on the control being entered.
    const Control* focus = box_ ? window_.focused() : focus_;
    if (focus) s.focus = std::string(focus->name);
    if (focus_ && focus_->field && field(*focus_).caret) {
      s.caret = *field(*focus_).caret;
      s.selected = field(*focus_).selected();
    }
    s.box = box_;
    if (box_) s.boxButtons = "OK;";
    s.values = window_.values();
    s.drawnAsDefault = !box_ && focus_ == &ButtonControl();
    s.down = down_;
    s.active = !box_;
    return s;
  }

 private:
  FieldState& field(const Control& control) { return fields_[form::FieldIndex(*control.field)]; }

  // The platform's focus goes to `to`; the window hears of the control it leaves.
  void moveFocus(const Control& to, form::FocusMove move, std::function<void()> then) {
    // focus_ changes before the window hears of it, so a Focus effect in its reply is compared
    // with the new control. At start-up there is nothing to leave and `then` runs directly.
    const Control* from = std::exchange(focus_, &to);
    if (!from) {
      if (then) then();
      return;
    }
    std::string text;
    if (from->field) {
      LoseSelection(field(*from));
      text = FieldBytes(field(*from).text);
    }
    apply(window_.FocusLeaves(*from, text, &to, move).effects, std::move(then));
  }

  // Carries out the window's effects in order; a box waits for the user, and what follows it
  // (the window's answer to its closing, then `then`) goes on once it is answered.
  void apply(std::vector<form::Effect> effects, std::function<void()> then, std::size_t from = 0) {
    // Every early return below hands the rest of the list on with i + 1. For {ShowBox, SelectAll},
    // the box stores a resumption from 1; answering runs BoxClosed's effects, then SelectAll, then
    // `then`, which thus runs once.
    for (std::size_t i = from; i < effects.size(); ++i) {
      const form::Effect& e = effects[i];
      switch (e.kind) {
        case form::Effect::Kind::SetText:
          ShowWritten(field(*e.control), FieldText(e.text));
          break;
        case form::Effect::Kind::Focus:
          if (focus_ != e.control) {
            moveFocus(*e.control, e.move,
                      [this, effects, then, i] { apply(effects, then, i + 1); });
            return;
          }
          break;
        case form::Effect::Kind::SelectAll:
          SelectWhole(field(*e.control));
          break;
        // moveFocus leaves the entered field's caret alone, so keeping it takes no work.
        case form::Effect::Kind::KeepCaret:
          break;
        case form::Effect::Kind::ShowBox:
          if (box_) throw std::logic_error("a box over a box");
          box_ = e.box;
          afterBox_ = [this, effects, then, i] { apply(effects, then, i + 1); };
          return;
        case form::Effect::Kind::ShowResults:
          resistance_ = e.results.Resistance;
          power_ = e.results.Power;
          break;
        // A press waiting as a continuation still runs and puts the question to MousePress, whose
        // `own` decides whether it counts.
        case form::Effect::Kind::DropPress:
          break;
        case form::Effect::Kind::Push: {
          const form::Answer pushed = window_.BerechnenClick(false);
          apply(pushed.effects, [this, effects, then, i] { apply(effects, then, i + 1); });
          return;
        }
      }
    }
    if (then) then();
  }

  form::Window window_;
  std::array<FieldState, kInputFields.size()> fields_{};
  std::string resistance_;
  std::string power_;
  // Null until the first moveFocus; compared by address, so controls must be the same objects the
  // window hands out.
  const Control* focus_ = nullptr;
  std::optional<form::Box> box_;
  std::function<void()> afterBox_;
  bool down_ = false;  // the button is held down by the mouse
};

}  // namespace

std::unique_ptr<Driver> OpenFormWindow(const std::string& title) {
  return std::make_unique<FormWindowDriver>(title);
}

}  // namespace vorwiderstand::model
