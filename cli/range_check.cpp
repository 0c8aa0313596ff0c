#include "cli/range_check.h"

#include <algorithm>

#include "cli/option_text.h"
#include "core/circuit/nominal_in_range.h"

namespace vorwiderstand::cli {

namespace {

// Where the nominal value of `field` came from, as far as the record tells.
void SetSource(NominalCheck& check, const RunRecord& record, InputField field) {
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
  const std::size_t colon = text.find(':');
  check.rangeMin = Shown(text.substr(0, colon));
  check.rangeMax = Shown(text.substr(colon + 1));
  check.range = ReadVoltageRangeOption(text).value.value();
}

bool CommitRaised(const RunRecord& record, InputField field) {
  return record.error && record.error->field == field;
}

}  // namespace

std::optional<std::string> OutsideRangeProblem(const NominalCheck& check) {
  if (NominalInRange(check.stored, check.range)) return std::nullopt;
  const std::string field{check.fieldOption};
  const std::string value = check.shown + " V";
  const std::string range = check.rangeName + " " + check.rangeMin + " to " + check.rangeMax;
  switch (check.source) {
    case NominalSource::NotGiven:
      return field + " not given: the field's default " + value + " is outside " + range;
    case NominalSource::Defaulted:
      return field + " " + Quoted(check.typed) + " is not a number: the field's default " + value +
             " is outside " + range;
    case NominalSource::Preset:
      return field + " " + value + " from --led " + check.presetName + " is outside " + range;
    case NominalSource::Given:
      break;
  }
  return field + " " + value + " is outside " + range;
}

std::optional<std::string> RangeProblem(const RunRecord& record, const ExtrasTexts& extras,
                                        const DesignTexts& design, bool forwardVoltageFromPreset) {
  if (extras.supplyRange && !CommitRaised(record, InputField::VOLT)) {
    NominalCheck check;
    check.fieldOption = "--supply";
    SetSource(check, record, InputField::VOLT);
    check.stored = record.values.SupplyVoltage;
    SetTypedRange(check, kSupplyRangeOption, *extras.supplyRange);
    if (auto problem = OutsideRangeProblem(check)) return problem;
  }
  const std::optional<LedPreset> preset = PresetFrom(design);
  if ((!extras.forwardVoltageRange && !preset) || CommitRaised(record, InputField::V_F)) {
    return std::nullopt;
  }
  NominalCheck check;
  check.fieldOption = "--forward-voltage";
  SetSource(check, record, InputField::V_F);
  check.stored = record.values.ForwardVoltage;
  if (forwardVoltageFromPreset) {
    check.source = NominalSource::Preset;
    check.presetName = std::string{preset->name};
  }
  if (extras.forwardVoltageRange) {
    SetTypedRange(check, kForwardVoltageRangeOption, *extras.forwardVoltageRange);
  } else {
    check.rangeName = std::string{kLedOption} + " " + std::string{preset->name};
    check.rangeMin = std::string{preset->min};
    check.rangeMax = std::string{preset->max};
    check.range = LedPresetRange(*preset);
  }
  return OutsideRangeProblem(check);
}

}  // namespace vorwiderstand::cli
