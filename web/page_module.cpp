// The page's WebAssembly module: the window (form::Window, with its session) and the card's
// form::DesignerSession for the life of the page, asked through plain C
// functions. Each takes texts as UTF-8 bytes with their lengths and returns a
// JSON answer (web/answer_json.h) that stays valid until the next call. The page
// hands on each event of its window (vw_window_*) and carries out the effects
// answered; controls are named by their names in the form's table.
// Nothing here throws into the script: the sessions answer faults as data, and
// anything else that escapes becomes an error box.
#include <emscripten/emscripten.h>

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/box.h"
#include "form/designer_session.h"
#include "form/field_text.h"
#include "form/session.h"
#include "form/window.h"
#include "web/answer_json.h"

namespace vorwiderstand::web {
namespace {

// A page has no executable whose file name gives the title: it is the
// program's name, as the installed window shows it.
constexpr std::string_view kPageTitle = "Vorwiderstand";

struct Page {
  Page() {
    window.OnPress([this](const CircuitValues& values, const form::PressAnswer& answer) {
      designer.NotePress(values, answer);
      pressed = window.storedTexts();
    });
  }
  // The markup draws the window filled in, and it takes input before the module is there;
  // past the ends of its tab order the browser moves on into the page.
  form::Window window{std::string{kPageTitle}, form::TabEnds::ToPage, form::SessionStart::Later};
  // Told of every press of the window, so it answers for what was calculated.
  form::DesignerSession designer{form::DesignerSession::InitialTexts()};
  // The fields' texts as the last press found them, since the last answer of the window.
  std::optional<form::PerField<std::string>> pressed;
  // The CSS pixels the card shows its pictures in; they are drawn for it.
  double pictureWidth = form::kCircuitDrawingWidth;
  std::string answer;
};

Page& ThePage() {
  static Page page;
  return page;
}

const char* Answer(std::string json) {
  Page& page = ThePage();
  page.answer = std::move(json);
  return page.answer.c_str();
}

// What the script shows when something other than a fault escapes: the error box.
const char* Escaped(const std::exception& error) {
  const form::Box box = form::ErrorBoxFor(error, kPageTitle);
  return Answer("{\"escaped\":" + BoxJsonText(box) + "}");
}

std::string_view Utf8(const char* text, int length) {
  return length > 0 ? std::string_view(text, static_cast<std::size_t>(length)) : std::string_view();
}

std::string Bytes(const char* text, int length) {
  return FieldBytesFromUtf8(Utf8(text, length));
}

// The `count` texts passed for a call, one after the other in `bytes`.
std::vector<std::string_view> Texts(const char* bytes, const int* lengths, int count) {
  std::vector<std::string_view> texts;
  for (int i = 0; i < count; ++i) {
    texts.push_back(Utf8(bytes, lengths[i]));
    bytes += lengths[i] > 0 ? lengths[i] : 0;
  }
  return texts;
}

// The control a text names; none for "" or a name the window does not have.
const form::ControlRow* Control(std::string_view name) {
  const form::ControlRow* row = name.empty() ? nullptr : form::FindControl(name);
  return row && (row->field || row->kind == form::ControlKind::Button) ? row : nullptr;
}

// The fields as the window's last press found them since this was last asked, if it pressed.
std::optional<form::PerField<std::string>> TakePressed() {
  return std::exchange(ThePage().pressed, std::nullopt);
}

// What the window answered, and the press it made, if any.
const char* WindowAnswer(const form::Answer& answer) {
  const std::optional<form::PerField<std::string>> pressed = TakePressed();
  return Answer(WindowAnswerJson(answer, ThePage().window.boxOpen(), pressed));
}

// Hands an event on to the window; any exception becomes an error box.
template <typename Event>
const char* ToWindow(Event event) {
  try {
    return WindowAnswer(event(ThePage().window));
  } catch (const std::exception& error) {
    return Escaped(error);
  }
}

// The input of DesignerInput value `input` now shows `text`; false for no such input.
bool KeepDesignerText(int input, const char* text, int length) {
  if (input < 0 || static_cast<std::size_t>(input) >= form::kDesignerInputs) return false;
  ThePage().designer.SetText(static_cast<form::DesignerInput>(input),
                             DesignerBytesFromUtf8(Utf8(text, length)));
  return true;
}

}  // namespace
}  // namespace vorwiderstand::web

using namespace vorwiderstand;
using namespace vorwiderstand::web;

extern "C" {

// ---- The window's events. Each answers WindowAnswerJson, or {"escaped":box}.

// The session starts; the window has shown its start-up texts and results and taken input
// since. Texts: the five fields' texts now, in InputField order, then the name of the
// control with the focus ("" for none).
EMSCRIPTEN_KEEPALIVE const char* vw_window_started(const char* bytes, const int* lengths) {
  return ToWindow([&](form::Window& window) {
    const std::vector<std::string_view> texts = Texts(bytes, lengths, kInputFields.size() + 1);
    form::PerField<std::string> shown{};
    for (const InputField field : kInputFields) {
      shown[form::FieldIndex(field)] = FieldBytesFromUtf8(texts[form::FieldIndex(field)]);
    }
    return window.Started(shown, Control(texts.back()));
  });
}

// The window is activated again (a box of its own has closed).
EMSCRIPTEN_KEEPALIVE const char* vw_window_activate() {
  return ToWindow([](form::Window& window) { return window.Activate(); });
}

// A key goes down on the control the text names: `name` a form::KeyStroke::Name value.
EMSCRIPTEN_KEEPALIVE const char* vw_window_key(const char* bytes, const int* lengths, int name,
                                               int shift, int control, int alt) {
  return ToWindow([&](form::Window& window) -> form::Answer {
    const form::ControlRow* on = Control(Texts(bytes, lengths, 1)[0]);
    if (!on || name < 0 || name > static_cast<int>(form::KeyStroke::Name::Other)) return {{}, true};
    return window.KeyDown(
        *on, {static_cast<form::KeyStroke::Name>(name), shift != 0, control != 0, alt != 0});
  });
}

// The focus leaves the control the first text names, which shows the second, for the
// control the third names ("" for none), by the mouse or the keyboard.
EMSCRIPTEN_KEEPALIVE const char* vw_window_leave(const char* bytes, const int* lengths,
                                                 int byMouse) {
  return ToWindow([&](form::Window& window) -> form::Answer {
    const std::vector<std::string_view> texts = Texts(bytes, lengths, 3);
    const form::ControlRow* from = Control(texts[0]);
    if (!from) return {};
    return window.FocusLeaves(*from, FieldBytesFromUtf8(texts[1]), Control(texts[2]),
                              byMouse ? form::FocusMove::Mouse : form::FocusMove::Keyboard);
  });
}

// A mouse press begins, anywhere on the page.
EMSCRIPTEN_KEEPALIVE void vw_window_press_begins() {
  ThePage().window.PressBegins();
}

// Berechnen is clicked: by the release of a mouse press, or by a key.
EMSCRIPTEN_KEEPALIVE const char* vw_window_click(int byMouse) {
  return ToWindow([&](form::Window& window) { return window.BerechnenClick(byMouse != 0); });
}

// Whether the window waits for its box to be closed: 1 or 0.
EMSCRIPTEN_KEEPALIVE int vw_window_box_open() {
  return ThePage().window.boxOpen() ? 1 : 0;
}

// The window's open box is closed.
EMSCRIPTEN_KEEPALIVE const char* vw_window_box_closed() {
  return ToWindow([](form::Window& window) { return window.BoxClosed(); });
}

// An address's text typed into the field of InputField value `field` and committed: LeaveJson.
EMSCRIPTEN_KEEPALIVE const char* vw_window_type(int field, const char* text, int length) {
  try {
    if (field < 0 || static_cast<std::size_t>(field) >= kInputFields.size()) return Answer("null");
    return Answer(
        LeaveJson(ThePage().window.Type(static_cast<InputField>(field), Bytes(text, length))));
  } catch (const std::exception& error) {
    return Escaped(error);
  }
}

// Berechnen pushed by the page itself (after an address's texts).
EMSCRIPTEN_KEEPALIVE const char* vw_window_push() {
  return ToWindow([](form::Window& window) { return window.Push(); });
}

// "Bauteile wählen": the input of DesignerInput value `input` now shows
// `text`. Answers DesignerJson.
EMSCRIPTEN_KEEPALIVE const char* vw_designer_text(int input, const char* text, int length) {
  try {
    if (!KeepDesignerText(input, text, length)) return Answer("null");
    const form::DesignerSession& designer = ThePage().designer;
    return Answer(DesignerJson(designer.Answer(), designer.texts(), ThePage().pictureWidth));
  } catch (const std::exception& error) {
    return Escaped(error);
  }
}

// The same without an answer, "null": at start-up the page passes every input's text before it
// asks once for what the card shows. An answer per input would draw both pictures a dozen
// times while the window waits for its first frame.
EMSCRIPTEN_KEEPALIVE const char* vw_designer_keep_text(int input, const char* text, int length) {
  try {
    KeepDesignerText(input, text, length);
    return Answer("null");
  } catch (const std::exception& error) {
    return Escaped(error);
  }
}

// The card shows its pictures `width` CSS pixels wide from now on; answers nothing.
EMSCRIPTEN_KEEPALIVE void vw_picture_width(int width) {
  if (width > 0) ThePage().pictureWidth = width;
}

// What "Bauteile wählen" shows now: DesignerJson.
EMSCRIPTEN_KEEPALIVE const char* vw_designer_answer() {
  try {
    const form::DesignerSession& designer = ThePage().designer;
    return Answer(DesignerJson(designer.Answer(), designer.texts(), ThePage().pictureWidth));
  } catch (const std::exception& error) {
    return Escaped(error);
  }
}

// The preset the led input names is typed into V_F and, when its commit did not raise,
// Berechnen pushed: PresetJson.
EMSCRIPTEN_KEEPALIVE const char* vw_type_preset() {
  try {
    Page& page = ThePage();
    const std::optional<form::PresetTyping> typing = page.designer.TypePreset(page.window);
    const std::optional<form::PerField<std::string>> pressed = TakePressed();
    return Answer(PresetJson(page.designer.PresetForwardVoltage(), typing, page.window.boxOpen(),
                             pressed, page.designer.Answer(), page.designer.texts(),
                             page.pictureWidth));
  } catch (const std::exception& error) {
    return Escaped(error);
  }
}

}  // extern "C"
