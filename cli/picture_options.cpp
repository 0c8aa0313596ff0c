#include "cli/picture_options.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <utility>

#include "cli/option_text.h"
#include "form/circuit_drawing.h"
#include "form/designer_session.h"
#include "form/supply_plot.h"
#include "report/spice_netlist.h"
#include "report/svg_writer.h"
#include "report/utf8_text.h"

namespace vorwiderstand::cli {
namespace {

// A name as the person typed it, UTF-8 on every system: Windows would read a narrow name in
// its ANSI code page.
std::filesystem::path PathOf(const std::string& name) {
  return std::filesystem::path{std::u8string{name.begin(), name.end()}};
}

void Write(std::string_view option, const std::string& name, const std::string& bytes,
           std::ostream& out, PicturesWritten& written) {
  if (name == kStandardOutputName) {
    out << bytes;
    return;
  }
  std::ofstream file(PathOf(name), std::ios::binary | std::ios::trunc);
  if (file) file << bytes;
  if (file) file.close();
  if (!file) {
    written.lines.push_back(std::string{option} + ": cannot write " + Quoted(name));
    written.failed = true;
  }
}

void SayNothing(std::string_view option, std::string_view what, const form::DesignerAnswer& answer,
                PicturesWritten& written) {
  std::string line = std::string{option} + ": " + std::string{what};
  if (answer.recommendation.reason) line += ": " + report::ToUtf8(*answer.recommendation.reason);
  written.lines.push_back(std::move(line));
}

void AddFileOption(CLI::App& app, std::string_view name, std::optional<std::string>& file,
                   const char* help) {
  app.add_option_function<std::string>(
         std::string{name}, [&file](const std::string& given) { file = given; }, help)
      ->check(CLI::Validator(
          [](std::string& given) {
            return given.empty() ? std::string{"the file name is empty"} : "";
          },
          ""))
      ->option_text("FILE");
}

}  // namespace

void AddPictureOptions(CLI::App& app, PictureFiles& files) {
  AddFileOption(app, kSvgCircuitOption, files.circuit,
                "write the circuit as an SVG diagram to FILE (- for standard output, which then "
                "carries only the diagram): the calculation's supply, resistor and LED strings, "
                "and with --leds the recommended arrangement, each string with its own resistor");
  AddFileOption(app, kSvgPlotOption, files.svgPlot,
                "write the LED current and the resistor's power against the supply, with the "
                "worst case, as SVG to FILE (- for standard output, which then carries only the "
                "plot)");
  AddFileOption(app, kPartsListOption, files.partsList,
                "write the parts list as CSV for a German spreadsheet to FILE (- for standard "
                "output, which then carries only the list); with --json the JSON carries it too, "
                "as \"parts_list\"");
  AddFileOption(app, kSpiceOption, files.spice,
                "schreibt die Berechnung (und mit --leds die empfohlene Anordnung) als "
                "ngspice-Netzliste nach FILE (- für die Standardausgabe, die dann nur sie "
                "trägt): die LEDs als SPICE-Modell ihrer Kennlinie, mit den erwarteten Strömen; "
                "nur mit --led-model kurve");
  // The option named is the later one to "-" in the order of --help.
  app.callback([&files] {
    const std::pair<std::string_view, const std::optional<std::string>*> outputs[] = {
        {kSvgCircuitOption, &files.circuit},
        {kSvgPlotOption, &files.svgPlot},
        {kPartsListOption, &files.partsList},
        {kSpiceOption, &files.spice}};
    bool taken = false;
    for (const auto& [option, file] : outputs) {
      if (*file != kStandardOutputName) continue;
      if (taken) {
        throw CLI::ValidationError(std::string{option},
                                   "only one output can go to standard output (-)");
      }
      taken = true;
    }
  });
}

report::PartsSource PartsSourceOf(const form::DesignerAnswer& answer) {
  return report::PartsSource{answer.calculated, answer.reading.request, answer.recommendation,
                             answer.plan, answer.reading.preset};
}

PicturesWritten WritePictures(const PictureFiles& files, const form::DesignerAnswer& answer,
                              std::ostream& out) {
  PicturesWritten written;
  if (files.circuit) {
    Write(kSvgCircuitOption, *files.circuit, report::SvgDocument(form::CircuitDrawing(answer)), out,
          written);
  }
  if (files.svgPlot) {
    if (answer.sweep) {
      Write(kSvgPlotOption, *files.svgPlot, report::SvgDocument(form::SupplyPlot(*answer.sweep)),
            out, written);
    } else {
      SayNothing(kSvgPlotOption, "nothing to plot", answer, written);
    }
  }
  if (files.partsList) {
    const std::vector<report::PartsRow> rows = report::PartsListOf(PartsSourceOf(answer));
    if (!rows.empty()) {
      Write(kPartsListOption, *files.partsList, report::PartsListCsv(rows), out, written);
    } else {
      SayNothing(kPartsListOption, "no parts to list", answer, written);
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
