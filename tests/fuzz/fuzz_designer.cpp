// Any texts in the window's fields and in every input of "Bauteile wählen":
// the designer never lets an exception out, and what it answers holds
// together. An empty input never has a problem; half a range is a note at
// its empty end; the answer has a problem exactly when an input says one;
// a plan is there only for a count that fits; every reason has its code.
//
// Input: texts separated by '\n': the five fields (VOLT, V_F, I_F, D_P, D_R,
// committed in that order before a press), then the ten designer inputs in
// their table's order; a first byte with bit 0 set also types the preset.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "core/circuit/input_field.h"
#include "core/circuit/reason_code.h"
#include "form/designer_session.h"
#include "form/window.h"
#include "fuzz_check.h"
#include "tests/support/reason_count.h"

namespace vorwiderstand::fuzz {
namespace {

std::vector<std::string_view> Split(std::string_view data) {
  std::vector<std::string_view> parts;
  while (parts.size() < 14) {
    const std::size_t end = data.find('\n');
    if (end == std::string_view::npos) break;
    parts.push_back(data.substr(0, end));
    data.remove_prefix(end + 1);
  }
  parts.push_back(data);
  return parts;
}

void Check(const form::DesignerAnswer& answer, const form::DesignerTexts& texts,
           const std::string& where) {
  using form::DesignerMessage;
  bool problem = false;
  for (const form::DesignerInputRow& row : form::DesignerInputs()) {
    const std::string& text = texts[form::DesignerIndex(row.input)];
    const std::optional<DesignerMessage>& m = answer.reading.message(row.input);
    if (!m) continue;
    Require(!m->code.empty() && !m->text.empty(), "a message has a code and a text",
            where + " at " + std::string{row.id});
    if (m->kind == DesignerMessage::Kind::Problem) {
      problem = true;
      Require(!text.empty(), "an empty input has no problem", where + " at " + std::string{row.id});
    } else if (m->code == "range_incomplete") {
      Require(text.empty() && row.otherEnd && !texts[form::DesignerIndex(*row.otherEnd)].empty(),
              "half a range is noted at its empty end", where + " at " + std::string{row.id});
    }
  }
  Require(problem == answer.reading.HasProblem(), "HasProblem says whether an input has one",
          where);
  const bool ledsFit = !texts[form::DesignerIndex(form::DesignerInput::Leds)].empty() &&
                       !answer.reading.message(form::DesignerInput::Leds);
  Require(answer.plan.has_value() == ledsFit, "a plan exactly for a count that fits", where);
  Require(answer.recommendation.reasonCodes.size() == ReasonsIn(answer.recommendation.reason),
          "every reason of the recommendation has its code", where);
  if (answer.plan) {
    Require(answer.plan->reasonCodes.size() == ReasonsIn(answer.plan->reason),
            "every reason of the plan has its code", where);
  }
}

}  // namespace
}  // namespace vorwiderstand::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorwiderstand;
  using namespace vorwiderstand::fuzz;
  if (size < 1) return -1;
  const bool typePreset = (data[0] & 1) != 0;
  const std::string_view all(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string where = "\"" + Printable(all) + "\"";
  const std::vector<std::string_view> parts = Split(all);
  try {
    form::Window window("Vorwiderstand");
    form::DesignerSession designer;
    window.OnPress([&designer](const CircuitValues& values, const form::PressAnswer& press) {
      designer.NotePress(values, press);
    });
    window.FormCreate();
    for (std::size_t i = 0; i < kInputFields.size() && i < parts.size(); ++i) {
      window.Type(kInputFields[i], parts[i]);
    }
    // The boxes a press opens are closed, as a person closes them, so the preset's push
    // below calculates too.
    window.Push();
    while (window.boxOpen()) window.BoxClosed();
    for (std::size_t i = kInputFields.size(); i < parts.size(); ++i) {
      designer.SetText(form::DesignerInputs()[i - kInputFields.size()].input,
                       std::string{parts[i]});
    }
    if (typePreset) designer.TypePreset(window);
    Check(designer.Answer(), designer.texts(), where);
  } catch (const std::exception& e) {
    Fail("nothing escapes the sessions", where + " threw " + e.what());
  }
  return 0;
}
