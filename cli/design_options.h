#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cli/option_text.h"
#include "core/circuit/arrangement_plan.h"
#include "core/circuit/led_preset.h"
#include "core/circuit/recommendation.h"
#include "core/circuit/resistor_code_reading.h"
#include "form/designer_reading.h"

namespace CLI {
class App;
}

namespace vorwiderstand::cli {

// The options that design the circuit: an LED preset, the arrangement planner
// and its headroom. Like the other options beyond the five fields, a text
// that does not fit is a usage error.
inline constexpr std::string_view kLedOption = "--led";
inline constexpr std::string_view kLedsOption = "--leds";
inline constexpr std::string_view kHeadroomOption = "--headroom";
// The resistor in hand and the kind of its code.
inline constexpr std::string_view kResistorOption = "--resistor";
inline constexpr std::string_view kResistorCodeOption = "--resistor-code";
// How the LEDs' voltage follows their current, and the ambient temperature.
inline constexpr std::string_view kLedModelOption = "--led-model";
inline constexpr std::string_view kTemperatureRangeOption = "--temperature-range";
inline constexpr std::string_view kSpiceModelOption = "--spice-model";
inline constexpr std::string_view kSecondPointOption = "--second-point";
inline constexpr std::array<std::string_view, 9> kDesignOptionNames = {
    kLedOption,          kLedsOption,     kHeadroomOption,         kResistorOption,
    kResistorCodeOption, kLedModelOption, kTemperatureRangeOption, kSpiceModelOption,
    kSecondPointOption};

// A preset's name (LedPresetFromName).
//   "Weiß" -> weiss;  "lila" -> "\"lila\" ist keine der Farben ir, rot, orange, gelb,
//   gelbgruen, gruen, blau, weiss, uv"
OptionReading<LedPreset> ReadLedOption(std::string_view text);

// A whole number of LEDs from 1 to 1000.
//   "10" -> 10;  "10.0" -> 10;  "2.5" -> "2.5 ist keine ganze Zahl";
//   "0" -> "0 liegt nicht zwischen 1 und 1000";  "zehn" -> "\"zehn\" ist keine Zahl"
OptionReading<std::int32_t> ReadLedsOption(std::string_view text);

// Volts, not negative.
//   "1.5" -> 1.5;  "-1" -> "-1 ist negativ"
OptionReading<Extended80> ReadHeadroomOption(std::string_view text);

// One of ohms, rkm, smd, bands, in any case; refused in the words of the resistor's refusals.
//   "SMD" -> Smd;  "farbe" -> "\"farbe\" nicht gelesen (unknown_code_kind): Unbekannte Art der
//   Angabe: möglich sind ohms, rkm, smd und bands."
OptionReading<ResistorCodeKind> ReadResistorCodeOption(std::string_view text);

// kurve or konstant.
//   "konstant" -> Constant;  "linear" -> "\"linear\" ist weder kurve noch konstant"
OptionReading<LedModelKind> ReadLedModelOption(std::string_view text);

// MIN:MAX in degrees Celsius, both above -273.15, MIN <= MAX.
//   "-40:85" -> [-40, 85];  "85:-40" -> "MIN 85 is greater than MAX -40"
OptionReading<Interval> ReadTemperatureRangeOption(std::string_view text);

// A SPICE .model line (ReadSpiceModelText).
//   "IS=0.27n N=6.79 RS=5.65" -> the model;  "N=0" -> "\"N=0\" ist kein lesbares SPICE-Modell"
OptionReading<DiodeModel> ReadSpiceModelOption(std::string_view text);

// VOLT:MA, both numbers above 0: a second point of the LED's curve.
//   "2.9:5" -> [2.9, 5];  "2.9" -> "\"2.9\" is not VOLT:MA"
OptionReading<Interval> ReadSecondPointOption(std::string_view text);

// The texts given for the options, as typed.
struct DesignTexts {
  std::optional<std::string> led;
  std::optional<std::string> leds;
  std::optional<std::string> headroom;
  std::optional<std::string> resistor;
  std::optional<std::string> resistorCode;
  std::optional<std::string> ledModel;
  std::optional<std::string> temperatureRange;
  std::optional<std::string> spiceModel;
  std::optional<std::string> secondPoint;
};

// Adds the options to `app`; parsing then stores each text given into
// `texts`, turns a text that does not fit into a usage error "--option:
// problem", and refuses --headroom without --leds and --resistor-code without
// --resistor. A --resistor text is read after the parse, with its kind
// (ResistorProblem); the parse refuses only an empty one, in the same words
// ("--resistor: \"\" was not read (empty): Leer: ..."). `texts` must
// outlive the parse.
void AddDesignOptions(CLI::App& app, DesignTexts& texts);

// The usage error for a --resistor text the designer could not read, naming
// the option, the text, the refusal's code and its German message; empty
// when it read the text, read it two ways (both are reported) or none was given.
//   "--resistor: \"braun-schwarz--schwarz\" was not read (empty_band): Ring 3 ist leer:
//    ohne seine Farbe lässt sich der Wert nicht lesen."
std::optional<std::string> ResistorProblem(const form::DesignerReading& reading,
                                           const DesignTexts& texts);

}  // namespace vorwiderstand::cli
