#include "tests/form/model/window_model.h"

#include <algorithm>
#include <utility>

#include "core/circuit/commit_field.h"
#include "core/circuit/german_texts.h"
#include "form/field_text.h"

namespace vorwiderstand::model {
namespace {

bool HighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool LowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// Caret steps go over whole characters: a surrogate pair is one.
int Next(const std::u16string& text, int at) {
  const auto n = static_cast<int>(text.size());
  if (at >= n) return n;
  if (HighSurrogate(text[at]) && at + 1 < n && LowSurrogate(text[at + 1])) return at + 2;
  return at + 1;
}
int Previous(const std::u16string& text, int at) {
  if (at <= 0) return 0;
  if (LowSurrogate(text[at - 1]) && at >= 2 && HighSurrogate(text[at - 2])) return at - 2;
  return at - 1;
}

int Length(const FieldState& f) {
  return static_cast<int>(f.text.size());
}

void Collapse(FieldState& f, int at) {
  f.caret = at;
  f.anchor = at;
}

void SelectAll(FieldState& f) {
  f.anchor = 0;
  f.caret = Length(f);
}

bool HasSelection(const FieldState& f) {
  return f.caret && *f.caret != f.anchor;
}

// Replaces the selection (or inserts at the caret) and puts the caret after the new text.
void Replace(FieldState& f, std::u16string_view with) {
  const int from = std::min(*f.caret, f.anchor);
  const int to = std::max(*f.caret, f.anchor);
  f.text.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from), with);
  Collapse(f, from + static_cast<int>(with.size()));
}

// Where a press puts the caret: at the near end of the text, when all of it can be seen and
// the click lies beyond it; a longer text may be scrolled, so the place is not known.
std::optional<int> CaretAt(const FieldState& f, Spot::Kind kind) {
  const bool short_ascii =
      f.text.size() <= 4 &&
      std::all_of(f.text.begin(), f.text.end(), [](char16_t c) { return c >= 0x20 && c < 0x7F; });
  if (!short_ascii) return std::nullopt;
  return kind == Spot::Kind::FieldStart ? 0 : Length(f);
}

// The next or previous stop in the form's tab order, round the end.
const Control* Neighbour(const Control* from, bool next) {
  const auto stops = form::TabStops();
  const auto at = std::find(stops.begin(), stops.end(), from) - stops.begin();
  const auto n = static_cast<std::ptrdiff_t>(stops.size());
  return stops[static_cast<std::size_t>((at + (next ? 1 : n - 1)) % n)];
}

form::Box ErrorBox(MathErrorKind kind, const std::string& caption) {
  // Every fault message ends in a letter, so each is shown with a closing period.
  return form::Box{std::string(FaultMessage(kind)) + ".", caption, form::Box::Icon::Stop};
}

}  // namespace

bool IsField(const Control& control) {
  return control.field.has_value();
}

InputField FieldOf(const Control& control) {
  return *control.field;
}

const Control& ButtonControl() {
  static const Control& button = *std::find_if(
      form::Controls().begin(), form::Controls().end(),
      [](const Control& control) { return control.kind == form::ControlKind::Button; });
  return button;
}

std::string_view KeyName(Key key) {
  static constexpr std::string_view kNames[] = {
      "Tab",       "Shift+Tab",  "Ctrl+Tab",    "Left",    "Right", "Up",
      "Down",      "Shift+Left", "Shift+Right", "Home",    "End",   "Shift+Home",
      "Shift+End", "Ctrl+A",     "Backspace",   "Delete",  "Enter", "KeypadEnter",
      "Space",     "Esc",        "PageUp",      "PageDown"};
  return kNames[static_cast<std::size_t>(key)];
}

bool NeedsCaret(Key key) {
  switch (key) {
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
    case Key::ShiftLeft:
    case Key::ShiftRight:
    case Key::ShiftHome:
    case Key::ShiftEnd:
    case Key::Backspace:
    case Key::Delete:
    case Key::Space:
      return true;
    default:
      return false;
  }
}

std::string SpotName(const Spot& spot) {
  const std::string name = spot.control ? std::string(spot.control->name) : "Background";
  switch (spot.kind) {
    case Spot::Kind::FieldStart:
      return name + "@start";
    case Spot::Kind::FieldEnd:
      return name + "@end";
    case Spot::Kind::Button:
    case Spot::Kind::Passive:
      return name;
  }
  return "?";
}

std::u16string FieldState::selected() const {
  if (!caret) return {};
  const int from = std::min(*caret, anchor);
  const int to = std::max(*caret, anchor);
  return text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (HighSurrogate(text[i]) && i + 1 < text.size() && LowSurrogate(text[i + 1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The transitions. What each one states is a rule of the window; the core's CommitField and
// Calculate are its rules for numbers.
namespace {

class Rules {
 public:
  explicit Rules(Model& m) : m_(m) {}

  // Leaving a field by a real focus move commits its text; a fault opens the error box and
  // leaves the text and the stored quantity as they were. The focus move completes either way.
  // Returns whether the commit raised.
  bool leave() {
    if (!IsField(*m_.focus)) return false;
    FieldState& f = m_.field(*m_.focus);
    if (f.caret) f.anchor = *f.caret;  // a field that loses the focus shows no selection
    try {
      const std::string shown =
          CommitField(m_.values, FieldOf(*m_.focus), FieldBytes(f.text)).Shown;
      f.text.assign(shown.begin(), shown.end());
      Collapse(f, Length(f));
      return false;
    } catch (const EMathError& error) {
      m_.box = ErrorBox(error.Kind(), m_.errorCaption);
      return true;
    }
  }

  // Tab, Shift+Tab and the arrows on the button: entering a field by keyboard selects it all.
  void moveByKeyboard(bool next) {
    leave();
    m_.focus = Neighbour(m_.focus, next);
    if (IsField(*m_.focus)) SelectAll(m_.field(*m_.focus));
  }

  // A press of Berechnen calculates from the stored quantities, to its end or to its fault, and
  // keeps what it stored either way. The user sees the outcome in order: the notice first, if
  // due, with the old results still shown; then the new results, or the error box of the fault
  // with the results left as they were. Nothing can happen in between but answering the notice.
  void calculate() {
    bool notice = false;
    Outcome outcome;
    try {
      outcome.texts =
          Calculate(m_.values, [&](std::string_view, std::string_view) { notice = true; });
    } catch (const EMathError& error) {
      outcome.fault = error.Kind();
    }
    if (notice) {
      m_.box = form::Box{"Spannung zu klein", "Hinweis", form::Box::Icon::None};
      m_.afterNotice = outcome;
    } else {
      show(outcome);
    }
  }

  void show(const Outcome& outcome) {
    if (outcome.texts) {
      m_.resistance = outcome.texts->Resistance;
      m_.power = outcome.texts->Power;
    } else {
      m_.box = ErrorBox(outcome.fault, m_.errorCaption);
    }
  }

  void fieldKey(Key key) {
    if (key == Key::Tab || key == Key::ShiftTab) {
      moveByKeyboard(key == Key::Tab);
    } else {
      EditField(m_.field(*m_.focus), key);
    }
  }

  // While Berechnen has the focus, Enter and Space press it and the arrows move the focus
  // along the tab order.
  void buttonKey(Key key) {
    switch (key) {
      case Key::Tab:
      case Key::Right:
      case Key::Down:
      case Key::ShiftRight:
        moveByKeyboard(true);
        return;
      case Key::ShiftTab:
      case Key::Left:
      case Key::Up:
      case Key::ShiftLeft:
        moveByKeyboard(false);
        return;
      case Key::Enter:
      case Key::KeypadEnter:
      case Key::Space:
        calculate();
        return;
      default:
        return;
    }
  }

  // A mouse press moves the focus to a field or the button; an error box opened by the commit
  // that this move causes takes the press with it.
  void press(const Spot& spot) {
    m_.mouseHeld = true;
    m_.heldAt = spot;
    switch (spot.kind) {
      case Spot::Kind::FieldStart:
      case Spot::Kind::FieldEnd: {
        const bool moved = m_.focus != spot.control;
        const bool taken = moved && leave();
        m_.focus = spot.control;
        FieldState& f = m_.field(*spot.control);
        if (!taken) {
          f.caret = CaretAtPress(f, spot.kind);
          f.anchor = f.caret.value_or(0);
        }
        return;
      }
      case Spot::Kind::Button: {
        const bool taken = leave();
        m_.focus = &ButtonControl();
        m_.buttonDown = !taken;
        return;
      }
      case Spot::Kind::Passive:
        return;  // captions, pictures, panels and the background never take the focus
    }
  }

  // Only a release over the button that the press went down on is a click.
  void release(const Spot& spot) {
    m_.mouseHeld = false;
    const bool click = m_.buttonDown && spot.kind == Spot::Kind::Button;
    m_.buttonDown = false;
    if (click) calculate();
  }

 private:
  Model& m_;
};

}  // namespace

Model Model::Start(std::string errorCaption) {
  Model m;
  m.errorCaption = std::move(errorCaption);
  m.values = DefaultCircuitValues();
  for (const InputField field : kInputFields) {
    const std::string text = InputFieldStartupText(field);
    FieldState& f = m.fields[static_cast<std::size_t>(field)];
    f.text.assign(text.begin(), text.end());
    Collapse(f, Length(f));
  }
  // Filled in and calculated before it is shown; the first activation focuses the first tab
  // stop (VOLT) and selects its text.
  Rules(m).calculate();
  m.focus = form::TabStops().front();
  SelectAll(m.field(*m.focus));
  return m;
}

std::optional<int> CaretAtPress(const FieldState& field, Spot::Kind kind) {
  return CaretAt(field, kind);
}

void TypeInto(FieldState& field, std::u16string_view text) {
  if (!text.empty()) Replace(field, text);
}

void LoseSelection(FieldState& field) {
  if (field.caret) field.anchor = *field.caret;
}

void ShowWritten(FieldState& field, std::u16string_view text) {
  field.text.assign(text.begin(), text.end());
  Collapse(field, Length(field));
}

void SelectWhole(FieldState& field) {
  SelectAll(field);
}

void EditField(FieldState& f, Key key) {
  const int length = Length(f);
  switch (key) {
    case Key::Left:
    case Key::Up:
      Collapse(f, Previous(f.text, *f.caret));  // from the caret, dropping any selection
      return;
    case Key::Right:
    case Key::Down:
      Collapse(f, Next(f.text, *f.caret));
      return;
    case Key::ShiftLeft:
      f.caret = Previous(f.text, *f.caret);
      return;
    case Key::ShiftRight:
      f.caret = Next(f.text, *f.caret);
      return;
    case Key::Home:
      Collapse(f, 0);
      return;
    case Key::End:
      Collapse(f, length);
      return;
    case Key::ShiftHome:
      f.caret = 0;
      return;
    case Key::ShiftEnd:
      f.caret = length;
      return;
    case Key::SelectAll:
      SelectAll(f);
      return;
    case Key::Backspace:
      if (!HasSelection(f)) f.anchor = Previous(f.text, *f.caret);
      Replace(f, u"");
      return;
    case Key::Delete:
      if (!HasSelection(f)) f.anchor = Next(f.text, *f.caret);
      Replace(f, u"");
      return;
    case Key::Space:
      Replace(f, u" ");
      return;
    // Enter and Esc press no button here; Ctrl+Tab is no focus move; a field has no pages.
    case Key::Tab:
    case Key::ShiftTab:
    case Key::CtrlTab:
    case Key::Enter:
    case Key::KeypadEnter:
    case Key::Escape:
    case Key::PageUp:
    case Key::PageDown:
      return;
  }
}

bool Model::caretKnown() const {
  return !IsField(*focus) || field(*focus).caret.has_value();
}

void Model::type(std::u16string_view text) {
  if (box || !IsField(*focus) || text.empty()) return;  // one key per character
  Replace(field(*focus), text);
}

void Model::key(Key k) {
  if (box) return;
  if (IsField(*focus)) {
    Rules(*this).fieldKey(k);
  } else {
    Rules(*this).buttonKey(k);
  }
}

void Model::press(const Spot& spot) {
  if (!box) Rules(*this).press(spot);
}

void Model::release(const Spot& spot) {
  if (!box) Rules(*this).release(spot);
}

void Model::answerBox() {
  if (!box) return;
  box.reset();
  if (afterNotice) {
    const Outcome outcome = *afterNotice;
    afterNotice.reset();
    Rules(*this).show(outcome);
  }
}

}  // namespace vorwiderstand::model
