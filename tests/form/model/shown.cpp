/*
 * Compares a window's state with the model's and words each mismatch as a line, so an empty result
 * means agreement. All but the stored values are turned into text first, which lets one helper
 * compare and print them. What the window cannot tell, or the model does not know, is left out.
 */
#include "tests/form/model/shown.h"

#include <sstream>

namespace vorwiderstand::model {

std::string Differences(const Model& m, const Shown& s) {
  std::ostringstream out;
  auto differ = [&out](const std::string& what, const std::string& window,
                       const std::string& modelled) {
    if (window != modelled) {
      out << "  " << what << ": window \"" << window << "\", model \"" << modelled << "\"\n";
    }
  };
  for (const auto field : kInputFields) {
    const auto i = static_cast<std::size_t>(field);
    differ(std::string(InputFieldName(field)) + " text", ToUtf8(s.texts[i]),
           ToUtf8(m.fields[i].text));
  }
  differ("R_V", s.resistance, m.resistance);
  differ("WATT", s.power, m.power);
  if (s.focus) differ("focus", *s.focus, std::string(m.focus->name));
  if (IsField(*m.focus) && !m.box) {
    const FieldState& f = m.field(*m.focus);
    // Unknown after a click into a text of more than four characters, such as "520.0"; the
    // selection depends on the caret, so both are skipped.
    if (f.caret) {
      differ("caret", std::to_string(s.caret), std::to_string(*f.caret));
      differ("selection", ToUtf8(s.selected), ToUtf8(f.selected()));
    }
  }
  auto boxText = [](const std::optional<form::Box>& box) {
    if (!box) return std::string("none");
    return box->text + " | " + box->caption +
           (box->icon == form::Box::Icon::Stop ? " | stop icon" : " | no icon");
  };
  differ("box", boxText(s.box), boxText(m.box));
  // With no box in the window there are no buttons to compare; a missing box is already reported
  // above.
  if (s.box) differ("box buttons", s.boxButtons, "OK;");
  if (s.values && !(*s.values == m.values)) out << "  stored values differ\n";
  differ("Berechnen drawn as default", std::to_string(s.drawnAsDefault),
         std::to_string(m.focus == &ButtonControl() && !m.box));
  differ("Berechnen down", std::to_string(s.down), std::to_string(m.buttonDown));
  differ("window active", std::to_string(s.active), std::to_string(!m.box));
  return out.str();
}

}  // namespace vorwiderstand::model
