#include "web/designer_markup.h"

#include <string_view>

#include "core/circuit/german_texts.h"
#include "core/circuit/standard_series.h"
#include "web/designer_request.h"
#include "web/window_markup.h"

namespace vorwiderstand::web {
namespace {

// The series the page offers first: the most common one for small resistors.
constexpr StandardSeries kFirstSeries = StandardSeries::E12;
// The margin the command line uses when none is given.
constexpr std::string_view kDefaultMargin = "2";

std::string Id(DesignerInput input) {
  return std::string{DesignerInputId(input)};
}

// A text input with its problem line, which the script fills.
std::string TextInput(DesignerInput input, std::string_view value = {}) {
  const std::string id = Id(input);
  return "<input id=\"" + id + "\" type=\"text\" autocomplete=\"off\" spellcheck=\"false\"" +
         " value=\"" + HtmlText(value) + "\" aria-describedby=\"" + id + "-problem\">" +
         "<span class=\"problem\" id=\"" + id + "-problem\"></span>";
}

std::string Row(DesignerInput input, std::string_view caption, std::string_view value = {}) {
  return "<div class=\"row\"><label for=\"" + Id(input) + "\">" + HtmlText(caption) + "</label>" +
         TextInput(input, value) + "</div>\n";
}

std::string RangeRow(DesignerInput min, DesignerInput max, std::string_view caption) {
  return "<fieldset class=\"row\"><legend>" + HtmlText(caption) + "</legend><label for=\"" +
         Id(min) + "\">" + HtmlText(kRangeFrom) + "</label>" + TextInput(min) + "<label for=\"" +
         Id(max) + "\">" + HtmlText(kRangeTo) + "</label>" + TextInput(max) + "</fieldset>\n";
}

std::string SeriesRow() {
  const std::string id = Id(DesignerInput::Series);
  std::string out = "<div class=\"row\"><label for=\"" + id + "\">" + HtmlText(kSeriesCaption) +
                    "</label><select id=\"" + id + "\"><option value=\"\">" +
                    HtmlText(kNoSeriesText) + "</option>";
  for (const StandardSeries series : kStandardSeries) {
    const std::string name{StandardSeriesName(series)};
    out += "<option" + std::string{series == kFirstSeries ? " selected" : ""} + ">" + name +
           "</option>";
  }
  return out + "</select></div>\n";
}

std::string Json(std::string_view path) {
  return "<span data-json=\"" + std::string{path} + "\"></span>";
}

// What a place shows: its texts, or kNothingText when they cannot be given.
std::string Shown(const std::string& texts) {
  return "<span class=\"shown\">" + texts + "</span>";
}
std::string Nothing() {
  return "<span class=\"nothing\" hidden>" + HtmlText(kNothingText) + "</span>";
}

// One row of the table of standard values: caption, ohms, current and power.
std::string ChoiceRow(std::string_view which, std::string_view caption, std::string_view mark) {
  const std::string path = "standard." + std::string{which};
  std::string out = "<tr data-choice=\"" + path + "\"><th scope=\"row\">" + HtmlText(caption);
  if (!mark.empty()) out += " " + Shown("<span class=\"mark\">" + HtmlText(mark) + "</span>");
  out += "</th><td>" + Shown(Json(path + ".ohms")) + Nothing() + "</td>";
  for (const std::string_view key : {"current", "power"}) {
    out += "<td>" + Shown(Json(path + "." + std::string{key})) + "</td>";
  }
  return out + "</tr>\n";
}

// A line of the recommendation: caption and what it shows.
std::string Line(std::string_view part, std::string_view caption, const std::string& texts) {
  return "<div data-part=\"" + std::string{part} + "\"><dt>" + HtmlText(caption) + "</dt><dd>" +
         Shown(texts) + Nothing() + "</dd></div>\n";
}

std::string Between(std::string_view from, std::string_view to, std::string_view unit) {
  return Json(from) + " " + HtmlText(kRangeTo) + " " + Json(to) + " " + HtmlText(unit);
}

}  // namespace

std::string DesignerMarkup() {
  std::string out =
      "<section class=\"designer\" id=\"designer\" aria-labelledby=\"designerHeading\">\n";
  out += "<h2 id=\"designerHeading\">" + HtmlText(kDesignerHeading) + "</h2>\n";
  out += "<p>" + HtmlText(kDesignerIntro) + "</p>\n<div class=\"inputs\">\n";
  out += SeriesRow();
  out += Row(DesignerInput::Margin, kMarginCaption, kDefaultMargin);
  out += RangeRow(DesignerInput::SupplyMin, DesignerInput::SupplyMax, kSupplyRangeCaption);
  out +=
      RangeRow(DesignerInput::ForwardMin, DesignerInput::ForwardMax, kForwardVoltageRangeCaption);
  out += Row(DesignerInput::Tolerance, kToleranceCaption);
  out += "</div>\n";
  // A part that was asked for but cannot be given shows kNothingText.
  out +=
      "<div class=\"recommendation\" id=\"recommendation\" aria-live=\"polite\" data-nothing=\"" +
      HtmlText(kNothingText) + "\">\n";
  out += "<table data-part=\"standard\"><caption>" + HtmlText(kSeriesCaption) + " " +
         "<span data-asked=\"series\"></span></caption>\n<thead><tr><td></td><th scope=\"col\">" +
         HtmlText(kOhmsColumn) + "</th><th scope=\"col\">" + HtmlText(kCurrentColumn) +
         "</th><th scope=\"col\">" + HtmlText(kPowerColumn) + "</th></tr></thead>\n<tbody>\n";
  out += ChoiceRow("below", kBelowCaption, "");
  out += ChoiceRow("above", kAboveCaption, kRecommendedMark);
  out += "</tbody></table>\n<dl>\n";
  out += Line("worst_case", kResistanceRangeCaption,
              Between("worst_case.resistance_min", "worst_case.resistance_max", "Ohm"));
  out += Line("worst_case", kCurrentRangeCaption,
              Between("worst_case.current_min", "worst_case.current_max", "mA"));
  out += Line("worst_case", kPowerMaxCaption, Json("worst_case.power_max") + " W");
  out += Line("rating", kRatingCaption, Json("rating") + " W");
  out += Line("reason", kReasonCaption, Json("reason"));
  out += "</dl>\n</div>\n</section>\n";
  return out;
}

}  // namespace vorwiderstand::web
