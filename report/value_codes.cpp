/*
 * Puts the printed codes of a standard value into a line of text or into JSON fields; both ways
 * ask the same three functions, so a code left out of the line is null in the JSON.
 */
#include "report/value_codes.h"

#include "core/circuit/resistor_codes.h"

namespace vorwiderstand::report {

std::string ValueCodesText(StandardValue value, StandardSeries series) {
  std::string text;
  const auto add = [&text](std::string_view label, const std::optional<std::string>& code) {
    if (!code) return;
    // Tests the text so far, not the position, so a missing first code leaves no leading comma.
    if (!text.empty()) text += ", ";
    text += label;
    text += *code;
  };
  add("", LetterCode(value, series));
  add("SMD ", SmdMarking(value, series));
  add("EIA-96 ", Eia96Code(value));
  return text;
}

void AppendValueCodes(Json& object, const std::optional<StandardValue>& value,
                      StandardSeries series) {
  object["letter_code"] = value ? TextOrNull(LetterCode(*value, series)) : nullptr;
  object["smd"] = value ? TextOrNull(SmdMarking(*value, series)) : nullptr;
  object["eia96"] = value ? TextOrNull(Eia96Code(*value)) : nullptr;
}

}  // namespace vorwiderstand::report
