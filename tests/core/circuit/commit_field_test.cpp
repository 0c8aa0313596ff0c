#include "core/circuit/commit_field.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/circuit/circuit_values.h"
#include "core/number/math_error.h"
#include "core/number/real48.h"
#include "tests/support/marked_values.h"
#include "tests/support/outcome.h"

namespace vorwiderstand {
namespace {

// Each case starts from values unlike every default and every text below, so a field that
// changes shows.
using testing_support::MarkedCircuitValues;

// The record with `field` holding `stored` (a Real48 or a count) and nothing else changed.
using StoredValue = std::variant<Real48, std::int32_t>;

CircuitValues With(CircuitValues values, InputField field, StoredValue stored) {
  switch (field) {
    case InputField::VOLT:
      values.SupplyVoltage = std::get<Real48>(stored);
      break;
    case InputField::V_F:
      values.ForwardVoltage = std::get<Real48>(stored);
      break;
    case InputField::I_F:
      values.ForwardCurrent = std::get<Real48>(stored);
      break;
    case InputField::D_P:
      values.ParallelCount = std::get<std::int32_t>(stored);
      break;
    case InputField::D_R:
      values.SeriesCount = std::get<std::int32_t>(stored);
      break;
  }
  return values;
}

struct CommitCase {
  InputField field;
  std::string_view text;
  std::string_view shown;
  StoredValue stored;
};

TEST(CommitField, StoresAndNormalises) {
  const Real48 zero{};
  const Real48 five{{0x83, 0, 0, 0, 0, 0x20}};
  const CommitCase cases[] = {
      {InputField::VOLT, "12", "12.0", Real48{{0x84, 0, 0, 0, 0, 0x40}}},
      {InputField::I_F, ".5", "0.5", Real48{{0x80, 0, 0, 0, 0, 0}}},
      {InputField::I_F, "5.", "5.0", five},
      {InputField::VOLT, "  -2.5E+1", "-25.0", Real48{{0x85, 0, 0, 0, 0, 0xC8}}},
      {InputField::VOLT, " 5", "5.0", five},
      {InputField::VOLT, "1e3", "1000.0", Real48{{0x8A, 0, 0, 0, 0, 0x7A}}},
      // The field shows one decimal of what is stored; the stored value keeps all its bits.
      {InputField::V_F, "1.66", "1.7", Real48{{0x81, 0xAE, 0x47, 0xE1, 0x7A, 0x54}}},
      {InputField::I_F, "0.001", "0.0", Real48{{0x77, 0x8D, 0x97, 0x6E, 0x12, 0x03}}},
      // The Real48 of 0.35 lies below it; 0.25 is exact and its half goes away from zero.
      {InputField::VOLT, "0.35", "0.3", Real48{{0x7F, 0x33, 0x33, 0x33, 0x33, 0x33}}},
      {InputField::VOLT, "0.25", "0.3", Real48{{0x7F, 0, 0, 0, 0, 0}}},
      // Numbers of value 0 without a digit, and negative zero, store +0.
      {InputField::VOLT, ".", "0.0", zero},
      {InputField::VOLT, "E5", "0.0", zero},
      {InputField::VOLT, "-0", "0.0", zero},
      {InputField::V_F, "-.", "0.0", zero},
      // Below the smallest Real48.
      {InputField::VOLT, "1e-39", "0.0", zero},
      {InputField::VOLT, "1.7e38", " 1.7E+0038", Real48{{0xFF, 0x67, 0x3C, 0x9E, 0xC9, 0x7F}}},
      // Counts are truncated toward zero after the rounding to a Real48.
      {InputField::D_R, "2.9", "2", 2},
      {InputField::D_R, "-2.9", "-2", -2},
      {InputField::D_P, "-1", "-1", -1},
      {InputField::D_P, "0", "0", 0},
      {InputField::D_R, "2147483647.9", "2147483647", 2147483647},
      {InputField::D_P, "-2147483648", "-2147483648", -2147483647 - 1},
      {InputField::D_P, "1e-39", "0", 0},
  };
  for (const CommitCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << InputFieldName(c.field) << " \"" << c.text << '"');
    CircuitValues values = MarkedCircuitValues();
    const CommittedText committed = CommitField(values, c.field, c.text);
    EXPECT_EQ(committed.Shown, c.shown);
    EXPECT_FALSE(committed.Defaulted);
    EXPECT_EQ(values, With(MarkedCircuitValues(), c.field, c.stored));
  }
}

TEST(CommitField, TextThatIsNotANumberStoresTheFieldsDefault) {
  const CircuitValues defaults = DefaultCircuitValues();
  const CommitCase cases[] = {
      {InputField::V_F, "1,6", "1.6", defaults.ForwardVoltage},
      {InputField::VOLT, "1,6", "9.0", defaults.SupplyVoltage},
      {InputField::VOLT, "", "9.0", defaults.SupplyVoltage},
      {InputField::VOLT, "abc", "9.0", defaults.SupplyVoltage},
      {InputField::VOLT, "5 ", "9.0", defaults.SupplyVoltage},
      {InputField::I_F, "\t5", "20.0", defaults.ForwardCurrent},
      {InputField::I_F, "-", "20.0", defaults.ForwardCurrent},
      {InputField::I_F, "1e", "20.0", defaults.ForwardCurrent},
      {InputField::V_F, "1.2.3", "1.6", defaults.ForwardVoltage},
      {InputField::V_F, "   ", "1.6", defaults.ForwardVoltage},
      // A byte outside ASCII is just a character that does not fit.
      {InputField::VOLT, "5\xB0", "9.0", defaults.SupplyVoltage},
      {InputField::D_P, "", "1", 1},
      {InputField::D_P, "zwei", "1", 1},
      {InputField::D_R, "3x", "1", 1},
  };
  for (const CommitCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << InputFieldName(c.field) << " \"" << c.text << '"');
    CircuitValues values = MarkedCircuitValues();
    const CommittedText committed = CommitField(values, c.field, c.text);
    EXPECT_EQ(committed.Shown, c.shown);
    EXPECT_TRUE(committed.Defaulted);
    EXPECT_EQ(values, With(MarkedCircuitValues(), c.field, c.stored));
  }
}

struct FaultCase {
  InputField field;
  std::string text;
  MathErrorKind kind;
};

TEST(CommitField, FaultLeavesEverythingAsItWas) {
  const FaultCase cases[] = {
      {InputField::VOLT, "1e39", MathErrorKind::EOverflow},
      {InputField::I_F, "-1e39", MathErrorKind::EOverflow},
      {InputField::VOLT, "1e6000", MathErrorKind::EOverflow},
      // Not a number, but its digits so far are stored (and overflow) before
      // the error position is looked at.
      {InputField::VOLT, "1" + std::string(39, '0') + "x", MathErrorKind::EOverflow},
      {InputField::D_P, "1" + std::string(39, '0') + ",", MathErrorKind::EOverflow},
      // The store comes before the truncation.
      {InputField::D_R, "1e39", MathErrorKind::EOverflow},
      {InputField::D_P, "1e10", MathErrorKind::EInvalidOp},
      {InputField::D_P, "2147483648", MathErrorKind::EInvalidOp},
      {InputField::D_R, "-2147483649", MathErrorKind::EInvalidOp},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << InputFieldName(c.field) << " \"" << c.text << '"');
    CircuitValues values = MarkedCircuitValues();
    EXPECT_EQ(testing_support::RaisedBy([&] { CommitField(values, c.field, c.text); }), c.kind);
    EXPECT_EQ(values, MarkedCircuitValues());
  }
}

// Leaving a field again commits what it shows, so the stored value becomes
// the shown one.
struct SecondPassCase {
  InputField field;
  std::string_view typed;
  StoredValue storedAfterSecondPass;
};

TEST(CommitField, SecondPassStoresTheShownValue) {
  const SecondPassCase cases[] = {
      {InputField::V_F, "1.66", Real48{{0x81, 0x9A, 0x99, 0x99, 0x99, 0x59}}},  // 1.7
      {InputField::I_F, "0.001", Real48{}},
      {InputField::VOLT, "abc", DefaultCircuitValues().SupplyVoltage},
      {InputField::D_R, "2.9", 2},
  };
  for (const SecondPassCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << InputFieldName(c.field) << " \"" << c.typed << '"');
    CircuitValues values = MarkedCircuitValues();
    const std::string shown = CommitField(values, c.field, c.typed).Shown;
    EXPECT_EQ(CommitField(values, c.field, shown).Shown, shown);
    EXPECT_EQ(values, With(MarkedCircuitValues(), c.field, c.storedAfterSecondPass));
  }
}

TEST(InputFieldName, NamesInCommitOrder) {
  std::string names;
  for (const InputField field : kInputFields) names += std::string{InputFieldName(field)} + ' ';
  EXPECT_EQ(names, "VOLT V_F I_F D_P D_R ");
}

}  // namespace
}  // namespace vorwiderstand
