#include "cli/picture_options.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>

#include "cli/option_text.h"
#include "form/circuit_drawing.h"
#include "form/designer_session.h"
#include "report/svg_writer.h"

namespace vorwiderstand::cli {
namespace {

// A name as the person typed it, UTF-8 on every system: Windows would read a narrow name in
// its ANSI code page.
std::filesystem::path PathOf(const std::string& name) {
  return std::filesystem::path{std::u8string{name.begin(), name.end()}};
}

std::optional<std::string> Write(std::string_view option, const std::string& name,
                                 const std::string& text, std::ostream& out) {
  if (name == kStandardOutputName) {
    out << text;
    return std::nullopt;
  }
  std::ofstream file(PathOf(name), std::ios::binary | std::ios::trunc);
  if (file) file << text;
  if (file) file.close();
  if (!file) return std::string{option} + ": cannot write " + Quoted(name);
  return std::nullopt;
}

}  // namespace

void AddPictureOptions(CLI::App& app, PictureFiles& files) {
  app.add_option_function<std::string>(
         std::string{kSvgCircuitOption},
         [&files](const std::string& name) { files.circuit = name; },
         "write the circuit as an SVG diagram to FILE (- for standard output, which then carries "
         "only the diagram): the calculation's supply, resistor and LED strings, and with --leds "
         "the recommended arrangement, each string with its own resistor")
      ->check(CLI::Validator(
          [](std::string& name) {
            return name.empty() ? std::string{"the file name is empty"} : "";
          },
          ""))
      ->option_text("FILE");
}

std::optional<std::string> WritePictures(const PictureFiles& files,
                                         const form::DesignerAnswer& answer, std::ostream& out) {
  if (files.circuit) {
    const std::string svg = report::SvgDocument(form::CircuitDrawing(answer));
    if (auto problem = Write(kSvgCircuitOption, *files.circuit, svg, out)) return problem;
  }
  return std::nullopt;
}

}  // namespace vorwiderstand::cli
