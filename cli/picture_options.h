#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "form/designer_session.h"
#include "report/parts_list.h"

namespace CLI {
class App;
}

namespace vorwiderstand::cli {

// The options that write the designer's pictures and lists to files: the
// current against the supply as SVG, and the parts list as CSV. "-" writes
// to standard output instead of the report (or the JSON line).
inline constexpr std::string_view kSvgPlotOption = "--svg-plot";
inline constexpr std::string_view kPartsListOption = "--parts-list";
inline constexpr std::string_view kStandardOutput = "-";

struct PictureFiles {
  std::optional<std::string> svgPlot;
  std::optional<std::string> partsList;

  // Whether an output goes to standard output in place of the report.
  bool TakesStandardOutput() const {
    return svgPlot == kStandardOutput || partsList == kStandardOutput;
  }
};

// Adds the options to `app`; the parse refuses an empty FILE and two outputs
// to "-". `files` must outlive the parse.
void AddPictureOptions(CLI::App& app, PictureFiles& files);

// The parts of `answer` the files are made from.
report::PartsSource PartsSourceOf(const form::DesignerAnswer& answer);

// Writes each file asked for, "-" to `out`, and says on `err` (each line
// after "<program>: ") what could not be written: a file that did not open
// ("--svg-plot: cannot write \"x/y.svg\""; false is returned, a usage error),
// or an output with nothing in it, which is not written ("--svg-plot: nothing
// to plot: <the recommendation's German reason>").
bool WritePictures(const PictureFiles& files, const form::DesignerAnswer& answer,
                   std::string_view program, std::ostream& out, std::ostream& err);

}  // namespace vorwiderstand::cli
