#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/circuit/arrangement_plan.h"
#include "core/circuit/circuit_values.h"
#include "core/circuit/colour_bands.h"
#include "core/circuit/led_preset.h"
#include "core/circuit/recommendation.h"
#include "report/json_flavour.h"
#include "report/json_text.h"

// What to buy for the circuit: one row per kind of part, as the command line's
// CSV file, the JSON and the page's download give it.
namespace vorwiderstand::report {

enum class PartKind { Resistor, Led };

// One row. Figures are texts with '.' as their decimal mark, as the rest of
// the answer writes them; a column a part has no value for is empty.
struct PartsRow {
  std::int32_t position = 0;  // 1, 2, ... in the list's order
  std::int64_t count = 0;     // D_P * D_R may exceed 32 bits
  PartKind kind = PartKind::Resistor;
  std::string value;                     // ohms ("150", exact "135.00") or V_F ("3.1")
  std::optional<std::string> series;     // "E12"
  std::optional<std::string> tolerance;  // percent, "5"
  std::optional<std::string> rating;     // watts, "0.25"
  std::vector<BandColour> bands;         // none without a standard value
  std::optional<std::string> preset;     // the LED type, "weiss"
  std::optional<std::string> current;    // I_F in mA, "20"
};

// What the rows are made from: the circuit as last calculated, the
// recommendation's request and answer for it, the plan and the preset when
// they were asked for.
struct PartsSource {
  std::optional<CircuitValues> values;
  RecommendationRequest request;
  Recommendation recommendation;
  std::optional<ArrangementPlan> plan;
  std::optional<LedPreset> preset;
};

// The parts of the planner's recommended arrangement when there is one, else
// of the calculation; empty when neither can be built.
//   Arrangement: a resistor row per group of strings (count: its strings;
//     the standard value, or the exact value without series or bands when it
//     has none; the plan's series; its rating), rows of the same value,
//     rating and bands merged; then one LED row for all the plan's LEDs.
//   Calculation: one resistor (the one to fit: ResistorToFit, with the
//     series, bands and rating of the recommendation), then D_P * D_R LEDs.
//   Tolerance: the request's; without one the tolerance of the series' own
//     band (E12 10, E24 5, ...), the one its bands show; none for E3 and E6 or
//     an exact value.
//   LEDs: value the stored V_F (PlainText), current the stored I_F, preset
//     its name.
// Worked example, 12 V, 3 LEDs of 3.1 V at 20 mA, E12, 5 %:
//   1, 1, resistor, "150", "E12", "5", "0.125", brown green brown gold
//   2, 3, LED, "3.1", current "20"
std::vector<PartsRow> PartsListOf(const PartsSource& source);

// The rows as CSV for a spreadsheet set to German: a UTF-8 byte order mark,
// ';' between fields, ',' as the decimal mark in the figures, a header row,
// CRLF after every row; a field holding ';', '"' or a line break is quoted
// with '"' doubled. Every part and band is named in German.
//   Position;Anzahl;Bauteil;Wert;Einheit;Normreihe;Toleranz [%];Belastbarkeit [W];
//     Farbringe;LED-Typ;Strom [mA]
//   1;1;Widerstand;150;Ohm;E12;5;0,125;braun-grün-braun-gold;;
std::string PartsListCsv(const std::vector<PartsRow>& rows);

// The rows as a JSON array, each object with the keys
//   "position","count","part" ("resistor" or "led"),"value","unit" ("Ohm" or
//   "V"),"series","tolerance","rating","bands","led","current"
// and null where a row has no value (bands: null for none). The page's
// flavour adds "bands_text" after "bands".
Json PartsListJson(const std::vector<PartsRow>& rows, JsonFlavour flavour);

}  // namespace vorwiderstand::report
