#include "web/designer_markup.h"

#include <initializer_list>
#include <string_view>

#include "core/circuit/german_texts.h"
#include "core/circuit/led_load.h"
#include "core/circuit/led_preset.h"
#include "core/circuit/resistor_code_reading.h"
#include "core/circuit/standard_series.h"
#include "core/circuit/units.h"
#include "form/designer_input.h"
#include "report/markup_text.h"
#include "web/window_markup.h"

namespace vorwiderstand::web {
namespace {

// A unit after a figure: " mA", with a no-break space, so that a line never
// breaks between the figure and its unit.
std::string Unit(std::string_view unit) {
  return "&#160;" + report::XmlEscaped(unit);
}

std::string Id(const form::DesignerInputRow& row) {
  return report::XmlEscaped(row.id);
}

// The line under a row where the script writes what the session says of its
// inputs, one place per input; it keeps its height when empty, so a message
// coming or going never moves what lies below.
std::string MessageLine(std::initializer_list<const form::DesignerInputRow*> rows) {
  std::string out = "<span class=\"messages\">";
  for (const form::DesignerInputRow* row : rows) {
    out += "<span class=\"message\" id=\"" + Id(*row) + "-message\"></span>";
  }
  return out + "</span>";
}

// What an input tells the script: the DesignerInput value the module knows it
// by, and its message line.
std::string InputAttributes(const form::DesignerInputRow& row, std::string_view describedBy = {}) {
  return " id=\"" + Id(row) + "\" data-input=\"" + std::to_string(form::DesignerIndex(row.input)) +
         "\" aria-describedby=\"" + Id(row) + "-message" + std::string{describedBy} + "\"";
}

std::string TextInput(const form::DesignerInputRow& row) {
  return "<input" + InputAttributes(row) +
         " type=\"text\" autocomplete=\"off\" spellcheck=\"false\" value=\"" +
         report::XmlEscaped(row.initial) + "\">";
}

std::string NumberRow(const form::DesignerInputRow& row) {
  return "<div class=\"row\"><label for=\"" + Id(row) + "\">" + report::XmlEscaped(row.caption) +
         "</label>" + TextInput(row) + MessageLine({&row}) + "</div>\n";
}

// Both ends of a range under the range's caption, "von" and "bis".
std::string RangeRow(const form::DesignerInputRow& min) {
  const form::DesignerInputRow& max = form::DesignerInputOf(*min.otherEnd);
  return "<fieldset class=\"row\"><legend>" + report::XmlEscaped(min.caption) +
         "</legend><label for=\"" + Id(min) + "\">" + report::XmlEscaped(kRangeFrom) + "</label>" +
         TextInput(min) + "<label for=\"" + Id(max) + "\">" + report::XmlEscaped(kRangeTo) +
         "</label>" + TextInput(max) + MessageLine({&min, &max}) + "</fieldset>\n";
}

std::string Option(std::string_view value, std::string_view text, bool selected,
                   std::string_view attributes = {}) {
  return "<option value=\"" + report::XmlEscaped(value) + "\"" + (selected ? " selected" : "") +
         std::string{attributes} + ">" + report::XmlEscaped(text) + "</option>";
}

std::string SelectRow(const form::DesignerInputRow& row, const std::string& options,
                      std::string_view hint = {}) {
  const std::string id = Id(row);
  std::string out = "<div class=\"row\"><label for=\"" + id + "\">" +
                    report::XmlEscaped(row.caption) + "</label><select" +
                    InputAttributes(row, hint.empty() ? "" : " " + id + "-hint") + ">" + options +
                    "</select>" + MessageLine({&row});
  if (!hint.empty()) {
    out += "<span class=\"hint\" id=\"" + id + "-hint\">" + report::XmlEscaped(hint) + "</span>";
  }
  return out + "</div>\n";
}

// A preset shows its typical forward voltage and its range; choosing it has
// the session type the typical value into V_F, and its range becomes the
// hint of the range's inputs (data-min, data-max).
std::string PresetRow(const form::DesignerInputRow& row) {
  std::string options = Option("", row.emptyMeans, row.initial.empty());
  for (const LedPreset& preset : kLedPresets) {
    const std::string text = std::string{preset.name} + " (" + std::string{preset.typical} + " " +
                             std::string{kVoltUnit} + ", " + std::string{preset.min} + " " +
                             std::string{kRangeTo} + " " + std::string{preset.max} + " " +
                             std::string{kVoltUnit} + ")";
    options += Option(preset.name, text, row.initial == preset.name,
                      " data-min=\"" + std::string{preset.min} + "\" data-max=\"" +
                          std::string{preset.max} + "\"");
  }
  return SelectRow(row, options, kLedPresetNote);
}

std::string SeriesRow(const form::DesignerInputRow& row) {
  std::string options = Option("", row.emptyMeans, row.initial.empty());
  for (const StandardSeries series : kStandardSeries) {
    const std::string_view name = StandardSeriesName(series);
    options += Option(name, name, row.initial == name);
  }
  return SelectRow(row, options);
}

// The kinds a resistor's code is read as; empty reads it by the rules that cannot mislead.
std::string CodeKindRow(const form::DesignerInputRow& row) {
  std::string options = Option("", row.emptyMeans, row.initial.empty());
  for (const ResistorCodeKind kind : {ResistorCodeKind::Ohms, ResistorCodeKind::Rkm,
                                      ResistorCodeKind::Smd, ResistorCodeKind::Bands}) {
    options += Option(ResistorCodeKindName(kind), ResistorCodeKindGermanName(kind),
                      row.initial == ResistorCodeKindName(kind));
  }
  return SelectRow(row, options);
}

// The LEDs' model; empty is the curve.
std::string LedModelRow(const form::DesignerInputRow& row) {
  return SelectRow(
      row, Option("", row.emptyMeans, true) +
               Option(LedModelKindName(LedModelKind::Constant), kLedModelConstantText, false));
}

std::string InputRow(const form::DesignerInputRow& row) {
  switch (row.kind) {
    case form::DesignerInputKind::Preset:
      return PresetRow(row);
    case form::DesignerInputKind::Series:
      return SeriesRow(row);
    case form::DesignerInputKind::Number:
    case form::DesignerInputKind::Code:
    case form::DesignerInputKind::Text:
      return NumberRow(row);
    case form::DesignerInputKind::CodeKind:
      return CodeKindRow(row);
    case form::DesignerInputKind::LedModel:
      return LedModelRow(row);
    case form::DesignerInputKind::RangeMin:
      return RangeRow(row);
    case form::DesignerInputKind::RangeMax:
      return {};  // beside its lower end
  }
  return {};
}

// The attributes of a line of the live recommendation that is said whole, caption and figures.
constexpr std::string_view kLiveLine = " aria-live=\"polite\" aria-atomic=\"true\"";

std::string Json(std::string_view path) {
  return "<span data-json=\"" + std::string{path} + "\"></span>";
}

// A place for a text only the page's answer has (report::JsonFlavour::Page),
// written as the command line writes it in its report.
std::string PageText(std::string_view path) {
  return "<span data-page=\"" + std::string{path} + "\"></span>";
}

// What a place shows: its texts, or kNothingText when they cannot be given.
std::string Shown(const std::string& texts) {
  return "<span class=\"shown\">" + texts + "</span>";
}
std::string Nothing() {
  return "<span class=\"nothing\" hidden>" + report::XmlEscaped(kNothingText) + "</span>";
}

// A resistor drawn with its colour bands (the script draws them) and the bands' names.
std::string Bands(std::string_view path) {
  return "<span class=\"bands\"><svg class=\"resistor\" viewBox=\"0 0 60 16\" aria-hidden=\"true\">"
         "</svg><span data-json=\"" +
         std::string{path} + "\"></span></span>";
}

// One row of the table of standard values: caption, ohms, bands with the value's
// codes beside them, current and power.
// `mark` beside the caption; `warnedMark` instead of it while a warning holds.
std::string ChoiceRow(std::string_view which, std::string_view caption, std::string_view mark,
                      std::string_view warnedMark) {
  const std::string path = "standard." + std::string{which};
  // A live region of its own, as every line of the recommendation (Line).
  std::string out = "<tr data-choice=\"" + path + "\"" + std::string{kLiveLine} +
                    "><th scope=\"row\">" + report::XmlEscaped(caption);
  if (!mark.empty()) {
    out += " " + Shown("<span class=\"mark\" data-mark=\"plain\">" + report::XmlEscaped(mark) +
                       "</span><span class=\"mark\" data-mark=\"warned\" hidden>" +
                       report::XmlEscaped(warnedMark) + "</span>");
  }
  out += "</th><td>" + Shown(Json(path + ".ohms")) + Nothing() + "</td>";
  out += "<td class=\"left\">" +
         Shown(Bands(path + ".bands") + " <span class=\"codes\">" + PageText(path + ".codes_text") +
               "</span>") +
         "</td>";
  for (const std::string_view key : {"current", "power"}) {
    out += "<td>" + Shown(Json(path + "." + std::string{key})) + "</td>";
  }
  return out + "</tr>\n";
}

// A line of the recommendation: caption and what it shows. The recommendation is a live
// region, and each of its lines a live region of its own, said whole when a figure in it
// changes: a screen reader says what the figure is ("Belastbarkeit 2 W", not "2 W").
std::string Line(std::string_view part, std::string_view caption, const std::string& texts) {
  return "<div data-part=\"" + std::string{part} + "\"" + std::string{kLiveLine} + "><dt>" +
         report::XmlEscaped(caption) + "</dt><dd>" + Shown(texts) + Nothing() + "</dd></div>\n";
}

std::string Between(std::string_view from, std::string_view to, std::string_view unit) {
  return Json(from) + " " + report::XmlEscaped(kRangeTo) + " " + Json(to) + Unit(unit);
}

// In the planner's templates: a text under `key`, and what is shown only
// when the text under `key` is there.
std::string Key(std::string_view key) {
  return "<span data-key=\"" + std::string{key} + "\"></span>";
}
std::string If(std::string_view key, const std::string& html) {
  return "<span data-if=\"" + std::string{key} + "\">" + html + "</span>";
}

// A cell of an arrangement; on a phone the rows are blocks, each cell under its column's name
// (data-label).
std::string Cell(std::string_view column, const std::string& html) {
  return "<td data-label=\"" + report::XmlEscaped(column) + "\">" + html + "</td>";
}
std::string Cell(std::string_view column, std::string_view key, std::string_view unit) {
  return Cell(column, If(key, Key(key) + Unit(unit)));
}

// The planner's table; the script fills one row per arrangement from the
// first template and one line per group of strings from the second, keys
// relative to the arrangement ("per_string") and to the group ("ohms"); a
// text that is not there leaves out what belongs to it.
std::string PlanPart() {
  std::string out = "<div data-part=\"plan\" class=\"plan\">\n<p" + std::string{kLiveLine} +
                    "><strong>" + report::XmlEscaped(kPlanCaption) +
                    ":</strong> <span data-plan-heading></span></p>\n";
  out += "<p><strong>" + report::XmlEscaped(kPlanResistorsCaption) + ":</strong> " +
         report::XmlEscaped(kPlanOwnResistors) + "</p>\n";
  // Should it be wider than its place, it scrolls, and the keyboard can reach it to scroll it;
  // on a phone its rows are blocks instead (page.css).
  out += "<div class=\"scroll\" tabindex=\"0\" role=\"region\" aria-label=\"" +
         report::XmlEscaped(kPlanCaption) + "\"><table><thead><tr>";
  for (const std::string_view column :
       {kPlanColumnNumber, kPlanColumnPerString, kPlanColumnStrings, kPlanColumnCurrent,
        kPlanColumnLedPower, kPlanColumnResistorPower, kPlanColumnEfficiency}) {
    out += "<th scope=\"col\">" + report::XmlEscaped(column) + "</th>";
  }
  out += "</tr></thead><tbody id=\"planRows\"></tbody></table></div>\n";
  out +=
      "<template id=\"planArrangement\"><tr class=\"arrangement\"><th scope=\"row\">"
      "<span data-number></span><span class=\"mark\" data-recommended hidden> (" +
      report::XmlEscaped(kPlanRecommended) + ")</span></th>" +
      Cell(kPlanColumnPerString, Key("per_string")) + Cell(kPlanColumnStrings, Key("strings")) +
      Cell(kPlanColumnCurrent, "supply_current", kMilliampereUnit) +
      Cell(kPlanColumnLedPower, "led_power", kWattUnit) +
      Cell(kPlanColumnResistorPower, "resistor_power", kWattUnit) +
      Cell(kPlanColumnEfficiency, "efficiency", kPercentUnit) + "</tr></template>\n";
  // A group of strings: its resistor drawn with its bands, and the planner's group line as the
  // command line prints it, which the script takes from the answer ("line").
  out +=
      "<template id=\"planGroup\"><tr class=\"group\"><td colspan=\"7\">"
      "<span class=\"bands\" data-if=\"bands\"><svg class=\"resistor\" viewBox=\"0 0 60 16\" "
      "aria-hidden=\"true\"></svg></span> <span data-line></span></td></tr></template>\n";
  out += "<dl>" + Line("plan-reason", kPlanReasonCaption, Json("plan.reason")) + "</dl>\n</div>\n";
  return out;
}

// The plot of the current against the supply, its figures as a table for a
// screen reader (the picture's own title and description say it in words),
// and the buttons that save the plot and the parts list; card.js fills them.
std::string PicturesPart() {
  std::string out = "<div class=\"pictures\" id=\"pictures\" hidden>\n";
  out += "<figure class=\"plot\"><div id=\"plotPicture\"></div>\n";
  // The table in a hidden box of its own: a table grows to its rows whatever width it is given,
  // and would widen the page on a phone.
  out += "<div class=\"visually-hidden\"><table id=\"plotTable\"><caption>" +
         report::XmlEscaped(kPlotTableCaption) + "</caption><thead><tr>";
  for (const std::string_view column : kPlotTableColumns) {
    out += "<th scope=\"col\">" + report::XmlEscaped(column) + "</th>";
  }
  out += "</tr></thead><tbody></tbody></table></div></figure>\n";
  out += "<p class=\"downloads\"><button type=\"button\" id=\"savePlot\" data-file=\"" +
         report::XmlEscaped(kPlotFileName) + "\">" + report::XmlEscaped(kSavePlotButton) +
         "</button> <button type=\"button\" id=\"savePartsList\" data-file=\"" +
         report::XmlEscaped(kPartsListFileName) + "\">" + report::XmlEscaped(kSavePartsListButton) +
         "</button></p>\n</div>\n";
  return out;
}

}  // namespace

std::string DesignerMarkup() {
  std::string out =
      "<section class=\"designer\" id=\"designer\" aria-labelledby=\"designerHeading\">\n";
  out += "<h2 id=\"designerHeading\">" + report::XmlEscaped(kDesignerHeading) + "</h2>\n";
  out += "<p>" + report::XmlEscaped(kDesignerIntro) + "</p>\n<div class=\"inputs\">\n";
  for (const form::DesignerInputRow& row : form::DesignerInputs()) out += InputRow(row);
  out += "</div>\n";
  // A part that was asked for but cannot be given shows kNothingText.
  out +=
      "<div class=\"recommendation\" id=\"recommendation\" aria-live=\"polite\" data-nothing=\"" +
      report::XmlEscaped(kNothingText) + "\">\n";
  out += "<dl>" +
         Line("led", kLedPresetCaption,
              Json("led.name") + ", " + report::XmlEscaped(kLedPresetTypical) + " " +
                  Json("led.typical") + Unit(kVoltUnit) + ", " +
                  Between("led.min", "led.max", kVoltUnit)) +
         "</dl>\n";
  // The caption names the series asked for, and is said whole when it changes ("Normreihe E24").
  out += "<table data-part=\"standard\"><caption" + std::string{kLiveLine} + ">" +
         report::XmlEscaped(kSeriesCaption) +
         " <span data-asked=\"series\"></span></caption>\n<thead><tr><td></td><th scope=\"col\">" +
         report::XmlEscaped(kOhmsColumn) + "</th><th scope=\"col\" class=\"left\">" +
         report::XmlEscaped(kBandsColumn) + "</th><th scope=\"col\">" +
         report::XmlEscaped(kCurrentColumn) + "</th><th scope=\"col\">" +
         report::XmlEscaped(kPowerColumn) + "</th></tr></thead>\n<tbody>\n";
  out += ChoiceRow("below", kBelowCaption, "", "");
  out += ChoiceRow("above", kAboveCaption, kRecommendedMark, kRecommendedWithWarningMark);
  out += "</tbody></table>\n<dl>\n";
  out += Line("worst_case", kResistanceRangeCaption,
              Between("worst_case.resistance_min", "worst_case.resistance_max", kOhmUnit));
  out += Line("worst_case", kCurrentRangeCaption,
              Between("worst_case.current_min", "worst_case.current_max", kMilliampereUnit));
  out += Line("worst_case", kPowerMaxCaption, Json("worst_case.power_max") + Unit(kWattUnit));
  out += Line("rating", kRatingCaption, Json("rating") + Unit(kWattUnit));
  out += Line("efficiency", kSupplyCurrentCaption,
              Json("efficiency.supply_current") + Unit(kMilliampereUnit));
  out += Line("efficiency", kLedPowerCaption, Json("efficiency.led_power") + Unit(kWattUnit));
  out += Line("efficiency", kResistorPowerCaption,
              Json("efficiency.resistor_power") + Unit(kWattUnit));
  out += Line("efficiency", kEfficiencyCaption, Json("efficiency.percent") + Unit(kPercentUnit));
  out += Line("reason", kReasonCaption, Json("reason"));
  // The current beyond control or above the LED's maximum, as the report's line says it.
  out += Line("warnings", kWarningCaption, PageText("warnings_text"));
  // The resistor in hand, as the command line reports it.
  out += Line("resistor_check", kResistorInHandCaption, PageText("resistor_check.line"));
  out += Line("resistor_check", kFitCaption, Json("resistor_check.verdict"));
  out += Line("resistor_check-reason", kReasonCaption, Json("resistor_check.reason"));
  // A text that reads two ways: each reading with its verdict, side by side until the kind is
  // chosen (the note above the input says which two).
  for (const std::string_view reading :
       {"resistor_readings.readings.0", "resistor_readings.readings.1"}) {
    out +=
        Line("resistor_readings", kResistorInHandCaption, PageText(std::string{reading} + ".line"));
    out += Line("resistor_readings", kFitCaption, Json(std::string{reading} + ".verdict"));
  }
  out += "</dl>\n" + PlanPart() + "</div>\n";
  // The circuit diagram, redrawn with every answer from the answer's SVG (its own <title> and
  // <desc> name it for screen readers), and the button that saves that SVG as a file.
  out += "<figure class=\"circuit\" id=\"circuit\"><figcaption>" +
         report::XmlEscaped(kCircuitTitle) +
         "</figcaption>\n<div class=\"drawing scroll\" id=\"circuitDrawing\" tabindex=\"0\" "
         "role=\"region\" aria-label=\"" +
         report::XmlEscaped(kCircuitTitle) +
         "\"></div>\n"
         "<button type=\"button\" id=\"saveCircuit\" data-file=\"" +
         report::XmlEscaped(kCircuitFileName) + "\">" + report::XmlEscaped(kSaveSvgButton) +
         "</button></figure>\n";
  out += PicturesPart() + "</section>\n";
  return out;
}

}  // namespace vorwiderstand::web
