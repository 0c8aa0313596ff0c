#include "core/circuit/commit_field.h"

#include <cstdint>
#include <utility>

#include "core/number/format_fixed.h"
#include "core/number/format_integer.h"
#include "core/number/parse_number.h"
#include "core/number/real48.h"
#include "core/number/trunc_to_integer.h"

namespace vorwiderstand {

namespace {

constexpr int kFieldWidth = 1;
constexpr int kFieldDecimals = 1;

// Stores `candidate` into the field's quantity (truncated for a count) and
// returns the text the field shows. Everything that can raise runs before the
// quantity is written.
std::string Store(CircuitValues& values, InputField field, Real48 candidate) {
  const InputFieldQuantity quantity = QuantityOf(field);
  if (quantity.real) {
    std::string shown = FormatFixed(LoadReal48(candidate), kFieldWidth, kFieldDecimals);
    values.*quantity.real = candidate;
    return shown;
  }
  const std::int32_t count = TruncToInteger(LoadReal48(candidate));
  std::string shown = FormatInteger(count);
  values.*quantity.count = count;
  return shown;
}

}  // namespace

CommittedText CommitField(CircuitValues& values, InputField field, std::string_view text) {
  const ParsedNumber parsed = ParseNumber(text);
  // Rounded before the error position is looked at: the digits of a text that
  // is not a number can still overflow here.
  const Real48 stored = StoreReal48(parsed.value);
  const bool defaulted = parsed.errorPosition != 0;
  std::string shown = Store(values, field, defaulted ? InputFieldDefault(field) : stored);
  return {std::move(shown), defaulted};
}

std::string InputFieldStartupText(InputField field) {
  CircuitValues scratch;
  return Store(scratch, field, InputFieldDefault(field));
}

}  // namespace vorwiderstand
