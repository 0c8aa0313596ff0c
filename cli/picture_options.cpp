#include "cli/picture_options.h"

#include <CLI/CLI.hpp>
#include <fstream>

#include "form/supply_plot.h"
#include "report/svg_writer.h"
#include "report/utf8_text.h"

namespace vorwiderstand::cli {

namespace {

std::string WhyNothing(const form::DesignerAnswer& answer) {
  return answer.recommendation.reason ? ": " + report::ToUtf8(*answer.recommendation.reason) : "";
}

// Writes `bytes` to `file`, "-" to `out`, unchanged (binary: the CSV's CRLF
// stays CRLF on every system).
bool Write(std::string_view option, const std::string& file, const std::string& bytes,
           std::string_view program, std::ostream& out, std::ostream& err) {
  if (file == kStandardOutput) {
    out << bytes;
    return true;
  }
  std::ofstream stream(file, std::ios::binary);
  stream << bytes;
  stream.close();
  if (stream) return true;
  err << program << ": " << option << ": cannot write \"" << report::ToUtf8(file) << "\"\n";
  return false;
}

}  // namespace

void AddPictureOptions(CLI::App& app, PictureFiles& files) {
  const auto add = [&app](std::string_view name, std::optional<std::string>& file,
                          const char* help) {
    app.add_option_function<std::string>(
           std::string{name}, [&file](const std::string& given) { file = given; }, help)
        ->check(CLI::Validator(
            [](std::string& text) { return text.empty() ? std::string{"FILE is empty"} : ""; }, ""))
        ->option_text("FILE");
  };
  add(kSvgPlotOption, files.svgPlot,
      "write the LED current and the resistor's power against the supply, with the worst case, "
      "as SVG to FILE (- for standard output instead of the report)");
  add(kPartsListOption, files.partsList,
      "write the parts list as CSV for a German spreadsheet to FILE (- for standard output "
      "instead of the report); with --json the JSON carries it too, as \"parts_list\"");
  app.callback([&files] {
    if (files.svgPlot == kStandardOutput && files.partsList == kStandardOutput) {
      throw CLI::ValidationError(std::string{kPartsListOption},
                                 "only one output can go to standard output (-)");
    }
  });
}

report::PartsSource PartsSourceOf(const form::DesignerAnswer& answer) {
  return report::PartsSource{answer.calculated, answer.reading.request, answer.recommendation,
                             answer.plan, answer.reading.preset};
}

bool WritePictures(const PictureFiles& files, const form::DesignerAnswer& answer,
                   std::string_view program, std::ostream& out, std::ostream& err) {
  bool written = true;
  if (files.svgPlot) {
    if (answer.sweep) {
      written = Write(kSvgPlotOption, *files.svgPlot,
                      report::SvgDocument(form::SupplyPlot(*answer.sweep)), program, out, err) &&
                written;
    } else {
      err << program << ": " << kSvgPlotOption << ": nothing to plot" << WhyNothing(answer) << '\n';
    }
  }
  if (files.partsList) {
    const std::vector<report::PartsRow> rows = report::PartsListOf(PartsSourceOf(answer));
    if (!rows.empty()) {
      written = Write(kPartsListOption, *files.partsList, report::PartsListCsv(rows), program, out,
                      err) &&
                written;
    } else {
      err << program << ": " << kPartsListOption << ": no parts to list" << WhyNothing(answer)
          << '\n';
    }
  }
  return written;
}

}  // namespace vorwiderstand::cli
