#include "cli/design_options.h"

#include <CLI/CLI.hpp>

#include "cli/option_check.h"
#include "core/circuit/spice_model_text.h"

namespace vorwiderstand::cli {

namespace {

std::string PresetNames() {
  std::string names;
  for (const LedPreset& preset : kLedPresets) {
    if (!names.empty()) names += ", ";
    names += preset.name;
  }
  return names;
}

// Only an empty text is refused here: every other is read with its kind after the parse.
OptionReading<std::string> ReadResistorOption(std::string_view text) {
  if (ReadResistorCode(text, std::nullopt).refusal == ResistorCodeRefusal::Empty) {
    return Problem<std::string>(Quoted(text) + " is empty");
  }
  return OptionReading<std::string>{std::string{text}, {}};
}

}  // namespace

OptionReading<LedPreset> ReadLedOption(std::string_view text) {
  if (const std::optional<LedPreset> preset = LedPresetFromName(text)) {
    return OptionReading<LedPreset>{preset, {}};
  }
  return Problem<LedPreset>(Quoted(text) + " is not one of " + PresetNames());
}

OptionReading<std::int32_t> ReadLedsOption(std::string_view text) {
  return Reading(ReadLedCountText(text), text);
}

OptionReading<Extended80> ReadHeadroomOption(std::string_view text) {
  return Reading(ReadHeadroomText(text), text);
}

OptionReading<ResistorCodeKind> ReadResistorCodeOption(std::string_view text) {
  if (const std::optional<ResistorCodeKind> kind = ResistorCodeKindFromName(text)) {
    return OptionReading<ResistorCodeKind>{kind, {}};
  }
  return Problem<ResistorCodeKind>(Quoted(text) + " is not one of ohms, rkm, smd, bands");
}

OptionReading<LedModelKind> ReadLedModelOption(std::string_view text) {
  for (const LedModelKind kind : {LedModelKind::Curve, LedModelKind::Constant}) {
    if (text == LedModelKindName(kind)) return OptionReading<LedModelKind>{kind, {}};
  }
  return Problem<LedModelKind>(Quoted(text) + " ist weder kurve noch konstant");
}

OptionReading<Interval> ReadTemperatureRangeOption(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return Problem<Interval>(Quoted(text) + " is not MIN:MAX");
  const std::string_view minText = text.substr(0, colon);
  const std::string_view maxText = text.substr(colon + 1);
  const RangeReading range = ReadTemperatureRangeTexts(minText, maxText);
  if (range.value) return OptionReading<Interval>{range.value, {}};
  if (range.problem == RequestTextProblem::MinAboveMax) {
    return Problem<Interval>("MIN " + std::string{minText} + " is greater than MAX " +
                             std::string{maxText});
  }
  const bool atMin = range.end == RangeEnd::Min;
  return Problem<Interval>(std::string{atMin ? "MIN " : "MAX "} +
                           Phrase(range.problem, atMin ? minText : maxText));
}

OptionReading<DiodeModel> ReadSpiceModelOption(std::string_view text) {
  if (const std::optional<DiodeModel> model = ReadSpiceModelText(text)) {
    return OptionReading<DiodeModel>{model, {}};
  }
  return Problem<DiodeModel>(Quoted(text) + " ist kein lesbares SPICE-Modell (IS und N über 0)");
}

OptionReading<Interval> ReadSecondPointOption(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return Problem<Interval>(Quoted(text) + " is not VOLT:MA");
  const RequestTextReading<Extended80> volts = ReadNumberText(text.substr(0, colon));
  const RequestTextReading<Extended80> milliamps = ReadNumberText(text.substr(colon + 1));
  if (!volts.value || !milliamps.value || !IsLess(kExtendedZero, *volts.value) ||
      !IsLess(kExtendedZero, *milliamps.value)) {
    return Problem<Interval>(Quoted(text) + " ist kein Punkt VOLT:MA mit Werten über 0");
  }
  return OptionReading<Interval>{Interval{*volts.value, *milliamps.value}, {}};
}

std::optional<std::string> ResistorProblem(const form::DesignerReading& reading,
                                           const DesignTexts& texts) {
  const std::optional<form::DesignerMessage>& message =
      reading.message(form::DesignerInput::Resistor);
  if (!message || message->kind != form::DesignerMessage::Kind::Problem) return std::nullopt;
  std::string problem = std::string{kResistorOption} + ": " + Quoted(texts.resistor.value_or("")) +
                        " was not read (" + message->code + "): " + message->text;
  if (message->code == ResistorCodeRefusalName(ResistorCodeRefusal::Ambiguous)) {
    problem += " Say which with " + std::string{kResistorCodeOption} + ".";
  }
  return problem;
}

void AddDesignOptions(CLI::App& app, DesignTexts& texts) {
  const auto add = [&app](std::string_view name, std::optional<std::string>& text,
                          const std::string& help, CLI::Validator check, const char* valueName) {
    return app
        .add_option_function<std::string>(
            std::string{name}, [&text](const std::string& given) { text = given; }, help)
        ->check(std::move(check))
        ->option_text(valueName);
  };
  const std::string ledHelp =
      "fill in the forward voltage and its worst-case range from typical values of a 5 mm LED "
      "at 20 mA: " +
      PresetNames() + " (any case; grün, weiß, gelbgrün too); what you give yourself wins";
  add(kLedOption, texts.led, ledHelp, Check(&ReadLedOption), "NAME");
  CLI::Option* leds = add(kLedsOption, texts.leds,
                          "plan how to wire N equal LEDs (1 to 1000), each string with its own "
                          "resistor from --e-series (default E24)",
                          Check(&ReadLedsOption), "N");
  add(kHeadroomOption, texts.headroom,
      "with --leds: recommend the arrangement with the most LEDs per string whose resistors keep "
      "at least VOLTS at the lowest supply and highest forward voltage (default 1.0)",
      Check(&ReadHeadroomOption), "VOLTS")
      ->needs(leds);
  CLI::Option* resistor = add(
      kResistorOption, texts.resistor,
      "does the resistor you have fit? Its value as ohms (\"330\"), a letter code (\"4k7\", "
      "\"R47\"), an SMD marking (\"471\", \"4R7\", \"4701\", EIA-96 \"01C\") or colour "
      "bands (\"gelb-violett-rot-gold\", \"yellow violet red gold\", 3 to 6 bands); a text that "
      "reads two ways (\"471\") needs --resistor-code. Answers for the calculation: the current "
      "per LED, its power and rating, and a verdict: fits, fits_dimmer, too_large, too_small, "
      "too_small_in_worst_case",
      Check(&ReadResistorOption), "TEXT");
  add(kLedModelOption, texts.ledModel,
      "wie die Spannung der LEDs ihrem Strom folgt: kurve (Vorgabe; die Kennlinie der LED durch "
      "Flussspannung und Strom, mit Reihenwiderstand und Temperaturgang) oder konstant (die "
      "Flussspannung bleibt bei jedem Strom, wie in Lehrbüchern)",
      Check(&ReadLedModelOption), "MODELL");
  add(kTemperatureRangeOption, texts.temperatureRange,
      "ungünstigster Fall: die Umgebungstemperatur liegt zwischen MIN und MAX °C (Vorgabe 25)",
      Check(&ReadTemperatureRangeOption), "MIN:MAX");
  add(kSpiceModelOption, texts.spiceModel,
      "die Kennlinie aus dem SPICE-Modell des Datenblatts statt aus dem LED-Typ: eine "
      ".model-Zeile oder ihre Parameter (\"IS=0.27n N=6.79 RS=5.65\"); gelesen werden IS, N, "
      "RS, EG, XTI und TNOM, fehlende nach SPICE-Vorgabe",
      Check(&ReadSpiceModelOption), "TEXT");
  add(kSecondPointOption, texts.secondPoint,
      "ein zweiter Punkt der Kennlinie aus dem Datenblatt, Flussspannung VOLT bei Strom MA "
      "(\"2.9:5\"): er legt die Steigung der Kennlinie durch --forward-voltage und "
      "--forward-current fest",
      Check(&ReadSecondPointOption), "VOLT:MA");
  add(kResistorCodeOption, texts.resistorCode,
      "with --resistor: read it as ohms, rkm (letter code), smd (marking) or bands",
      Check(&ReadResistorCodeOption), "KIND")
      ->needs(resistor);
}

}  // namespace vorwiderstand::cli
