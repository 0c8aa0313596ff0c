// The page's WebAssembly module: the window's form::Session and the card's
// form::DesignerSession for the life of the page, asked through plain C
// functions. Each takes texts as UTF-8 bytes with their lengths and returns a
// JSON answer (web/answer_json.h) that stays valid until the next call.
// Nothing here throws into the script: the sessions answer faults as data, and
// anything else that escapes becomes an error box.
#include <emscripten/emscripten.h>

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "form/box.h"
#include "form/designer_session.h"
#include "form/field_text.h"
#include "form/session.h"
#include "web/answer_json.h"

namespace vorwiderstand::web {
namespace {

// A page has no executable whose file name gives the title: it is the
// program's name, as the installed window shows it.
constexpr std::string_view kPageTitle = "Vorwiderstand";

struct Page {
  form::Session window{std::string{kPageTitle}};
  // Told of every press of the window, so it answers for what was calculated.
  form::DesignerSession designer{form::DesignerSession::InitialTexts()};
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

// Stores the defaults and calculates once.
EMSCRIPTEN_KEEPALIVE const char* vw_start() {
  try {
    Page& page = ThePage();
    const form::StartAnswer answer = page.window.Start();
    page.designer.NotePress(page.window.values(), answer.press);
    return Answer(StartJson(answer));
  } catch (const std::exception& error) {
    return Escaped(error);
  }
}

// The focus leaves the field of InputField value `field`, which shows `text`.
EMSCRIPTEN_KEEPALIVE const char* vw_leave(int field, const char* text, int length) {
  try {
    if (field < 0 || static_cast<std::size_t>(field) >= kInputFields.size()) return Answer("null");
    return Answer(
        LeaveJson(ThePage().window.Leave(static_cast<InputField>(field), Bytes(text, length))));
  } catch (const std::exception& error) {
    return Escaped(error);
  }
}

// Berechnen is pressed.
EMSCRIPTEN_KEEPALIVE const char* vw_press() {
  try {
    Page& page = ThePage();
    const form::PressAnswer answer = page.window.Press();
    page.designer.NotePress(page.window.values(), answer);
    return Answer(PressJson(answer));
  } catch (const std::exception& error) {
    return Escaped(error);
  }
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

// The preset the led input names is typed into V_F and calculated: PresetJson.
EMSCRIPTEN_KEEPALIVE const char* vw_type_preset() {
  try {
    Page& page = ThePage();
    const std::optional<form::PresetTyping> typing = page.designer.TypePreset(page.window);
    return Answer(PresetJson(page.designer.PresetForwardVoltage(), typing, page.designer.Answer(),
                             page.designer.texts(), page.pictureWidth));
  } catch (const std::exception& error) {
    return Escaped(error);
  }
}

}  // extern "C"
