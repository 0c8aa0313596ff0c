#include "cli/design_options.h"

#include <CLI/CLI.hpp>

#include "cli/option_check.h"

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
}

}  // namespace vorwiderstand::cli
