#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// "Bauteile wählen" as data: every input of the designer with its id, German
// caption, kind and what an empty input stands for. The page builds its card
// from this table and the command line maps its options onto the same inputs,
// so both read the same texts by the same rules (designer_reading.h).
namespace vorwiderstand::form {

enum class DesignerInput {
  Led,
  Series,
  Margin,
  SupplyMin,
  SupplyMax,
  ForwardMin,
  ForwardMax,
  Tolerance,
  Leds,
  Headroom,
  Resistor,
  ResistorCode,
  LedModel,
  TemperatureMin,
  TemperatureMax,
  SpiceModel,
  SecondVoltage,
  SecondCurrent,
};
inline constexpr std::size_t kDesignerInputs = 18;

// One text per input, indexed by the DesignerInput's value: bytes as the core
// reads them (form::FieldBytes); "" is an empty input.
using DesignerTexts = std::array<std::string, kDesignerInputs>;

constexpr std::size_t DesignerIndex(DesignerInput input) {
  return static_cast<std::size_t>(input);
}

enum class DesignerInputKind {
  Preset,    // one of the LED presets, or none
  Series,    // one of the standard series, or none
  Number,    // one number
  RangeMin,  // the lower end of a range whose upper end is `otherEnd`
  RangeMax,  // the upper end of a range whose lower end is `otherEnd`
  Code,      // what is read off a resistor: a number, a letter code, a marking or bands
  CodeKind,  // which of those the code is (ResistorCodeKindName), or none
  LedModel,  // how the LEDs' voltage follows their current (LedModelKindName), or the curve
  Text,      // a line of text: a pasted SPICE .model line
};

struct DesignerInputRow {
  DesignerInput input;
  std::string_view id;  // "led", "supplyMin": the page's element id and the key of its message
  DesignerInputKind kind;
  // The input's German caption; both ends of a range carry the range's caption
  // ("Versorgungsspannung [V]"), each end is then labelled "von" or "bis".
  std::string_view caption;
  std::string_view initial;     // what a new card shows: "E12" for the series, "2" for the margin
  std::string_view emptyMeans;  // German, what an empty input stands for: "2", "1.0", "keine"
  std::optional<DesignerInput> otherEnd;  // the range's other end
};

// Every input in the order the card shows them and the command line's
// options are listed: led, series, margin, supplyMin, supplyMax, forwardMin,
// forwardMax, tolerance, leds, headroom, resistor, resistorCode, ledModel,
// temperatureMin, temperatureMax, spiceModel, secondVoltage, secondCurrent.
std::span<const DesignerInputRow> DesignerInputs();

const DesignerInputRow& DesignerInputOf(DesignerInput input);

// The input of that id; empty for any other text.
//   "supplyMax" -> SupplyMax;  "SupplyMax" -> empty
std::optional<DesignerInput> DesignerInputFromId(std::string_view id);

}  // namespace vorwiderstand::form
