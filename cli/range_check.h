#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/extras_options.h"
#include "cli/field_run.h"
#include "core/circuit/worst_case.h"
#include "form/designer_reading.h"

namespace vorwiderstand::cli {

// A range is given for a quantity whose nominal value is a field: the value
// must lie within it, or the worst case and the planner would work from a
// circuit the range rules out (with --supply-range 11:13 but no --supply, the
// resistor would be that of the default 9.0 V). The designer decides that
// (form::ReadDesignerTexts, "nominal_outside"); the command line says it in
// its own words, naming the options.

// Where a field's nominal value came from.
enum class NominalSource {
  Given,      // typed with its option
  NotGiven,   // its option left out: the field's default
  Defaulted,  // typed, but not a number: the field's default
  Preset,     // the preset's typical value
};

// A nominal value outside its range, as the options gave them.
struct NominalCheck {
  std::string_view fieldOption;  // "--supply"
  NominalSource source = NominalSource::Given;
  std::string typed;      // the text given, for Defaulted
  std::string shown;      // the field's text afterwards: "9.0"
  std::string rangeName;  // "--supply-range", or "--led rot" for a preset's range
  std::string rangeMin;   // the ends as typed
  std::string rangeMax;
  std::string presetName;  // for Preset
};

// The usage error for a nominal value outside its range, one line naming
// both options:
//   "--supply nicht angegeben: die Vorgabe des Feldes, 9.0 V, liegt außerhalb von --supply-range
//    11 bis 13"
//   "--supply \"zwölf\" ist keine Zahl: die Vorgabe des Feldes, 9.0 V, liegt außerhalb von ..."
//   "--supply 14.0 V liegt außerhalb von --supply-range 11 bis 13"
//   "--forward-voltage 3.2 V aus --led weiss liegt außerhalb von --forward-voltage-range 1.8 bis
//    2.2"
//   "--forward-voltage 3.2 V liegt außerhalb von --led rot 1.8 bis 2.2"
std::string OutsideRangeProblem(const NominalCheck& check);

// The first range `reading` refused for the nominal value of `record`: the
// supply's (at supplyMin), then the forward voltage's (at forwardMin, or at
// led for the preset's range); empty when it refused none. A run whose commit
// raised has no press, so the designer checks nothing (the run fails on its
// own). `forwardVoltageFromPreset`: the preset gave the forward voltage's
// text. The texts must have passed the parse.
std::optional<std::string> RangeProblem(const RunRecord& record,
                                        const form::DesignerReading& reading,
                                        const ExtrasTexts& extras, bool forwardVoltageFromPreset);

}  // namespace vorwiderstand::cli
