// Any text committed to any field. Only EOverflow (every field) and
// EInvalidOp (count fields) may escape; a failed commit leaves the whole
// record as it was; a successful one changes the field's own quantity and
// nothing else, stores what the text (or the field's default) makes of it,
// and shows a text that can itself be committed again.
//
// Input: one byte choosing the field, then the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/circuit/circuit_values.h"
#include "core/circuit/commit_field.h"
#include "core/circuit/input_field.h"
#include "core/number/math_error.h"
#include "core/number/parse_number.h"
#include "core/number/real48.h"
#include "core/number/trunc_to_integer.h"
#include "fuzz_check.h"
#include "tests/support/marked_values.h"

namespace vorwiderstand::fuzz {
namespace {

bool IsCount(InputField field) {
  return field == InputField::D_P || field == InputField::D_R;
}

// Written out from the known images, not taken from the core.
Real48 DefaultOf(InputField field) {
  switch (field) {
    case InputField::VOLT:
      return Real48{{0x84, 0x00, 0x00, 0x00, 0x00, 0x10}};  // 9.0
    case InputField::V_F:
      return Real48{{0x81, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}};  // 1.6
    case InputField::I_F:
      return Real48{{0x85, 0x00, 0x00, 0x00, 0x00, 0x20}};  // 20.0
    case InputField::D_P:
    case InputField::D_R:
      break;
  }
  return Real48{{0x81, 0x00, 0x00, 0x00, 0x00, 0x00}};  // 1.0, truncated to 1
}

struct Expected {
  bool faulted = false;
  MathErrorKind kind = MathErrorKind::EInvalidOp;
  CircuitValues after;
};

// The commit rules applied step by step with the number operations.
Expected ExpectedCommit(const CircuitValues& before, InputField field, std::string_view text) {
  Expected e{false, MathErrorKind::EInvalidOp, before};
  try {
    const ParsedNumber parsed = ParseNumber(text);
    Real48 candidate = StoreReal48(parsed.value);
    if (parsed.errorPosition != 0) candidate = DefaultOf(field);
    switch (field) {
      case InputField::VOLT:
        e.after.SupplyVoltage = candidate;
        break;
      case InputField::V_F:
        e.after.ForwardVoltage = candidate;
        break;
      case InputField::I_F:
        e.after.ForwardCurrent = candidate;
        break;
      case InputField::D_P:
        e.after.ParallelCount = TruncToInteger(LoadReal48(candidate));
        break;
      case InputField::D_R:
        e.after.SeriesCount = TruncToInteger(LoadReal48(candidate));
        break;
    }
  } catch (const EMathError& error) {
    e = Expected{true, error.Kind(), before};
  }
  return e;
}

struct Committed {
  bool faulted = false;
  MathErrorKind kind = MathErrorKind::EInvalidOp;
  std::string shown;
};

Committed Commit(CircuitValues& values, InputField field, std::string_view text) {
  try {
    return Committed{false, MathErrorKind::EInvalidOp, CommitField(values, field, text).Shown};
  } catch (const EMathError& error) {
    return Committed{true, error.Kind(), {}};
  }
}

std::int32_t CountOf(const CircuitValues& v, InputField field) {
  return field == InputField::D_P ? v.ParallelCount : v.SeriesCount;
}

// One decimal and no blank ("-12.0"), or the exponent form (" 1.7E+0038").
bool IsRealFieldText(const std::string& s) {
  const std::size_t point = s.find('.');
  if (s.size() == 10 && (s[0] == ' ' || s[0] == '-') && s[2] == '.' && s[4] == 'E') return true;
  return !s.empty() && s[0] != ' ' && point != std::string::npos && point + 2 == s.size();
}

}  // namespace
}  // namespace vorwiderstand::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorwiderstand;
  using namespace vorwiderstand::fuzz;
  if (size < 1) return -1;
  const InputField field = kInputFields[data[0] % kInputFields.size()];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string where = std::string(InputFieldName(field)) + " \"" + Printable(text) + "\"";

  const CircuitValues before = testing_support::MarkedCircuitValues();
  CircuitValues values = before;
  const Committed got = Commit(values, field, text);
  const Expected expected = ExpectedCommit(before, field, text);

  if (got.faulted) {
    Require(got.kind == MathErrorKind::EOverflow ||
                (IsCount(field) && got.kind == MathErrorKind::EInvalidOp),
            "CommitField raises only EOverflow, or EInvalidOp for a count",
            where + " raised " + std::string(MathErrorKindName(got.kind)));
    Require(values == before, "a failed commit changes nothing", where);
  }
  Require(got.faulted == expected.faulted && (!got.faulted || got.kind == expected.kind),
          "CommitField fails exactly when its steps do",
          where + (got.faulted ? " raised " + std::string(MathErrorKindName(got.kind))
                               : " gave \"" + got.shown + "\""));
  if (got.faulted) return 0;

  Require(values == expected.after, "the commit stores what the text makes, and nothing else",
          where + " shown \"" + got.shown + "\"");
  if (IsCount(field)) {
    Require(got.shown == std::to_string(CountOf(values, field)),
            "a count field shows its stored count", where + " shown \"" + got.shown + "\"");
  } else {
    Require(IsRealFieldText(got.shown), "a real field shows one decimal or the exponent form",
            where + " shown \"" + got.shown + "\"");
  }

  // The shown text is what the field holds from now on: leaving the field
  // again commits it, which must never fail, and a count stays as it is.
  CircuitValues again = values;
  const Committed second = Commit(again, field, got.shown);
  Require(
      !second.faulted, "the shown text commits again without a fault",
      where + " shown \"" + got.shown + "\" raised " + std::string(MathErrorKindName(second.kind)));
  if (IsCount(field)) {
    Require(again == values && second.shown == got.shown, "a count's text is stable",
            where + " shown \"" + got.shown + "\" then \"" + second.shown + "\"");
  }
  return 0;
}
