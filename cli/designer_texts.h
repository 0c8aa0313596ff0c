#pragma once

#include "cli/design_options.h"
#include "cli/extras_options.h"
#include "form/designer_input.h"

namespace vorwiderstand::cli {

// The designer's inputs as the options beyond the five fields give them:
// each option's text as typed, a range's MIN:MAX split at its first colon
// into its two ends, an option not given an empty input. The texts must have
// passed the parse, which refuses an empty text for every one of them.
//   --e-series e12 --supply-range 11:13 -> series "e12", supplyMin "11", supplyMax "13",
//   every other input ""
form::DesignerTexts DesignerTextsFrom(const ExtrasTexts& extras, const DesignTexts& design);

// Whether any of those options but --resistor and --resistor-code was given:
// then the run reports what the designer recommends. The resistor in hand is
// reported on its own.
bool DesignerAsked(const form::DesignerTexts& texts);

}  // namespace vorwiderstand::cli
