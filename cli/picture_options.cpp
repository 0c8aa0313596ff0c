/*
 * Registers four file options on the parser and later turns a finished answer into SVG, CSV or
 * netlist bytes for them. AddPictureOptions stores the typed names in a PictureFiles during the
 * parse; WritePictures takes the same struct after the calculation and produces only the outputs
 * whose name was given. Write and SayNothing put their messages into a shared PicturesWritten
 * instead of printing them, so the caller decides when they reach stderr.
 */
#include "cli/picture_options.h"

#include <CLI/CLI.hpp>
#include <utility>

#include "cli/file_write.h"
#include "cli/option_text.h"
#include "form/circuit_drawing.h"
#include "form/designer_session.h"
#include "form/supply_plot.h"
#include "report/spice_netlist.h"
#include "report/svg_writer.h"
#include "report/utf8_text.h"

namespace vorwiderstand::cli {
namespace {

// Sends finished bytes to one destination. A file error becomes a line plus the failed flag and
// nothing is thrown, which lets WritePictures carry on with the next output.
void Write(std::string_view option, const std::string& name, const std::string& bytes,
           std::ostream& out, PicturesWritten& written) {
  if (name == kStandardOutputName) {
    out << bytes;
    return;
  }
  // A value from WriteWholeFile is the reason it failed; an empty optional means the file was
  // written.
  if (const std::optional<std::string> reason = WriteWholeFile(name, bytes)) {
    written.lines.push_back(std::string{option} + ": " + Quoted(name) +
                            " kann nicht geschrieben werden: " + *reason);
    written.failed = true;
  }
}

// Notes an output that has no content. It leaves `failed` alone, because an empty result is not a
// write error. The recommendation's reason is appended only when there is one, so the line can
// also end after `what`.
void SayNothing(std::string_view option, std::string_view what, const form::DesignerAnswer& answer,
                PicturesWritten& written) {
  std::string line = std::string{option} + ": " + std::string{what};
  if (answer.recommendation.reason) line += ": " + report::ToUtf8(*answer.recommendation.reason);
  written.lines.push_back(std::move(line));
}

// The lambda keeps a reference to `file`, one member of PictureFiles, and fills it when the option
// is parsed. CLI11 runs the check before that lambda, so an empty name ends as a usage error and
// is never stored.
void AddFileOption(CLI::App& app, std::string_view name, std::optional<std::string>& file,
                   const char* help) {
  app.add_option_function<std::string>(
         std::string{name}, [&file](const std::string& given) { file = given; }, help)
      ->check(CLI::Validator(
          [](std::string& given) {
            // For a CLI11 validator an empty string means the text is accepted; any other string
            // is the error message.
            return given.empty() ? std::string{"der Dateiname ist leer"} : "";
          },
          ""))
      ->option_text("DATEI");
}

}  // namespace

void AddPictureOptions(CLI::App& app, PictureFiles& files) {
  AddFileOption(app, kSvgCircuitOption, files.circuit,
                "die Schaltung als SVG-Bild in DATEI schreiben (- für die Standardausgabe, die "
                "dann nur das Bild enthält): Versorgung, Widerstand und LED-Stränge der Rechnung, "
                "mit --leds die empfohlene Anordnung, jeder Strang mit eigenem Widerstand");
  AddFileOption(app, kSvgPlotOption, files.svgPlot,
                "LED-Strom und Leistung des Widerstands über der Versorgungsspannung, mit dem "
                "ungünstigsten Fall, als SVG in DATEI schreiben (- für die Standardausgabe, die "
                "dann nur das Diagramm enthält)");
  AddFileOption(app, kPartsListOption, files.partsList,
                "die Stückliste als CSV für eine deutsche Tabellenkalkulation in DATEI schreiben "
                "(- für die Standardausgabe, die dann nur die Liste enthält); mit --json steht "
                "sie auch im JSON, als \"parts_list\"");
  AddFileOption(app, kSpiceOption, files.spice,
                "die Berechnung (und mit --leds die empfohlene Anordnung) als "
                "ngspice-Netzliste in DATEI schreiben (- für die Standardausgabe, die dann nur sie "
                "trägt): die LEDs als SPICE-Modell ihrer Kennlinie, mit den erwarteten Strömen; "
                "nur mit --led-model kurve");
  // The option named is the later one to "-" in the order of --help.
  app.callback([&files] {
    // Runs once the options are parsed, when all four names are known; a check on a single option
    // could not see the others. An App keeps one such callback, so another app.callback call on
    // the same app would replace this check.
    const std::pair<std::string_view, const std::optional<std::string>*> outputs[] = {
        {kSvgCircuitOption, &files.circuit},
        {kSvgPlotOption, &files.svgPlot},
        {kPartsListOption, &files.partsList},
        {kSpiceOption, &files.spice}};
    bool taken = false;
    for (const auto& [option, file] : outputs) {
      // An option that was not given compares unequal to "-" as an empty optional, so it is
      // skipped here too.
      if (*file != kStandardOutputName) continue;
      if (taken) {
        // The table's order decides, not the typing order: "--spice - --svg-circuit -" still names
        // --spice, because --svg-circuit comes first in the table and has already taken the
        // output.
        throw CLI::ValidationError(std::string{option},
                                   "nur eine Ausgabe kann auf die Standardausgabe (-) gehen");
      }
      taken = true;
    }
  });
}

// The parts list and the netlist are both built from this one selection, so they describe the same
// circuit. The initialisers are positional and must follow the member order of PartsSource.
report::PartsSource PartsSourceOf(const form::DesignerAnswer& answer) {
  return report::PartsSource{answer.calculated, answer.reading.request, answer.recommendation,
                             answer.plan, answer.reading.preset};
}

PicturesWritten WritePictures(const PictureFiles& files, const form::DesignerAnswer& answer,
                              std::ostream& out) {
  PicturesWritten written;
  // The circuit is the only output without a SayNothing branch: a drawing is written whenever its
  // option is given.
  if (files.circuit) {
    Write(kSvgCircuitOption, *files.circuit, report::SvgDocument(form::CircuitDrawing(answer)), out,
          written);
  }
  if (files.svgPlot) {
    // The sweep is optional and is dereferenced below, so this test must come first.
    if (answer.sweep) {
      Write(kSvgPlotOption, *files.svgPlot, report::SvgDocument(form::SupplyPlot(*answer.sweep)),
            out, written);
    } else {
      SayNothing(kSvgPlotOption, "nichts zu zeichnen", answer, written);
    }
  }
  if (files.partsList) {
    const std::vector<report::PartsRow> rows = report::PartsListOf(PartsSourceOf(answer));
    // Without rows no file is created or replaced; an existing file of that name stays as it was.
    if (!rows.empty()) {
      Write(kPartsListOption, *files.partsList, report::PartsListCsv(rows), out, written);
    } else {
      SayNothing(kPartsListOption, "keine Teile für die Liste", answer, written);
    }
  }
  if (files.spice) {
    if (const std::optional<std::string> netlist = report::SpiceNetlist(PartsSourceOf(answer))) {
      Write(kSpiceOption, *files.spice, *netlist, out, written);
    } else {
      SayNothing(kSpiceOption, "nichts zu simulieren", answer, written);
    }
  }
  return written;
}

}  // namespace vorwiderstand::cli
