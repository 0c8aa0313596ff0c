#include "form/keys.h"

#include <array>

#include "form/focus.h"

namespace vorwiderstand::form {
namespace {

using K = ControlKind;
using E = KeyEffect;

constexpr std::array<KeyRule, 12> kKeyRules{{
    // A field keeps Enter and Esc to itself: a window with one button presses it by neither
    // while the user types.
    {K::Edit, Key::Enter, E::Nothing},
    {K::Edit, Key::Escape, E::Nothing},
    {K::Edit, Key::Tab, E::NextStop},
    {K::Edit, Key::ShiftTab, E::PreviousStop},
    // The button: Enter presses it at once, Space as the platform's button does; the arrows
    // step through the window as Tab and Shift+Tab do, since the button has nothing to move in.
    {K::Button, Key::Enter, E::Press},
    {K::Button, Key::Space, E::PressOnRelease},
    {K::Button, Key::Tab, E::NextStop},
    {K::Button, Key::ShiftTab, E::PreviousStop},
    {K::Button, Key::Right, E::NextStop},
    {K::Button, Key::Down, E::NextStop},
    {K::Button, Key::Left, E::PreviousStop},
    {K::Button, Key::Up, E::PreviousStop},
}};

}  // namespace

std::span<const KeyRule> KeyRules() {
  return kKeyRules;
}

KeyEffect EffectOf(ControlKind kind, Key key) {
  for (const KeyRule& rule : kKeyRules) {
    if (rule.kind == kind && rule.key == key) return rule.effect;
  }
  return KeyEffect::Own;
}

KeyFocusMove FocusMoveOf(const ControlRow* from, KeyEffect effect, TabEnds ends) {
  const bool forward = effect == KeyEffect::NextStop;
  const auto stops = TabStops();
  if (ends == TabEnds::ToPage && from == (forward ? stops.back() : stops.front())) return {};
  const ControlRow& to = NextTabStop(from, forward);
  return {&to, SelectsTextOnEntry(to.kind, FocusMove::Keyboard)};
}

}  // namespace vorwiderstand::form
