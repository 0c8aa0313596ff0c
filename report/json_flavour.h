#pragma once

// Who reads the designer's JSON. The command line's keys are its promise to
// scripts (tests/cli/golden/, the manual page) and never change with the page;
// the page adds keys of its own beside them: the German texts it shows as they
// are, so it needs no German of its own.
namespace vorwiderstand::report {

enum class JsonFlavour {
  CommandLine,
  // Beside the command line's keys: "bands_text" after each "bands" (the
  // bands' German names, "orange-orange-braun-silber"), "codes_text" after
  // each "eia96" (ValueCodesText, "330R, SMD 331"), the plan's "heading" (its
  // first line in German), each group's "line" (GroupLine), the resistor
  // check's "line" (ResistorCheckLine) and "warnings_text" (the warnings as the
  // report's line says them, null without any).
  Page,
};

}  // namespace vorwiderstand::report
