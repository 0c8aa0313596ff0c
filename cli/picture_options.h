#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "report/parts_list.h"

namespace CLI {
class App;
}

namespace vorwiderstand::form {
struct DesignerAnswer;
}

namespace vorwiderstand::cli {

// The options that write the designer's pictures and lists to files, "-" standing for standard
// output: the circuit and the current against the supply as SVG, the parts list as CSV.
inline constexpr std::string_view kSvgCircuitOption = "--svg-circuit";
inline constexpr std::string_view kSvgPlotOption = "--svg-plot";
inline constexpr std::string_view kPartsListOption = "--parts-list";
inline constexpr std::string_view kSpiceOption = "--spice";
inline constexpr std::array<std::string_view, 4> kPictureOptionNames = {
    kSvgCircuitOption, kSvgPlotOption, kPartsListOption, kSpiceOption};
inline constexpr std::string_view kStandardOutputName = "-";

// The files given for the options, as typed.
struct PictureFiles {
  std::optional<std::string> circuit;
  std::optional<std::string> svgPlot;
  std::optional<std::string> partsList;
  std::optional<std::string> spice;

  // Whether an output goes to standard output, which then carries nothing else.
  bool ToStandardOutput() const {
    return circuit == kStandardOutputName || svgPlot == kStandardOutputName ||
           partsList == kStandardOutputName || spice == kStandardOutputName;
  }
};

// Adds the options to `app`; an empty DATEI and two outputs to "-" are usage errors. `files` must
// outlive the parse.
void AddPictureOptions(CLI::App& app, PictureFiles& files);

// The parts of `answer` the parts list is made from.
report::PartsSource PartsSourceOf(const form::DesignerAnswer& answer);

// What writing the outputs has to say on stderr, each line without the program's name.
struct PicturesWritten {
  // In the order of the options: an output with nothing in it, which is not written ("--svg-plot:
  // nichts zu zeichnen: <the recommendation's reason>"), and a file that could not be written,
  // with the system's reason ("--svg-circuit: \"x/y.svg\" kann nicht geschrieben werden:
  // Verzeichnis nicht gefunden").
  std::vector<std::string> lines;
  bool failed = false;  // a file could not be written
};

// Writes every output asked for in `files` for `answer`: to `out` for "-", else to the file
// (UTF-8 name, created or replaced, bytes unchanged: the CSV's CRLF stays CRLF on every system).
// A file that cannot be written does not stop the others.
PicturesWritten WritePictures(const PictureFiles& files, const form::DesignerAnswer& answer,
                              std::ostream& out);

}  // namespace vorwiderstand::cli
