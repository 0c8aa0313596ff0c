/*
 * Puts into words a range refusal that the designer's reading already contains; no numbers are
 * compared here. RangeProblem looks for the refusal, fills a NominalCheck through SetSource and
 * SetTypedRange, and hands it to OutsideRangeProblem for the sentence.
 */
#include "cli/range_check.h"

#include <algorithm>

#include "cli/design_options.h"
#include "cli/option_text.h"

namespace vorwiderstand::cli {

namespace {

// Where the nominal value of `field` came from, as far as the record tells.
void SetSource(NominalCheck& check, const RunRecord& record, InputField field) {
  // A text that was given and is not among the defaulted fields leaves `source` at its initial
  // value, Given. A preset cannot be recognised here; RangeProblem sets that case itself.
  const std::optional<std::string>& given = record.given[form::FieldIndex(field)];
  if (!given) {
    check.source = NominalSource::NotGiven;
  } else if (std::find(record.defaulted.begin(), record.defaulted.end(), field) !=
             record.defaulted.end()) {
    check.source = NominalSource::Defaulted;
    check.typed = *given;
  }
  check.shown = record.shown[form::FieldIndex(field)];
}

// The range typed as "MIN:MAX" for `rangeOption`.
void SetTypedRange(NominalCheck& check, std::string_view rangeOption, const std::string& text) {
  check.rangeName = std::string{rangeOption};
  // Splits at the first colon: "11:13" has it at index 2, giving "11" and "13". The text must
  // contain a colon, which the parse has to ensure beforehand.
  const std::size_t colon = text.find(':');
  check.rangeMin = Shown(text.substr(0, colon));
  check.rangeMax = Shown(text.substr(colon + 1));
}

// The message's code is compared as well as its kind, because an input can be refused for other
// reasons that this file does not word.
bool RefusedAsOutside(const form::DesignerReading& reading, form::DesignerInput input) {
  const std::optional<form::DesignerMessage>& message = reading.message(input);
  return message && message->kind == form::DesignerMessage::Kind::Problem &&
         message->code == form::ProblemCodeName(RequestTextProblem::NominalOutside);
}

}  // namespace

std::string OutsideRangeProblem(const NominalCheck& check) {
  const std::string field{check.fieldOption};
  const std::string value = check.shown + " V";
  const std::string range = check.rangeName + " " + check.rangeMin + " bis " + check.rangeMax;
  switch (check.source) {
    case NominalSource::NotGiven:
      return field + " nicht angegeben: die Vorgabe des Feldes, " + value +
             ", liegt außerhalb von " + range;
    case NominalSource::Defaulted:
      return field + " " + Quoted(check.typed) + " ist keine Zahl: die Vorgabe des Feldes, " +
             value + ", liegt außerhalb von " + range;
    case NominalSource::Preset:
      return field + " " + value + " aus --led " + check.presetName + " liegt außerhalb von " +
             range;
    // Given needs no explanation of where the value came from, so it leaves the switch for the
    // plain sentence at the end.
    case NominalSource::Given:
      break;
  }
  return field + " " + value + " liegt außerhalb von " + range;
}

std::optional<std::string> RangeProblem(const RunRecord& record,
                                        const form::DesignerReading& reading,
                                        const ExtrasTexts& extras, bool forwardVoltageFromPreset) {
  using form::DesignerInput;
  // The supply is looked at first and returns at once, so when both quantities are refused only
  // the supply is reported.
  if (extras.supplyRange && RefusedAsOutside(reading, DesignerInput::SupplyMin)) {
    NominalCheck check;
    check.fieldOption = "--supply";
    SetSource(check, record, InputField::VOLT);
    SetTypedRange(check, kSupplyRangeOption, *extras.supplyRange);
    return OutsideRangeProblem(check);
  }
  const std::optional<LedPreset>& preset = reading.preset;
  const bool typedRange =
      extras.forwardVoltageRange && RefusedAsOutside(reading, DesignerInput::ForwardMin);
  const bool presetRange = preset && RefusedAsOutside(reading, DesignerInput::Led);
  // Past this line at least one of the two refusals holds. The else branch below relies on it:
  // without a typed range, presetRange must be true, and so `preset` has a value.
  if (!typedRange && !presetRange) return std::nullopt;
  NominalCheck check;
  check.fieldOption = "--forward-voltage";
  SetSource(check, record, InputField::V_F);
  // Replaces the source SetSource chose, so the sentence names the preset and not a typed value.
  if (forwardVoltageFromPreset && preset) {
    check.source = NominalSource::Preset;
    check.presetName = std::string{preset->name};
  }
  // A typed range takes precedence over the preset's own when both were refused. For the preset,
  // the range is named after its option, as in "--led rot 1.8 bis 2.2".
  if (typedRange) {
    SetTypedRange(check, kForwardVoltageRangeOption, *extras.forwardVoltageRange);
  } else {
    check.rangeName = std::string{kLedOption} + " " + std::string{preset->name};
    check.rangeMin = std::string{preset->min};
    check.rangeMax = std::string{preset->max};
  }
  return OutsideRangeProblem(check);
}

}  // namespace vorwiderstand::cli
