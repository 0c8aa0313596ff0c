#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/design_options.h"
#include "cli/extras_options.h"
#include "cli/field_run.h"
#include "core/circuit/recommendation.h"
#include "core/circuit/worst_case.h"
#include "core/number/real48.h"

namespace vorwiderstand::cli {

// A range is given for a quantity whose nominal value is a field: the value
// must lie within it, or the worst case and the planner would work from a
// circuit the range rules out (with --supply-range 11:13 but no --supply, the
// resistor would be that of the default 9.0 V).

// Where a field's nominal value came from.
enum class NominalSource {
  Given,      // typed with its option
  NotGiven,   // its option left out: the field's default
  Defaulted,  // typed, but not a number: the field's default
  Preset,     // the preset's typical value
};

// A stored nominal value and the range it must lie in (NominalInRange).
struct NominalCheck {
  std::string_view fieldOption;  // "--supply"
  NominalSource source = NominalSource::Given;
  std::string typed;  // the text given, for Defaulted
  std::string shown;  // the field's text afterwards: "9.0"
  Real48 stored;
  std::string rangeName;  // "--supply-range", or "--led rot" for a preset's range
  std::string rangeMin;   // the ends as typed
  std::string rangeMax;
  Interval range;
  std::string presetName;  // for Preset
};

// The usage error when the nominal value lies outside its range, one line
// naming both options:
//   "--supply not given: the field's default 9.0 V is outside --supply-range 11 to 13"
//   "--supply \"zwölf\" is not a number: the field's default 9.0 V is outside ..."
//   "--supply 14.0 V is outside --supply-range 11 to 13"
//   "--forward-voltage 3.2 V from --led weiss is outside --forward-voltage-range 1.8 to 2.2"
//   "--forward-voltage 3.2 V is outside --led rot 1.8 to 2.2"
// Empty when it lies within.
std::optional<std::string> OutsideRangeProblem(const NominalCheck& check);

// The first such problem of a run: the supply against --supply-range, then the
// forward voltage against --forward-voltage-range or the preset's range. A
// field whose commit raised is not checked (the run fails on its own).
// `forwardVoltageFromPreset`: the preset gave the forward voltage's text. The
// texts must have passed the parse.
std::optional<std::string> RangeProblem(const RunRecord& record, const ExtrasTexts& extras,
                                        const DesignTexts& design, bool forwardVoltageFromPreset);

}  // namespace vorwiderstand::cli
