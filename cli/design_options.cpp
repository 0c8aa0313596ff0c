#include "cli/design_options.h"

#include <CLI/CLI.hpp>

#include "cli/option_check.h"
#include "core/circuit/german_texts.h"

namespace vorwiderstand::cli {

namespace {

// "\"\" was not read (empty): Leer: ..."
std::string NotReadText(std::string_view text, std::string_view code, std::string_view message) {
  return Quoted(text) + " was not read (" + std::string{code} + "): " + std::string{message};
}

std::string PresetNames() {
  std::string names;
  for (const LedPreset& preset : kLedPresets) {
    if (!names.empty()) names += ", ";
    names += preset.name;
  }
  return names;
}

// Only an empty text is refused here, in the words of every other refusal:
// the designer reads an empty input as not given, so the others are read with
// their kind after the parse.
OptionReading<std::string> ReadResistorOption(std::string_view text) {
  const ResistorCodeReading reading = ReadResistorCode(text, std::nullopt);
  if (reading.refusal == ResistorCodeRefusal::Empty) {
    return Problem<std::string>(
        NotReadText(text, ResistorCodeRefusalName(reading.refusal), reading.message));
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
  return Problem<ResistorCodeKind>(
      NotReadText(text, "unknown_code_kind", kUnknownResistorCodeKind));
}

std::optional<std::string> ResistorProblem(const form::DesignerReading& reading,
                                           const DesignTexts& texts) {
  const std::optional<form::DesignerMessage>& message =
      reading.message(form::DesignerInput::Resistor);
  if (!message || message->kind != form::DesignerMessage::Kind::Problem) return std::nullopt;
  return std::string{kResistorOption} + ": " +
         NotReadText(texts.resistor.value_or(""), message->code, message->text);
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
      "does the resistor you have fit? Its value as ohms (\"330\", \"4,7k\", \"470 Ohm\"), a "
      "letter code (\"4k7\", \"R47\"), an SMD marking (\"471\", \"4R7\", \"4701\", EIA-96 "
      "\"01C\") or colour bands (\"gelb-violett-rot-gold\", \"yellow violet red gold\", 3 to 6 "
      "bands); a text that reads two ways (\"471\") is answered for both until --resistor-code "
      "says which. Answers for the calculation: the current per LED, its power and rating, and a "
      "verdict: fits, fits_dimmer, too_small, too_small_in_worst_case",
      Check(&ReadResistorOption), "TEXT");
  add(kResistorCodeOption, texts.resistorCode,
      "with --resistor: read it as ohms, rkm (letter code), smd (marking) or bands",
      Check(&ReadResistorCodeOption), "KIND")
      ->needs(resistor);
}

}  // namespace vorwiderstand::cli
