/*
 * Declares the designer's options and checks their texts while the command line is parsed. Each
 * reader returns either a value or a German refusal, and AddDesignOptions wraps the readers as
 * validators. What is kept is the typed text in DesignTexts, which RunCommandLine later hands to
 * the designer. ResistorProblem covers the refusals that can only be known after that, when the
 * designer has read the resistor together with its kind.
 */
#include "cli/design_options.h"

#include <CLI/CLI.hpp>

#include "cli/option_check.h"
#include "core/circuit/german_texts.h"
#include "core/circuit/spice_model_text.h"

namespace vorwiderstand::cli {

namespace {

// "\"\" was not read (empty): Leer: ..."
std::string NotReadText(std::string_view text, std::string_view code, std::string_view message) {
  return Quoted(text) + " nicht gelesen (" + std::string{code} + "): " + std::string{message};
}

// Serves both the help of --led and its refusal, so a preset added to kLedPresets appears in both.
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
  // No kind is passed, because --resistor-code may stand later on the command line and is not
  // known to this check.
  const ResistorCodeReading reading = ReadResistorCode(text, std::nullopt);
  if (reading.refusal == ResistorCodeRefusal::Empty) {
    return Problem<std::string>(
        NotReadText(text, ResistorCodeRefusalName(reading.refusal), reading.message));
  }
  // A text refused for another reason than being empty also gets here and is accepted for now;
  // ResistorProblem reports it once the designer has read it.
  return OptionReading<std::string>{std::string{text}, {}};
}

}  // namespace

OptionReading<LedPreset> ReadLedOption(std::string_view text) {
  if (const std::optional<LedPreset> preset = LedPresetFromName(text)) {
    return OptionReading<LedPreset>{preset, {}};
  }
  return Problem<LedPreset>(Quoted(text) + " ist keine der Farben " + PresetNames());
}

// No limit is tested in this function. The "1 bis 1000" in the help of --leds is plain text and
// has to be kept in step with ReadLedCountText by hand.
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
  // No resistor has been read at this point, so there is no refusal to take a code from and the
  // code is spelled out here.
  return Problem<ResistorCodeKind>(
      NotReadText(text, "unknown_code_kind", kUnknownResistorCodeKind));
}

// The comparison is exact, so a different case is refused. The refusal spells both words itself
// and has to follow LedModelKindName if a name changes.
OptionReading<LedModelKind> ReadLedModelOption(std::string_view text) {
  for (const LedModelKind kind : {LedModelKind::Curve, LedModelKind::Constant}) {
    if (text == LedModelKindName(kind)) return OptionReading<LedModelKind>{kind, {}};
  }
  return Problem<LedModelKind>(Quoted(text) + " ist weder kurve noch konstant");
}

OptionReading<Interval> ReadTemperatureRangeOption(std::string_view text) {
  return ReadRangeOption(text, &ReadTemperatureRangeTexts);
}

OptionReading<DiodeModel> ReadSpiceModelOption(std::string_view text) {
  if (const std::optional<DiodeModel> model = ReadSpiceModelText(text)) {
    return OptionReading<DiodeModel>{model, {}};
  }
  return Problem<DiodeModel>(Quoted(text) + " ist kein lesbares SPICE-Modell (IS und N über 0)");
}

// Uses Interval as a plain pair, volts first and milliamps second, not as a range. No order
// between the two is required: "2.9:5" gives 2.9 V at 5 mA, and a voltage larger than the current
// would pass as well.
OptionReading<Interval> ReadSecondPointOption(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos)
    return Problem<Interval>(Quoted(text) + " hat nicht die Form VOLT:MA");
  // The split is at the first colon, so in "2.9:5:1" the second part is "5:1", which is left to
  // ReadNumberText to judge.
  const RequestTextReading<Extended80> volts = ReadNumberText(text.substr(0, colon));
  const RequestTextReading<Extended80> milliamps = ReadNumberText(text.substr(colon + 1));
  // Both values must exist before they are compared, which the order of the tests ensures. The
  // comparison is strict, so "0:5" is refused like a negative value.
  if (!volts.value || !milliamps.value || !IsLess(kExtendedZero, *volts.value) ||
      !IsLess(kExtendedZero, *milliamps.value)) {
    return Problem<Interval>(Quoted(text) + " ist kein Punkt VOLT:MA mit Werten über 0");
  }
  return OptionReading<Interval>{Interval{*volts.value, *milliamps.value}, {}};
}

// Needs the reading from the designer's answer, so it is called after the fields have run. A
// resistor without a message, or with one that is no Problem, such as a text with two readings,
// gives no result here. The line starts with the option's name; the caller adds the program's name
// and the hint.
std::optional<std::string> ResistorProblem(const form::DesignerReading& reading,
                                           const DesignTexts& texts) {
  const std::optional<form::DesignerMessage>& message =
      reading.message(form::DesignerInput::Resistor);
  if (!message || message->kind != form::DesignerMessage::Kind::Problem) return std::nullopt;
  return std::string{kResistorOption} + ": " +
         NotReadText(texts.resistor.value_or(""), message->code, message->text);
}

// `texts` must outlive the parse, since the options write into it. An option added here also
// belongs in kDesignOptionNames: ReversedArguments looks there to recognise an empty "--led=", and
// for a name it does not find, the parser would take the next argument as the value.
void AddDesignOptions(CLI::App& app, DesignTexts& texts) {
  const auto add = [&app](std::string_view name, std::optional<std::string>& text,
                          const std::string& help, CLI::Validator check, const char* valueName) {
    return AddTextOption(app, name, text, help, std::move(check), valueName);
  };
  const std::string ledHelp =
      "Durchlassspannung und ihren Bereich im ungünstigsten Fall aus typischen Werten einer "
      "5-mm-LED bei 20 mA einsetzen: " +
      PresetNames() +
      " (groß oder klein geschrieben; auch grün, weiß, gelbgrün); eigene Angaben gehen vor";
  add(kLedOption, texts.led, ledHelp, Check(&ReadLedOption), "NAME");
  // The pointer is kept so that --headroom can name this option as its condition: a headroom
  // without a number of LEDs is a parse error.
  CLI::Option* leds = add(kLedsOption, texts.leds,
                          "planen, wie N gleiche LEDs (1 bis 1000) zu schalten sind, jeder Strang "
                          "mit eigenem Widerstand aus --e-series (Vorgabe E24)",
                          Check(&ReadLedsOption), "N");
  add(kHeadroomOption, texts.headroom,
      "mit --leds: die Anordnung mit den meisten LEDs je Strang empfehlen, an deren Widerständen "
      "bei niedrigster Versorgung und höchster Durchlassspannung noch mindestens SPANNUNG Volt "
      "abfallen (Vorgabe 1.0)",
      Check(&ReadHeadroomOption), "SPANNUNG")
      ->needs(leds);
  // Kept for --resistor-code at the end of the function. The check attached here refuses only an
  // empty text.
  CLI::Option* resistor = add(
      kResistorOption, texts.resistor,
      "passt der Widerstand, den Sie haben? Sein Wert in Ohm (\"330\", \"4,7k\", \"470 Ohm\"), "
      "als Buchstabencode (\"4k7\", \"R47\"), als SMD-Aufdruck (\"471\", \"4R7\", \"4701\", "
      "EIA-96 \"01C\") oder als Farbringe (\"gelb-violett-rot-gold\", \"yellow violet red gold\", "
      "3 bis 6 Ringe); ein Text, der sich zweifach lesen lässt (\"471\"), wird für beide Lesarten "
      "beantwortet, bis --resistor-code sagt, welche gilt. Antwortet für die Rechnung mit dem "
      "Strom je LED, seiner Leistung und Belastbarkeit und einem Urteil (im JSON fits, "
      "fits_dimmer, too_large, too_small, too_small_in_worst_case)",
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
      "--current fest",
      Check(&ReadSecondPointOption), "VOLT:MA");
  // The dependency runs one way: --resistor may stand alone, but this option may not. The parser
  // tests it after reading all arguments, so "--resistor-code smd --resistor 471" is as good as
  // the other order.
  add(kResistorCodeOption, texts.resistorCode,
      "mit --resistor: ihn als ohms (Ohm), rkm (Buchstabencode), smd (Aufdruck) oder bands "
      "(Farbringe) lesen",
      Check(&ReadResistorCodeOption), "ART")
      ->needs(resistor);
}

}  // namespace vorwiderstand::cli
