#include "web/window_markup.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "form/control_table.h"
#include "form/field_text.h"
#include "report/markup_text.h"

namespace vorwiderstand::web {
namespace {

struct StartTexts {
  form::PerField<std::string> fields;
  ResultTexts results;
};

// The page draws the window's frame and title bar itself; the client area is
// what is left of the outer size, as on the desktop the window was made for.
constexpr int kFrameWidth = 4;
constexpr int kTitleBarHeight = 19;

std::string Name(const form::ControlRow& control) {
  return std::string{control.name};
}

// The id of the caption label that names or heads the control `name`.
std::string CaptionId(std::string_view name) {
  for (const form::ControlRow& other : form::Controls()) {
    if (other.describes == name) return report::XmlEscaped(other.name);
  }
  return {};
}

std::string Units(int pixels) {
  return "calc(" + std::to_string(pixels) + "*var(--u))";
}

// Where a control comes in the markup: pictures first, then every tab stop in
// Tab order with its caption just before it; the results, with their
// headings, come right after the button.
std::tuple<int, int, int> MarkupPlace(const form::ControlRow& control, int creation) {
  const form::ControlRow* button = form::FindControl("Berechnen");
  if (control.kind == form::ControlKind::Image) return {-1, creation, 0};
  if (control.tabOrder >= 0) return {control.tabOrder, 0, 1};
  if (control.kind == form::ControlKind::Panel) return {button->tabOrder, creation, 1};
  const form::ControlRow* described = form::FindControl(control.describes);
  if (described != nullptr && described->tabOrder >= 0) return {described->tabOrder, 0, 0};
  if (described != nullptr && !described->parent.empty()) {
    // A heading goes just before the panel of the result it heads.
    const form::ControlRow* panel = form::FindControl(described->parent);
    const auto all = form::Controls();
    const auto panelCreation = static_cast<int>(panel - all.data());
    return {button->tabOrder, panelCreation, 0};
  }
  return {button->tabOrder, creation, 2};
}

// A text the core wrote, as markup.
std::string Shown(std::string_view bytes) {
  return report::XmlEscaped(FieldTextUtf8(bytes));
}

// The start-up texts a field or result label shows; "" for every other control.
std::string StartText(const form::ControlRow& control, const std::optional<StartTexts>& start) {
  if (!start) return {};
  if (control.field) return Shown(start->fields[form::FieldIndex(*control.field)]);
  if (control.result == form::Result::Resistance) return Shown(start->results.Resistance);
  if (control.result == form::Result::Power) return Shown(start->results.Power);
  return {};
}

std::string ControlMarkup(const form::ControlRow& control, const std::optional<StartTexts>& start) {
  const std::string id = report::XmlEscaped(control.name);
  switch (control.kind) {
    case form::ControlKind::Label:
      if (control.result != form::Result::None) {
        // The heading over the panel names the result; the text is drawn with
        // its leading blanks, centred and cut at both ends. It is not live: a
        // screen reader would say the bare figure, without the heading that
        // names it; the window's announcement says both (WindowMarkup).
        return "<output class=\"label result\" id=\"" + id + "\" aria-labelledby=\"" +
               CaptionId(control.name) + "\" aria-live=\"off\"><span>" + StartText(control, start) +
               "</span></output>";
      }
      return "<span class=\"label\" id=\"" + id + "\">" + report::XmlEscaped(control.caption) +
             "</span>";
    case form::ControlKind::Edit:
      // data-field: the InputField value the module knows the field by.
      // The first tab stop has the focus once the window is drawn, as at start-up.
      return "<input class=\"edit\" id=\"" + id + "\" type=\"text\" value=\"" +
             StartText(control, start) + "\"" +
             (&control == form::TabStops().front() && start ? " autofocus" : "") +
             " data-field=\"" + std::to_string(form::FieldIndex(*control.field)) +
             "\" autocomplete=\"off\" autocapitalize=\"off\" spellcheck=\"false\" "
             "aria-labelledby=\"" +
             CaptionId(control.name) + "\">";
    case form::ControlKind::Button:
      return "<button class=\"button\" id=\"" + id + "\" type=\"button\">" +
             report::XmlEscaped(control.caption) + "</button>";
    case form::ControlKind::Panel: {
      // A panel's own caption lies under its opaque result label and is never
      // seen, so it is not written; the result label is its only child.
      std::string children;
      for (const form::ControlRow& child : form::Controls()) {
        if (child.parent == control.name) children += ControlMarkup(child, start);
      }
      return "<div class=\"panel\" id=\"" + id + "\">" + children + "</div>";
    }
    case form::ControlKind::Image:
      return "<img class=\"image\" id=\"" + id + "\" src=\"" +
             (control.picture == form::Picture::Resistor ? "resistor.webp" : "led.webp") +
             "\" alt=\"\">";
  }
  return {};
}

std::optional<StartTexts> StartTextsOf(const form::StartAnswer& start) {
  // The window can be used before its module runs only when the start-up press leaves
  // nothing to show but its results: a notice or an error box needs the module.
  if (!start.press.results || start.press.notice || start.press.error) return std::nullopt;
  return StartTexts{start.fields, *start.press.results};
}

}  // namespace

std::string WindowMarkup(const form::StartAnswer& startAnswer) {
  const std::optional<StartTexts> start = StartTextsOf(startAnswer);
  const auto all = form::Controls();
  std::vector<std::pair<std::tuple<int, int, int>, const form::ControlRow*>> placed;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (!all[i].parent.empty()) continue;  // written inside its panel
    placed.emplace_back(MarkupPlace(all[i], static_cast<int>(i)), &all[i]);
  }
  std::stable_sort(placed.begin(), placed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const form::WindowSettings& window = form::FormSettings();
  std::string out = "<section class=\"window\" id=\"" + report::XmlEscaped(window.name) +
                    "\" aria-labelledby=\"" + report::XmlEscaped(window.name) + "Caption\">\n";
  out += "<h1 class=\"titlebar\" id=\"" + report::XmlEscaped(window.name) + "Caption\">" +
         report::XmlEscaped(window.caption) + "</h1>\n";
  out += std::string{"<div class=\"client\" id=\"client\""} + (start ? "" : " inert") + ">\n";
  for (const auto& [place, control] : placed) out += ControlMarkup(*control, start) + "\n";
  // Each result after its heading, as one text, when a press has calculated them
  // ("Vorwiderstand in Ohm: 1120.0, ..."): the results' own places say only figures.
  out +=
      "</div>\n<p class=\"visually-hidden\" id=\"announcement\" aria-live=\"polite\" "
      "aria-atomic=\"true\"></p>\n</section>\n";
  return out;
}

std::string WindowPlacementCss() {
  const form::WindowSettings& window = form::FormSettings();
  const int clientWidth = window.outerWidth - 2 * kFrameWidth;
  const int clientHeight = window.outerHeight - 2 * kFrameWidth - kTitleBarHeight;
  std::string css;
  css += ":root{--client-width:" + std::to_string(clientWidth) +
         ";--client-height:" + std::to_string(clientHeight) +
         ";--extent-width:" + std::to_string(window.extentWidth) +
         ";--extent-height:" + std::to_string(window.extentHeight) +
         ";--frame:" + std::to_string(kFrameWidth) +
         ";--titlebar:" + std::to_string(kTitleBarHeight) +
         ";--font-height:" + std::to_string(window.fontPixelHeight) + "}\n";
  for (const form::ControlRow& control : form::Controls()) {
    const form::Rect& r = control.bounds;
    css += '#';  // not "#" + Name(...): GCC 12 warns of an overlap there (its bug 105651)
    css += Name(control) + "{left:" + Units(r.left) + ";top:" + Units(r.top);
    // A caption takes the width of its text in the page's font, as a label
    // with AutoSize does; every other control keeps its stored size.
    const bool autoSize =
        control.kind == form::ControlKind::Label && control.result == form::Result::None;
    if (!autoSize) css += ";width:" + Units(r.width);
    css += ";height:" + Units(r.height) + "}\n";
  }
  return css;
}

}  // namespace vorwiderstand::web
