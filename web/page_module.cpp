// The page's WebAssembly module: one form::Session for the life of the page,
// asked through plain C functions. Each takes texts as UTF-8 bytes with their
// lengths and returns a JSON answer (web/answer_json.h) that stays valid until
// the next call. Nothing here throws into the script: the session answers
// faults as data, and anything else that escapes becomes an error box.
#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "core/circuit/arrangement_plan.h"
#include "core/circuit/recommendation.h"
#include "form/box.h"
#include "form/field_text.h"
#include "form/session.h"
#include "web/answer_json.h"
#include "web/designer_request.h"

namespace vorwiderstand::web {
namespace {

// A page has no executable whose file name gives the title: it is the
// program's name, as the installed window shows it.
constexpr std::string_view kPageTitle = "Vorwiderstand";

struct Page {
  form::Session session{std::string{kPageTitle}};
  // The quantities as the last completed calculation left them: what
  // "Bauteile wählen" works from, so a field committed since then does not mix
  // into the circuit of the results shown.
  std::optional<CircuitValues> calculated;
  // The quantities as the last press found them, its outcome aside: the
  // planner needs only the committed fields, not the calculation.
  CircuitValues pressed = DefaultCircuitValues();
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

void NotePress(const form::PressAnswer& press) {
  Page& page = ThePage();
  page.pressed = page.session.values();
  if (press.results) {
    page.calculated = page.session.values();
  } else {
    page.calculated.reset();
  }
}

// What the script shows when something other than a fault escapes: the error box.
const char* Escaped(const std::exception& error) {
  const form::Box box = form::ErrorBoxFor(error, kPageTitle);
  return Answer("{\"escaped\":" + BoxJsonText(box) + "}");
}

std::string_view Bytes(const char* text, int length) {
  return length > 0 ? std::string_view(text, static_cast<std::size_t>(length)) : std::string_view();
}

}  // namespace
}  // namespace vorwiderstand::web

using namespace vorwiderstand;
using namespace vorwiderstand::web;

extern "C" {

// Stores the defaults and calculates once.
EMSCRIPTEN_KEEPALIVE const char* vw_start() {
  try {
    const form::StartAnswer answer = ThePage().session.Start();
    NotePress(answer.press);
    return Answer(StartJson(answer));
  } catch (const std::exception& error) {
    return Escaped(error);
  }
}

// The focus leaves the field of InputField value `field`, which shows `text`.
EMSCRIPTEN_KEEPALIVE const char* vw_leave(int field, const char* text, int length) {
  try {
    if (field < 0 || static_cast<std::size_t>(field) >= kInputFields.size()) return Answer("null");
    const std::string bytes = FieldBytesFromUtf8(Bytes(text, length));
    return Answer(LeaveJson(ThePage().session.Leave(static_cast<InputField>(field), bytes)));
  } catch (const std::exception& error) {
    return Escaped(error);
  }
}

// Berechnen is pressed.
EMSCRIPTEN_KEEPALIVE const char* vw_press() {
  try {
    const form::PressAnswer answer = ThePage().session.Press();
    NotePress(answer);
    return Answer(PressJson(answer));
  } catch (const std::exception& error) {
    return Escaped(error);
  }
}

// "Bauteile wählen": the texts of DesignerInput, one after the other in
// `texts`, with their lengths in `lengths`. Answers DesignerJson, with the
// recommendation for the last completed calculation.
EMSCRIPTEN_KEEPALIVE const char* vw_recommend(const char* texts, const std::int32_t* lengths) {
  try {
    std::array<std::string, kDesignerInputs> read;
    std::size_t at = 0;
    for (std::size_t i = 0; i < kDesignerInputs; ++i) {
      const auto length = static_cast<std::size_t>(lengths[i] > 0 ? lengths[i] : 0);
      read[i] = FieldBytesFromUtf8(std::string_view(texts + at, length));
      at += length;
    }
    const Page& page = ThePage();
    const DesignerRequest designer = ReadDesignerTexts(read, page.calculated);
    std::optional<Recommendation> recommendation;
    std::optional<ArrangementPlan> plan;
    if (designer.request) recommendation = Recommend(page.calculated, *designer.request);
    if (designer.plan) plan = PlanArrangements(page.pressed, *designer.plan);
    return Answer(DesignerJson(designer, recommendation, plan));
  } catch (const std::exception& error) {
    return Escaped(error);
  }
}

}  // extern "C"
