/*
 * Plays one command line through a form session and gathers the answers in a RunRecord. The
 * session holds the state between the steps, so start, field commits and press must keep this
 * order. A fault in a commit leaves results and notice empty, because the press is then skipped.
 */
#include "cli/field_run.h"

#include <utility>

#include "cli/app.h"

namespace vorwiderstand::cli {

RunRecord RunFields(const form::PerField<std::optional<std::string>>& given,
                    form::DesignerSession* designer) {
  form::Session session{std::string{kProgram}};
  RunRecord record;
  record.given = given;
  // Start-up's own press of Berechnen, with the defaults, shows neither notice nor fault; the
  // run reports the press after the commits.
  record.shown = session.Start().fields;

  for (const InputField field : kInputFields) {
    const std::optional<std::string>& text = given[form::FieldIndex(field)];
    if (!text) continue;
    form::LeaveAnswer left = session.Leave(field, *text);
    std::string& shown = record.shown[form::FieldIndex(field)];
    if (left.fault) {
      shown = *text;
      // Later faults still put their typed text into `shown`, but must not replace the first
      // error.
      if (!record.error) record.error = RunError{field, *left.fault, std::move(*left.error)};
      continue;
    }
    shown = std::move(*left.shown);
    if (left.defaulted) record.defaulted.push_back(field);
  }

  if (!record.error) {
    form::PressAnswer pressed = session.Press();
    // Must come before the moves below, which take the notice and results out of `pressed`.
    if (designer) designer->NotePress(session.values(), pressed);
    record.notice = std::move(pressed.notice);
    record.results = std::move(pressed.results);
    if (pressed.fault) {
      record.error = RunError{std::nullopt, *pressed.fault, std::move(*pressed.error)};
    }
  }
  record.values = session.values();
  return record;
}

}  // namespace vorwiderstand::cli
