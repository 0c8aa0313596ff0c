#include "form/window.h"

#include <utility>

namespace vorwiderstand::form {
namespace {

Effect SetText(const ControlRow& field, std::string text) {
  Effect e;
  e.kind = Effect::Kind::SetText;
  e.control = &field;
  e.text = std::move(text);
  return e;
}

Effect Focus(const ControlRow& control, FocusMove move) {
  Effect e;
  e.kind = Effect::Kind::Focus;
  e.control = &control;
  e.move = move;
  return e;
}

Effect On(Effect::Kind kind, const ControlRow& control) {
  Effect e;
  e.kind = kind;
  e.control = &control;
  return e;
}

Effect ShowBox(Box box) {
  Effect e;
  e.kind = Effect::Kind::ShowBox;
  e.box = std::move(box);
  return e;
}

Effect ShowResults(ResultTexts results) {
  Effect e;
  e.kind = Effect::Kind::ShowResults;
  e.results = std::move(results);
  return e;
}

Effect DropPress() {
  Effect e;
  e.kind = Effect::Kind::DropPress;
  return e;
}

// What a press of Berechnen shows, in order: the notice, while the labels still show the old
// results; then the new results, or the error box and the old results.
std::vector<Effect> PressEffects(const PressAnswer& answer) {
  std::vector<Effect> effects;
  if (answer.notice) effects.push_back(ShowBox(*answer.notice));
  if (answer.results) {
    effects.push_back(ShowResults(*answer.results));
  } else if (answer.error) {
    effects.push_back(ShowBox(*answer.error));
  }
  return effects;
}

}  // namespace

std::optional<Key> KeyOf(KeyStroke stroke) {
  using N = KeyStroke::Name;
  switch (stroke.name) {
    case N::Enter:
      return Key::Enter;
    case N::Escape:
      return Key::Escape;
    case N::Space:
      return Key::Space;
    case N::Tab:
      if (stroke.control || stroke.alt) return std::nullopt;
      return stroke.shift ? Key::ShiftTab : Key::Tab;
    case N::Left:
      return Key::Left;
    case N::Right:
      return Key::Right;
    case N::Up:
      return Key::Up;
    case N::Down:
      return Key::Down;
    case N::Other:
      return std::nullopt;
  }
  return std::nullopt;
}

Window::Window(std::string applicationTitle, TabEnds ends, SessionStart start)
    : session_(std::move(applicationTitle)),
      ends_(ends),
      sessionStarted_(start == SessionStart::WithWindow) {}

Answer Window::flush(Answer answer) {
  while (!queue_.empty() && !boxOpen_) {
    Effect next = std::move(queue_.front());
    queue_.erase(queue_.begin());
    boxOpen_ = next.kind == Effect::Kind::ShowBox;
    answer.effects.push_back(std::move(next));
  }
  return answer;
}

StartAnswer Window::start() {
  StartAnswer started = session_.Start();
  stored_ = started.fields;
  if (onPress_) onPress_(session_.values(), started.press);
  return started;
}

LeaveAnswer Window::commit(const ControlRow& field, std::string_view text) {
  LeaveAnswer left = session_.Leave(*field.field, text);
  if (left.shown) stored_[FieldIndex(*field.field)] = *left.shown;
  return left;
}

Answer Window::FormCreate() {
  const StartAnswer start = this->start();
  // Writing a text from the program runs no handler.
  for (const InputField field : StartupOrder()) {
    queue_.push_back(SetText(FieldControl(field), start.fields[FieldIndex(field)]));
  }
  // The first calculation, exactly as a press of Berechnen.
  for (Effect& e : PressEffects(start.press)) queue_.push_back(std::move(e));
  return flush();
}

Answer Window::Started(const PerField<std::string>& shown, const ControlRow* focusedNow) {
  if (sessionStarted_) return {};
  sessionStarted_ = true;
  focused_ = focusedNow;
  // The window shows the start-up texts and the first results already.
  start();
  Answer answer;
  for (const Held& held : std::exchange(held_, {})) {
    if (!held.field) {
      queuePress();
      answer = flush(std::move(answer));
    } else {
      const LeaveAnswer left = commit(*held.field, held.text);
      if (left.error) {
        queue_.push_back(ShowBox(*left.error));
        answer = flush(std::move(answer));
      } else if (left.shown && shown[FieldIndex(*held.field->field)] == held.text) {
        answer.effects.push_back(SetText(*held.field, *left.shown));
      }
    }
    if (boxOpen_) {
      // The box takes the rest; the focus comes back to where it is now.
      if (focusedNow) {
        queue_.push_back(Focus(*focusedNow, FocusMove::Keyboard));
        if (focusedNow->field) queue_.push_back(On(Effect::Kind::KeepCaret, *focusedNow));
      }
      activated_ = true;
      return answer;
    }
  }
  if (!activated_ && !placed_ && !focusedNow) {
    Answer first = Activate();
    for (Effect& e : first.effects) answer.effects.push_back(std::move(e));
  }
  activated_ = true;
  return answer;
}

Answer Window::Activate() {
  Answer answer;
  if (!activated_) {
    activated_ = true;
    if (!focused_) {
      // The first activation with no control holding the focus: the first tab stop, entered
      // as the keyboard enters it.
      focused_ = TabStops().front();
      answer.effects.push_back(Focus(*focused_, FocusMove::Keyboard));
      if (SelectsTextOnEntry(focused_->kind, FocusMove::Keyboard)) {
        answer.effects.push_back(On(Effect::Kind::SelectAll, *focused_));
      }
      return answer;
    }
  }
  // Activated again (also as a box closes): the focus comes back to the control held, which
  // moves nothing.
  if (focused_) answer.effects.push_back(Focus(*focused_, FocusMove::Keyboard));
  return answer;
}

Answer Window::KeyDown(const ControlRow& on, KeyStroke stroke) {
  if (boxOpen_) return {};
  const std::optional<Key> key = KeyOf(stroke);
  // Tab with Ctrl or Alt moves no focus and reaches no control.
  if (!key && stroke.name == KeyStroke::Name::Tab) return {};
  const KeyEffect effect = key ? EffectOf(on.kind, *key) : KeyEffect::Own;
  switch (effect) {
    case KeyEffect::Nothing:
      return {};
    case KeyEffect::Press:
      return {{On(Effect::Kind::Push, on)}, false};
    case KeyEffect::NextStop:
    case KeyEffect::PreviousStop: {
      const KeyFocusMove move = FocusMoveOf(&on, effect, ends_);
      if (!move.to) return {{}, true};  // past an end of the page's window: the browser's
      Answer answer;
      answer.effects.push_back(Focus(*move.to, FocusMove::Keyboard));
      if (move.selectText) answer.effects.push_back(On(Effect::Kind::SelectAll, *move.to));
      return answer;
    }
    case KeyEffect::PressOnRelease:  // the platform's button presses on the key's release
    case KeyEffect::Own:
      break;
  }
  return {{}, true};
}

Answer Window::FocusLeaves(const ControlRow& from, std::string_view text, const ControlRow* to,
                           FocusMove move) {
  focused_ = to;
  pressTaken_ = false;
  if (!sessionStarted_) {
    placed_ = true;
    if (from.field) held_.push_back({&from, std::string{text}});
    return {};
  }
  if (!from.field || boxOpen_) return {};
  const LeaveAnswer left = commit(from, text);
  if (left.shown) return {{SetText(from, *left.shown)}, false};
  if (!left.error) return {};
  // The field keeps what was typed. A box stops no focus move: once it is closed the control
  // being entered has the focus, as that move enters it, but a mouse press stays with the box.
  queue_.push_back(ShowBox(*left.error));
  if (to) {
    const FocusAfterBox after = AfterBox(*to, move);
    queue_.push_back(Focus(*to, move));
    if (after.selectText) {
      queue_.push_back(On(Effect::Kind::SelectAll, *to));
    } else if (to->field) {
      queue_.push_back(On(Effect::Kind::KeepCaret, *to));
    }
    pressTaken_ = after.pressTaken;
  } else {
    pressTaken_ = move == FocusMove::Mouse;
  }
  return flush();
}

Answer Window::MousePress(const ControlRow& /*on*/) {
  if (boxOpen_) return {};
  if (std::exchange(pressTaken_, false)) return {{DropPress()}, false};
  return {{}, true};
}

Answer Window::BerechnenClick(bool byMouse) {
  if (boxOpen_) return {};
  // A mouse press that a box took ends in no click, even if the box was closed by the
  // keyboard before the button was let go over Berechnen.
  if (byMouse && std::exchange(pressTaken_, false)) return {};
  if (!sessionStarted_) {
    held_.push_back({});
    return {};
  }
  return press();
}

void Window::queuePress() {
  const PressAnswer pressed = session_.Press();
  if (onPress_) onPress_(session_.values(), pressed);
  for (Effect& e : PressEffects(pressed)) queue_.push_back(std::move(e));
}

Answer Window::press() {
  queuePress();
  return flush();
}

LeaveAnswer Window::Type(InputField field, std::string_view text) {
  return commit(FieldControl(field), text);
}

Answer Window::Push() {
  if (boxOpen_ || !sessionStarted_) return {};
  return press();
}

Answer Window::BoxClosed() {
  if (!boxOpen_) return {};
  boxOpen_ = false;
  return flush();
}

}  // namespace vorwiderstand::form
