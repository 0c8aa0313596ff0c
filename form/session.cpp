/*
 * Keeps the committed quantities in values_: Start() resets them, Leave() updates them through
 * CommitField, and Press() calculates from them. Leave() and Press() turn an EMathError into a
 * kind and a box; other exceptions pass through.
 */
#include "form/session.h"

#include <utility>

#include "core/circuit/commit_field.h"

namespace vorwiderstand::form {

Session::Session(std::string applicationTitle)
    : values_(DefaultCircuitValues()), applicationTitle_(std::move(applicationTitle)) {}

StartAnswer Session::Start() {
  // Must precede Press(), which reads values_; starting again drops what was committed.
  values_ = DefaultCircuitValues();
  StartAnswer answer;
  for (const InputField field : kInputFields) {
    answer.fields[FieldIndex(field)] = InputFieldStartupText(field);
  }
  answer.press = Press();
  return answer;
}

LeaveAnswer Session::Leave(InputField field, std::string_view text) {
  LeaveAnswer answer;
  try {
    // shown is set only once CommitField has returned, so a fault leaves it unset.
    CommittedText committed = CommitField(values_, field, text);
    answer.shown = std::move(committed.Shown);
    answer.defaulted = committed.Defaulted;
  } catch (const EMathError& error) {
    answer.fault = error.Kind();
    answer.error = ErrorBox(error.Kind(), applicationTitle_);
  }
  return answer;
}

PressAnswer Session::Press() {
  PressAnswer answer;
  // A notice raised before a fault stays in the answer beside the error, while results stays
  // unset.
  try {
    // The notice is noted, not shown: the front end shows it before anything else.
    answer.results = Calculate(values_, [&answer](std::string_view text, std::string_view caption) {
      answer.notice = Box{std::string{text}, std::string{caption}, Box::Icon::None};
    });
  } catch (const EMathError& error) {
    answer.fault = error.Kind();
    answer.error = ErrorBox(error.Kind(), applicationTitle_);
  }
  return answer;
}

}  // namespace vorwiderstand::form
