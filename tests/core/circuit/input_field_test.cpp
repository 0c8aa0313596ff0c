/*
 * Pins the caption and the startup text of the input fields and ties the startup text to the
 * commit: committing it, or an empty text, must show it again. Both tests walk kInputFields and
 * join the texts with '|', so a changed order fails too.
 */
#include "core/circuit/input_field.h"

#include <gtest/gtest.h>

#include <string>

#include "core/circuit/circuit_values.h"
#include "core/circuit/commit_field.h"
#include "core/circuit/german_texts.h"

namespace vorwiderstand {
namespace {

TEST(InputField, CaptionsAreTheWindowsOwn) {
  std::string captions;
  for (const InputField field : kInputFields) {
    captions += std::string{InputFieldCaption(field)} + '|';
  }
  EXPECT_EQ(captions,
            "Spannung in Volt|Diodenspannung [V]|Diodenstrom [mA]|Anzah LED parallel|"
            "Anzahl LED in Reihe|");
}

// Leaving an untouched field changes neither its text nor its value, and text
// that is not a number brings both back.
TEST(InputField, StartupTextIsTheCommittedDefault) {
  std::string texts;
  for (const InputField field : kInputFields) {
    SCOPED_TRACE(std::string{InputFieldName(field)});
    const std::string startup = InputFieldStartupText(field);
    texts += startup + '|';
    CircuitValues values = DefaultCircuitValues();
    const CommittedText committed = CommitField(values, field, startup);
    EXPECT_EQ(committed.Shown, startup);
    // Shown and the record would look the same had the text failed to parse; only Defaulted tells
    // a parsed "9.0" from the fallback.
    EXPECT_FALSE(committed.Defaulted);
    EXPECT_EQ(values, DefaultCircuitValues());
    CircuitValues fromEmpty = DefaultCircuitValues();
    EXPECT_EQ(CommitField(fromEmpty, field, "").Shown, startup);
  }
  EXPECT_EQ(texts, "9.0|1.6|20.0|1|1|");
}

}  // namespace
}  // namespace vorwiderstand
