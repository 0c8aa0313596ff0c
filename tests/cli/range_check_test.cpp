/*
 * Checks the rule that the nominal voltage of a run must lie within the range given for it, and
 * the wording when it doesn't. Each case goes through a real run: the option texts set up a
 * designer session, the fields are run with it, and RangeProblem judges the record together with
 * the ranges the designer read. "none" stands for no problem.
 */
#include "cli/range_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cli/designer_texts.h"

namespace vorwiderstand::cli {
namespace {

using Given = form::PerField<std::optional<std::string>>;

// What one command line would supply. An empty entry in `given` means the option was not typed, so
// the field keeps its default. `forwardVoltageFromPreset` says that the forward voltage came from
// the LED preset, which changes how a problem names its source.
struct Options {
  Given given;
  ExtrasTexts extras;
  DesignTexts design;
  bool forwardVoltageFromPreset = false;
};

// The run as the command line drives it: the designer hears of the press and reads the ranges.
std::string Problem(const Options& run) {
  // The session has to exist before RunFields, which gets a pointer to it, and its answer is read
  // only after the run.
  form::DesignerSession designer{DesignerTextsFrom(run.extras, run.design)};
  const RunRecord record = RunFields(run.given, &designer);
  return RangeProblem(record, designer.Answer().reading, run.extras, run.forwardVoltageFromPreset)
      .value_or("none");
}

// Leaves every other option unset, so a case shows the effect of its range alone.
ExtrasTexts SupplyRange(const char* text) {
  ExtrasTexts extras;
  extras.supplyRange = text;
  return extras;
}

ExtrasTexts ForwardRange(const char* text) {
  ExtrasTexts extras;
  extras.forwardVoltageRange = text;
  return extras;
}

DesignTexts Led(const char* name) {
  DesignTexts design;
  design.led = name;
  return design;
}

// Both ends belong to the range: 13 passes for 11:13, 14 does not. A missing or unreadable supply
// is judged by the field's default, so 9.0 V fails that range. The ends are quoted as typed,
// "1.3e1" and not 13. A preset brings a range of its own, 1.8 to 2.2 for "rot", but a typed range
// takes its place: 3.2 V from "weiss" is measured against the typed 1.8 to 2.2.
TEST(RangeProblem, TheNominalValueMustLieWithinItsRange) {
  const std::string none = "none";
  const struct {
    const char* name;
    Options run;
    std::string problem;
  } cases[] = {
      {"the trap: a supply range without --supply",
       {{}, SupplyRange("11:13"), {}},
       "--supply nicht angegeben: die Vorgabe des Feldes, 9.0 V, liegt außerhalb von "
       "--supply-range 11 bis 13"},
      {"a supply within", {{"12"}, SupplyRange("11:13"), {}}, none},
      {"a supply on an end", {{"13"}, SupplyRange("11:13"), {}}, none},
      {"a supply above",
       {{"14"}, SupplyRange("11:13"), {}},
       "--supply 14.0 V liegt außerhalb von --supply-range 11 bis 13"},
      {"a supply that is not a number",
       {{"zwölf"}, SupplyRange("11:13"), {}},
       "--supply \"zwölf\" ist keine Zahl: die Vorgabe des Feldes, 9.0 V, liegt außerhalb von "
       "--supply-range 11 bis 13"},
      {"the ends as typed",
       {{"14"}, SupplyRange("11.50:1.3e1"), {}},
       "--supply 14.0 V liegt außerhalb von --supply-range 11.50 bis 1.3e1"},
      {"a forward-voltage range without --forward-voltage",
       {{}, ForwardRange("2.9:3.3"), {}},
       "--forward-voltage nicht angegeben: die Vorgabe des Feldes, 1.6 V, liegt außerhalb von "
       "--forward-voltage-range 2.9 bis 3.3"},
      // The stored 3.3 lies a hair below the nearest 80-bit 3.3: still inside.
      {"a forward voltage on the lower end",
       {{std::nullopt, "3.3"}, ForwardRange("3.3:3.6"), {}},
       none},
      {"the supply first",
       {{"14", "5"},
        [] {
          // Both voltages are outside their ranges here, 14 V above 13 and 5 V above 2, yet only
          // the supply is reported. The helper sets one range, so the second is added by hand.
          ExtrasTexts both = SupplyRange("11:13");
          both.forwardVoltageRange = "1:2";
          return both;
        }(),
        {}},
       "--supply 14.0 V liegt außerhalb von --supply-range 11 bis 13"},
      {"a preset's typical value within its range",
       {{std::nullopt, "3.2"}, {}, Led("weiss"), true},
       none},
      {"a typed forward voltage outside the preset's range",
       {{std::nullopt, "3.2"}, {}, Led("rot"), false},
       "--forward-voltage 3.2 V liegt außerhalb von --led rot 1.8 bis 2.2"},
      {"a preset's typical value outside a typed range",
       {{std::nullopt, "3.2"}, ForwardRange("1.8:2.2"), Led("weiss"), true},
       "--forward-voltage 3.2 V aus --led weiss liegt außerhalb von --forward-voltage-range 1.8 "
       "bis 2.2"},
      // A commit that raised fails the run on its own.
      {"a supply that overflows", {{"1e39"}, SupplyRange("11:13"), {}}, none},
      {"no range", {{"14"}, {}, {}}, none},
  };
  for (const auto& c : cases) {
    // The cases share one assertion, so the name is needed to tell which of them failed.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Problem(c.run), c.problem);
  }
}

}  // namespace
}  // namespace vorwiderstand::cli
