/*
 * Registers the options for series, power margin and worst case with CLI11 and sets the example
 * shown below the help. For each option a Read function joins a core reader's verdict with its
 * German wording, and Check makes a CLI11 validator of it. The validator uses only the problem, so
 * a successful parse leaves the text as typed in ExtrasTexts, not the number read.
 */
#include "cli/extras_options.h"

#include <CLI/CLI.hpp>
#include <functional>

#include "cli/option_check.h"
#include "core/circuit/request_texts.h"

namespace vorwiderstand::cli {

namespace {

// The example's command line, broken where the shell it is shown for continues a line: cmd.exe
// with "^", a Unix shell with "\".
#ifdef _WIN32
#define VW_EXAMPLE_CONTINUATION "^"
#else
#define VW_EXAMPLE_CONTINUATION "\\"
#endif
// Kept outside the raw string of kExamples because a macro is not expanded inside one, and \n
// would stay two characters there. The arguments belong to the output lines that follow it: (12 -
// 3 x 3.1) V / 0.020 A = 135 Ohm, and 150 Ohm less or more 5 % gives 142.50 to 157.50. Changing an
// argument means changing those fixed lines too.
#define VW_EXAMPLE_COMMAND                                                       \
  "  vorwiderstand-cli --supply 12 --forward-voltage 3.1 --series 3 --e-series " \
  "E12 " VW_EXAMPLE_CONTINUATION                                                 \
  "\n    --supply-range 11.5:12.5 --forward-voltage-range 2.9:3.3 --resistor-tolerance 5\n"

// Both output forms of one run with every option, as the program prints them.
constexpr const char* kExamples =
    R"(Beispiel: 3 weiße LEDs in Reihe an 12 V, Versorgung 11.5 bis 12.5 V, LEDs 2.9 bis 3.3 V,
ein Widerstand mit 5 % aus E12:
)" VW_EXAMPLE_COMMAND R"(  Spannung in Volt:     12.0
  Diodenspannung [V]:   3.1
  Diodenstrom [mA]:     20.0
  Anzah LED parallel:   1
  Anzahl LED in Reihe:  3
  Vorwiderstand in Ohm: 135.0
  Leistung in Watt:     0.054
  Normreihe:            E12
  Normwert darunter:    120 Ohm (braun-rot-braun-gold; 120R, SMD 121), 21.66 mA je LED, 0.056 W
  Normwert darüber:     150 Ohm (braun-grün-braun-gold; 150R, SMD 151, EIA-96 18A), 18.58 mA je LED, 0.052 W (empfohlen)
  Widerstandsbereich:   142.50 bis 157.50 Ohm
  Strombereich je LED:  13.05 bis 24.71 mA
  Leistung höchstens:   0.087 W
  Belastbarkeit:        0.25 W
  LED-Modell:           Kennlinie der LED (SPICE: IS=5.85401e-12 N=5 RS=14 EG=3.63737 XTI=3 TNOM=25), Umgebung 25 bis 25 °C
  Stromaufnahme:        18.58 mA
  Leistung der LEDs:    0.171 W
  Leistung Widerstand:  0.052 W
  Wirkungsgrad:         76.8 %
Mit --json gibt derselbe Aufruf eine Zeile aus:
  {"VOLT":"12.0","V_F":"3.1","I_F":"20.0","D_P":"1","D_R":"3","R_V":"135.0","WATT":"0.054","notice":false,"error":null,"defaulted":[],"standard":{"series":"E12","below":{"ohms":"120","bands":["brown","red","brown","gold"],"letter_code":"120R","smd":"121","eia96":null,"current":"21.66","power":"0.056"},"above":{"ohms":"150","bands":["brown","green","brown","gold"],"letter_code":"150R","smd":"151","eia96":"18A","current":"18.58","power":"0.052"}},"worst_case":{"resistance_min":"142.50","resistance_max":"157.50","current_min":"13.05","current_max":"24.71","power_max":"0.087"},"rating":"0.25","reason":null,"reason_code":null,"efficiency":{"supply_current":"18.58","led_power":"0.171","resistor_power":"0.052","percent":"76.8"},"warnings":[],"led_model":{"kind":"kurve","is":"5.8540092240099497e-12","n":"5","rs":"14","eg":"3.6373722887973054","xti":"3","tnom":"25","temperature_min":"25","temperature_max":"25"}}
Ohne --e-series, --power-margin, die drei Optionen des ungünstigsten Falls, --led und --leds
besteht die Ausgabe nur aus den ersten sieben Zeilen (oder dem JSON bis "defaulted"). Jede
von ihnen fügt die Belastbarkeit hinzu und wohin die Leistung geht, und jede, wonach sie fragt:
--e-series die Normwerte mit Farbringen und Codes, die Optionen des ungünstigsten Falls diesen
Fall, --led die Werte der LED, --leds den Plan. --resistor fügt nur hinzu, ob der Widerstand,
den Sie haben, passt.
)";

}  // namespace

// ReadSeriesText decides which names are accepted, but the refusal in Phrase and the help text
// below each spell the list out, so a new series has to be added there as well.
OptionReading<StandardSeries> ReadSeriesOption(std::string_view text) {
  return Reading(ReadSeriesText(text), text);
}

OptionReading<Extended80> ReadMarginOption(std::string_view text) {
  return Reading(ReadMarginText(text), text);
}

// Serves both voltage ranges: ReadRangeOption splits the text and names the faulty end,
// ReadRangeTexts judges the two halves.
OptionReading<Interval> ReadVoltageRangeOption(std::string_view text) {
  return ReadRangeOption(text, &ReadRangeTexts);
}

// The limit below 100 keeps the lowest resistance above zero: 150 Ohm x (1 - 0.05) = 142.5 Ohm,
// while 100 % would give 0 Ohm.
OptionReading<Extended80> ReadToleranceOption(std::string_view text) {
  return Reading(ReadToleranceText(text), text);
}

void AddExtrasOptions(CLI::App& app, ExtrasTexts& texts) {
  app.footer(kExamples);
  // Each text is handed on by reference and the option's callback keeps that reference, while the
  // lambda itself is needed only during this call. The members of ExtrasTexts share one type, so
  // pairing an option with the wrong one would still compile.
  const auto add = [&app](std::string_view name, std::optional<std::string>& text, const char* help,
                          CLI::Validator check, const char* valueName) {
    AddTextOption(app, name, text, help, std::move(check), valueName);
  };
  add(kSeriesOption, texts.series,
      "Normwerte unter und über dem genauen Wert aus dieser Reihe wählen: E3, E6, E12, E24, "
      "E48, E96 oder E192 (groß oder klein geschrieben)",
      Check(&ReadSeriesOption), "NAME");
  // Sets no default: without the option texts.margin stays empty, and the 2 is only named in the
  // help.
  add(kMarginOption, texts.margin,
      "die Belastbarkeit muss mindestens FAKTOR mal die aufgenommene Leistung sein (1 bis 100, "
      "Vorgabe 2)",
      Check(&ReadMarginOption), "FAKTOR");
  add(kSupplyRangeOption, texts.supplyRange,
      "ungünstigster Fall: die Versorgung schwankt zwischen MIN und MAX Volt",
      Check(&ReadVoltageRangeOption), "MIN:MAX");
  // Per LED, not for the whole string: 2.9:3.3 with three in series means 8.7 to 9.9 V together.
  add(kForwardVoltageRangeOption, texts.forwardVoltageRange,
      "ungünstigster Fall: die Durchlassspannung einer LED liegt zwischen MIN und MAX Volt",
      Check(&ReadVoltageRangeOption), "MIN:MAX");
  add(kToleranceOption, texts.tolerance,
      "ungünstigster Fall: die Toleranz des Widerstands in Prozent, z. B. 5 oder 1 (0 bis unter "
      "100)",
      Check(&ReadToleranceOption), "PROZENT");
}

}  // namespace vorwiderstand::cli
