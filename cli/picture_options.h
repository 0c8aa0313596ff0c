#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace vorwiderstand::form {
struct DesignerAnswer;
}

namespace vorwiderstand::cli {

// The options that write the designer's pictures to files, "-" standing for standard output.
inline constexpr std::string_view kSvgCircuitOption = "--svg-circuit";
inline constexpr std::array<std::string_view, 1> kPictureOptionNames = {kSvgCircuitOption};
inline constexpr std::string_view kStandardOutputName = "-";

// The files given for the options, as typed.
struct PictureFiles {
  std::optional<std::string> circuit;

  // Whether a picture goes to standard output, which then carries nothing else.
  bool ToStandardOutput() const { return circuit == kStandardOutputName; }
};

// Adds the options to `app`; an empty FILE is a usage error. `files` must outlive the parse.
void AddPictureOptions(CLI::App& app, PictureFiles& files);

// Writes every picture asked for in `files` for `answer`: to `out` for "-", else to the file
// (UTF-8 name, created or replaced). Returns the first write that failed as the line for
// stderr ("--svg-circuit: cannot write \"x/y.svg\""), empty when all were written.
std::optional<std::string> WritePictures(const PictureFiles& files,
                                         const form::DesignerAnswer& answer, std::ostream& out);

}  // namespace vorwiderstand::cli
