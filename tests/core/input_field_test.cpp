#include "core/input_field.h"

#include <gtest/gtest.h>

#include <string>

#include "core/circuit_values.h"
#include "core/commit_field.h"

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

// A field shows at start-up what committing its default would show, so leaving
// an untouched field changes neither its text nor its value.
TEST(InputField, StartupTextIsTheCommittedDefault) {
  for (const InputField field : kInputFields) {
    SCOPED_TRACE(std::string{InputFieldName(field)});
    CircuitValues values = DefaultCircuitValues();
    const std::string shown = CommitField(values, field, InputFieldStartupText(field));
    EXPECT_EQ(shown, InputFieldStartupText(field));
    EXPECT_EQ(values, DefaultCircuitValues());
    CircuitValues fromEmpty = DefaultCircuitValues();
    EXPECT_EQ(CommitField(fromEmpty, field, ""), InputFieldStartupText(field));
  }
}

}  // namespace
}  // namespace vorwiderstand
