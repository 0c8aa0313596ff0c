// Writes the page's generated files into a folder: index.html from its
// template, with the window (filled in with the session's start-up texts) and
// "Bauteile wählen" made from the form's tables and the German texts, the
// form's keys and focus rules as data for the window's script, and the two
// pictures as PPM files from the form's pixels (cwebp turns them into lossless
// WebP). Built for node and run at build time:
//   node make_site.js TEMPLATE STYLE_CSS OUTPUT_DIR
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "core/circuit/german_texts.h"
#include "form/control_table.h"
#include "form/pictures.h"
#include "form/session.h"
#include "report/json_text.h"
#include "report/markup_text.h"
#include "web/designer_markup.h"
#include "web/page_texts.h"
#include "web/window_markup.h"

namespace {

using namespace vorwiderstand;
using namespace vorwiderstand::web;

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool WriteFile(const std::string& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  return static_cast<bool>(out);
}

// Replaces every @NAME@ in `text`; false when there is none.
bool Fill(std::string& text, std::string_view name, std::string_view value) {
  const std::string marker = "@" + std::string{name} + "@";
  std::size_t at = text.find(marker);
  if (at == std::string::npos) return false;
  for (; at != std::string::npos; at = text.find(marker, at + value.size())) {
    text.replace(at, marker.size(), value);
  }
  return true;
}

std::string Ppm(const form::Pixels& pixels) {
  std::string out =
      "P6\n" + std::to_string(pixels.width) + " " + std::to_string(pixels.height) + "\n255\n";
  for (const std::uint32_t rgb : pixels.rgb) {
    out += static_cast<char>(rgb >> 16 & 0xFF);
    out += static_cast<char>(rgb >> 8 & 0xFF);
    out += static_cast<char>(rgb & 0xFF);
  }
  return out;
}

// The words window.js says an address's refused inputs with, by why link.js refused them.
std::string LinkRefusalsJson() {
  report::Json json = report::Json::object();
  json["partly"] = std::string{kLinkPartlyText};
  json["broken"] = std::string{kLinkBrokenText};
  json["twice"] = std::string{kLinkTwiceText};
  json["unknown"] = std::string{kLinkUnknownText};
  json["large"] = std::string{kLinkTooLargeText};
  json["more"] = std::string{kLinkMoreText};
  return report::JsonText(json);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: make_site TEMPLATE STYLE_CSS OUTPUT_DIR\n";
    return 2;
  }
  std::string page;
  std::string style;
  if (!ReadFile(argv[1], page) || !ReadFile(argv[2], style)) {
    std::cerr << "make_site: cannot read " << argv[1] << " or " << argv[2] << "\n";
    return 1;
  }
  const std::string folder = std::string{argv[3]} + "/";
  // The window is drawn with what the session shows at start-up, before the page's module
  // has arrived. A start that calls for a box is left to the module, so no caption is needed.
  form::Session session{std::string{}};
  const form::StartAnswer start = session.Start();
  // The browser's tab shows what the window's title bar shows.
  const bool filled = Fill(page, "TITLE", report::XmlEscaped(form::FormSettings().caption)) &&
                      Fill(page, "STYLE", web::WindowPlacementCss() + style) &&
                      Fill(page, "WINDOW", web::WindowMarkup(start)) &&
                      Fill(page, "LOADING", report::XmlEscaped(kPageLoadingText)) &&
                      Fill(page, "UNSUPPORTED", report::XmlEscaped(kPageUnsupportedText)) &&
                      Fill(page, "LINK_REFUSED", report::XmlEscaped(kLinkRefusedText)) &&
                      Fill(page, "LINK_REFUSALS", report::XmlEscaped(LinkRefusalsJson())) &&
                      Fill(page, "LINK_COPIED", report::XmlEscaped(kLinkCopiedText)) &&
                      Fill(page, "LINK_NOT_COPIED", report::XmlEscaped(kLinkNotCopiedText)) &&
                      Fill(page, "COPY_LINK", report::XmlEscaped(kCopyLinkCaption)) &&
                      Fill(page, "NEW_VERSION", report::XmlEscaped(kNewVersionCaption)) &&
                      Fill(page, "DESIGNER", web::DesignerMarkup());
  if (!filled) {
    std::cerr << "make_site: " << argv[1] << " lacks a marker\n";
    return 1;
  }
  if (!WriteFile(folder + "index.html", page) ||
      !WriteFile(folder + "resistor.ppm", Ppm(form::ResistorPixels())) ||
      !WriteFile(folder + "led.ppm", Ppm(form::LedPixels()))) {
    std::cerr << "make_site: cannot write into " << folder << "\n";
    return 1;
  }
  return 0;
}
