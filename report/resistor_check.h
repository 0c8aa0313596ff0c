#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/circuit/resistor_code_reading.h"
#include "core/circuit/resistor_fit.h"
#include "report/json_flavour.h"
#include "report/json_text.h"

// Whether the resistor in hand fits, as the command line's JSON and lines and
// the page show it.
namespace vorwiderstand::report {

struct ResistorCheck {
  std::string text;  // as typed
  ReadResistor resistor;
  ResistorFit fit;
};

// The object under "resistor_check", the same for the command line and the
// page; the figures of the fit are null without a verdict, "reason" and
// "reason_code" null without a reason:
//   {"text":"330","kind":"ohms","ohms":"330","tolerance":"0","temperature_coefficient":null,
//    "current":"22.42","deviation_percent":"12.1","worst_deviation_percent":null,
//    "power":"0.166","worst_case":null,"rating":"0.5","verdict":"Zu klein: ...",
//    "verdict_code":"too_small","reason":null,"reason_code":null}
// "tolerance" is the one the fit used: the bands', else the request's, else 0.
// The page's flavour adds "line" last: the command line's ResistorCheckLine.
Json ResistorCheckJson(const ResistorCheck& check, JsonFlavour flavour);

// The resistor and what it gives, in one line:
//   "390 Ohm (Farbringe, 5 %), 18.97 mA je LED (-5.1 %), 0.140 W, Belastbarkeit 0.5 W;
//    Grenzfälle 18.05 bis 19.97 mA, höchstens 0.147 W"     (one line)
// Without a verdict only the resistor: "330 Ohm (Zahl)". A sixth band's
// coefficient follows the tolerance: "(Farbringe, 1 %, 50 ppm/K)".
std::string ResistorCheckLine(const ResistorCheck& check);

// The lines of the command line's report:
//   Vorhandener Widerstand: ResistorCheckLine
//   Urteil:               the verdict's sentence, "keine Angabe" without one
//   Grund:                the reasons, only when there are some
std::string RenderResistorCheckText(const ResistorCheck& check, std::size_t captionWidth);

// A text that reads two ways, answered for each reading until its kind is said.
struct ResistorReadings {
  std::string text;  // as typed
  std::string note;  // the designer's note naming both readings
  std::vector<ResistorCheck> readings;
};

// The object under "resistor_readings": {"text":"470","note":"Mehrdeutig: ...",
// "note_code":"ambiguous","readings":[ResistorCheckJson, ResistorCheckJson]}, each
// reading in `flavour`.
Json ResistorReadingsJson(const ResistorReadings& readings, JsonFlavour flavour);

// The lines of the command line's report: the note after kResistorInHandCaption,
// then each reading's lines as RenderResistorCheckText writes them, its kind
// in the first line telling them apart.
std::string RenderResistorReadingsText(const ResistorReadings& readings, std::size_t captionWidth);

}  // namespace vorwiderstand::report
