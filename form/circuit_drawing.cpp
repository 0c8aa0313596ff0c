#include "form/circuit_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/circuit/colour_bands.h"
#include "core/circuit/figure_texts.h"
#include "core/circuit/german_texts.h"
#include "core/circuit/standard_series.h"
#include "core/number/real48.h"
#include "report/units.h"

namespace vorwiderstand::form {
namespace {

using report::kMilliampereUnit;
using report::kOhmUnit;
using report::kTimesSign;
using report::kVoltUnit;
using report::WithUnit;

// The columns every part of the diagram shares: the supply on the left, the strings' right
// ends joined on the right, "× k" beyond that.
constexpr double kMargin = 12;
constexpr double kSupplyX = 100;
constexpr double kStringsLeft = 300;
constexpr double kStringsRight = 530;
constexpr double kRightBusX = 540;
constexpr double kResistorWidth = 60;
constexpr double kResistorHeight = 16;
constexpr double kLedHalf = 7;  // half the triangle's width and a little less than its height
constexpr double kElisionWidth = 120;

constexpr double kHeadingSize = 14;
constexpr double kLabelSize = 11;
constexpr double kSmallSize = 10;
// Roughly the advance of a character of the sans-serif face per unit of font size: enough to
// keep a wrapped line inside the picture.
constexpr double kCharWidth = 0.58;
constexpr double kBoldCharWidth = 0.66;

// Every id of the diagram starts so: on the page it sits among the page's own ids.
const std::string kIdPrefix = "circuit-";

const Stroke kWire{"#000", 1.5, Dash::Solid};
const Stroke kThin{"#000", 1, Dash::Solid};

void Add(std::vector<Shape>& shapes, Shape shape) {
  shapes.push_back(std::move(shape));
}

void Wire(std::vector<Shape>& shapes, Point from, Point to, Dash dash = Dash::Solid) {
  if (from == to) return;
  Add(shapes, Polyline{{from, to}, Stroke{"#000", kWire.width, dash}});
}

void Label(std::vector<Shape>& shapes, Point at, std::string text, double size,
           Anchor anchor = Anchor::Start, Weight weight = Weight::Normal) {
  Add(shapes, Text{at, std::move(text), size, anchor, weight, "#000"});
}

void Junction(std::vector<Shape>& shapes, Point at) {
  Add(shapes, Circle{at, 2.5, kThin, "#000"});
}

std::size_t CodePoints(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// `text` broken at blanks into lines of at most `width` characters (a longer word keeps a line
// of its own).
std::vector<std::string> Wrapped(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    text = blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);
    if (!line.empty() && CodePoints(line) + 1 + CodePoints(word) > width) {
      lines.push_back(std::move(line));
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// Writes `text` wrapped to the picture's width with its first baseline at `y`; returns the
// baseline of the line after it.
double Paragraph(std::vector<Shape>& shapes, double y, std::string_view text,
                 double size = kLabelSize, Weight weight = Weight::Normal) {
  const double charWidth = size * (weight == Weight::Bold ? kBoldCharWidth : kCharWidth);
  const auto width = static_cast<std::size_t>((kCircuitDrawingWidth - 2 * kMargin) / charWidth);
  for (std::string& line : Wrapped(text, width)) {
    Label(shapes, {kMargin, y}, std::move(line), size, Anchor::Start, weight);
    y += size * 1.35;
  }
  return y;
}

// A part's heading from `y` on; returns where the part's drawing may start.
double Heading(std::vector<Shape>& shapes, double y, std::string_view text) {
  return std::ceil(Paragraph(shapes, y + kHeadingSize + 2, text, kHeadingSize, Weight::Bold) -
                   kHeadingSize);
}

std::string_view BandFill(BandColour colour) {
  switch (colour) {
    case BandColour::Black:
      return "#000000";
    case BandColour::Brown:
      return "#8b4513";
    case BandColour::Red:
      return "#d7191c";
    case BandColour::Orange:
      return "#ff8c00";
    case BandColour::Yellow:
      return "#ffd700";
    case BandColour::Green:
      return "#1a9641";
    case BandColour::Blue:
      return "#1f5fbf";
    case BandColour::Violet:
      return "#8a2be2";
    case BandColour::Grey:
      return "#808080";
    case BandColour::White:
      return "#ffffff";
    case BandColour::Gold:
      return "#c5a028";
    case BandColour::Silver:
      return "#c0c0c0";
    case BandColour::Pink:
      return "#ff9fb5";
  }
  return "#ffffff";
}

// The IEC rectangle centred on the wire at `centre`, with the bands painted on its body as
// on the part: the digits and the multiplier from the left, the tolerance apart at the right.
Group Resistor(std::string id, Point centre, const std::vector<BandColour>& bands,
               StandardSeries series) {
  Group group{std::move(id), {}};
  const double left = centre.x - kResistorWidth / 2;
  const double top = centre.y - kResistorHeight / 2;
  Add(group.shapes, Rectangle{{left, top}, kResistorWidth, kResistorHeight, kWire, "#fff"});
  const bool threeDigits = series >= StandardSeries::E48;
  const std::size_t valueBands = threeDigits ? 4 : 3;
  const Stroke edge{"#555", 0.5, Dash::Solid};
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const bool tolerance = i >= valueBands;
    const double x = tolerance
                         ? left + kResistorWidth - 12 - 7.0 * static_cast<double>(i - valueBands)
                         : left + 7 + 7.0 * static_cast<double>(i);
    Add(group.shapes,
        Rectangle{
            {x, top + 0.75}, 4.5, kResistorHeight - 1.5, edge, std::string{BandFill(bands[i])}});
  }
  return group;
}

// Two arrows leaving the LED upwards and to the right: light going out.
void LightArrows(std::vector<Shape>& shapes, Point centre) {
  for (const double dx : {-2.0, 4.0}) {
    const Point from{centre.x + dx, centre.y - 10};
    const Point tip{from.x + 6, from.y - 8};
    Add(shapes, Polyline{{from, tip}, kThin});
    // The head: back along the arrow by 4, out to both sides by 2.5.
    const Point back{tip.x - 0.6 * 4, tip.y + 0.8 * 4};
    Add(shapes, Polygon{{tip,
                         {back.x + 0.8 * 2.5, back.y + 0.6 * 2.5},
                         {back.x - 0.8 * 2.5, back.y - 0.6 * 2.5}},
                        kThin,
                        "#000"});
  }
}

// The LED symbol centred at `centre`, conducting from left to right.
void Led(std::vector<Shape>& shapes, Point centre) {
  const double l = centre.x - kLedHalf;
  const double r = centre.x + kLedHalf;
  Add(shapes, Polygon{{{l, centre.y - 8}, {l, centre.y + 8}, {r, centre.y}}, kWire, "#fff"});
  Add(shapes, Polyline{{{r, centre.y - 8}, {r, centre.y + 8}}, kWire});
  LightArrows(shapes, centre);
}

// A string of `length` LEDs on the wire from `left` to `right` at `y`. Up to kLedsDrawnInFull
// LEDs are drawn evenly spaced; a longer string shows two, a dotted gap with the count left out,
// and the last.
Group LedString(const std::string& id, double left, double right, double y, std::int32_t length) {
  Group group{kIdPrefix + id, {}};
  std::vector<std::pair<double, double>> cells;  // each LED's stretch of wire
  std::optional<std::pair<double, double>> gap;  // two LEDs before it, one after
  if (length <= kLedsDrawnInFull) {
    const double cell = (right - left) / length;
    for (std::int32_t i = 0; i < length; ++i)
      cells.emplace_back(left + i * cell, left + (i + 1) * cell);
  } else {
    const double cell = (right - left - kElisionWidth) / 3;
    cells = {{left, left + cell}, {left + cell, left + 2 * cell}, {right - cell, right}};
    gap = {left + 2 * cell, right - cell};
  }
  for (const auto& [a, b] : cells) {
    const double centre = (a + b) / 2;
    Wire(group.shapes, {a, y}, {centre - kLedHalf, y});
    Wire(group.shapes, {centre + kLedHalf, y}, {b, y});
    Led(group.shapes, {centre, y});
  }
  if (gap) {
    Group elided{kIdPrefix + "elided-" + id, {}};
    Wire(elided.shapes, {gap->first, y}, {gap->second, y}, Dash::Dotted);
    Label(elided.shapes, {(gap->first + gap->second) / 2, y - 6}, ElidedLedsText(length - 3),
          kSmallSize, Anchor::Middle);
    Add(group.shapes, std::move(elided));
  }
  return group;
}

// "× k" beside a row that stands for k equal strings.
Group Times(const std::string& id, double y, std::int32_t count) {
  Group group{kIdPrefix + "times-" + id, {}};
  Label(group.shapes, {kRightBusX + 8, y + 5},
        std::string{kTimesSign} + ' ' + std::to_string(count), 13, Anchor::Start, Weight::Bold);
  Label(group.shapes, {kRightBusX + 8, y + 18}, std::string{kCircuitParallel}, kSmallSize);
  return group;
}

// The supply between the top rail at `top` and the bottom rail at `bottom`, its voltage and
// the current it delivers written to its left.
void Supply(std::vector<Shape>& shapes, double top, double bottom,
            const std::optional<std::string>& volts, const std::optional<std::string>& current) {
  Group group{kIdPrefix + "supply", {}};
  const double middle = (top + bottom) / 2;
  Wire(group.shapes, {kSupplyX, top}, {kSupplyX, middle - 4});
  Wire(group.shapes, {kSupplyX, middle + 4}, {kSupplyX, bottom});
  // The long thin plate is the positive pole, the short thick one the negative.
  Add(group.shapes, Polyline{{{kSupplyX - 12, middle - 4}, {kSupplyX + 12, middle - 4}}, kWire});
  Add(group.shapes, Polyline{{{kSupplyX - 6, middle + 4}, {kSupplyX + 6, middle + 4}},
                             Stroke{"#000", 4, Dash::Solid}});
  Label(group.shapes, {kSupplyX - 16, middle - 8}, "+", kLabelSize, Anchor::Middle, Weight::Bold);
  const double labelX = kSupplyX - 18;
  Label(group.shapes, {labelX, middle + 12},
        volts ? WithUnit(*volts, kVoltUnit) : std::string{kCircuitSupply}, 12, Anchor::End,
        Weight::Bold);
  if (current) {
    Label(group.shapes, {labelX, middle + 27}, std::string{kSupplyCurrentCaption}, kSmallSize,
          Anchor::End);
    Label(group.shapes, {labelX, middle + 40}, WithUnit(*current, kMilliampereUnit), kLabelSize,
          Anchor::End);
  }
  Add(shapes, std::move(group));
}

// The rails around the rows at `rows`: the top rail from the supply to the left bus at
// `leftBus` (drawn by the caller when a resistor sits on it), the left and right buses, the
// bottom rail, and a dot at every T.
void Rails(std::vector<Shape>& shapes, const std::vector<double>& rows, double leftBus,
           double bottom) {
  const double top = rows.front();
  const double last = rows.back();
  Wire(shapes, {leftBus, top}, {leftBus, last});
  Wire(shapes, {kRightBusX, top}, {kRightBusX, bottom});
  Wire(shapes, {kRightBusX, bottom}, {kSupplyX, bottom});
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows.size() > 1 && i + 1 < rows.size()) Junction(shapes, {leftBus, rows[i]});
    if (i > 0) Junction(shapes, {kRightBusX, rows[i]});
  }
}

std::string ValueText(const std::string& ohms, StandardSeries series) {
  return WithUnit(ohms, kOhmUnit) + " (" + std::string{StandardSeriesName(series)} + ')';
}

std::string ExactText(const std::string& ohms) {
  return std::string{kPlanExact} + ' ' + WithUnit(ohms, kOhmUnit);
}

// The labels of a resistor centred at `centre`: its value above; its bands named and, when
// the value is a standard one, the exact value below. Anchored at `left` so they stay clear
// of the buses.
void ResistorLabels(std::vector<Shape>& shapes, double left, Point centre, const std::string& value,
                    const std::vector<BandColour>& bands, const std::optional<std::string>& exact) {
  Label(shapes, {left, centre.y - 13}, value, kLabelSize, Anchor::Start, Weight::Bold);
  double y = centre.y + 22;
  if (!bands.empty()) {
    Label(shapes, {left, y}, ColourBandsText(bands), kSmallSize);
    y += 12;
  }
  if (exact) Label(shapes, {left, y}, *exact, kSmallSize);
}

struct Section {
  double bottom;
  std::string description;
};

// The calculation's circuit from `y` on.
Section CalculationSection(std::vector<Shape>& shapes, double y, const DesignerAnswer& answer) {
  const Recommendation& recommendation = answer.recommendation;
  const std::optional<CircuitValues>& values = answer.calculated;
  if (!values || values->ParallelCount < 1 || values->SeriesCount < 1) {
    const double below = Heading(shapes, y, kCircuitCalculation);
    const std::string reason{recommendation.reason.value_or(std::string{kReasonNoCalculation})};
    return {Paragraph(shapes, below + 16, reason),
            std::string{kCircuitCalculation} + ": " + reason};
  }
  const std::int32_t strings = values->ParallelCount;
  const std::int32_t perString = values->SeriesCount;
  const std::string heading = CircuitCalculationHeading(strings, perString);
  const double top = Heading(shapes, y, heading) + 44;
  const double pitch = 50;
  const std::int32_t drawn = strings <= kStringsDrawnInFull ? strings : 1;
  std::vector<double> rows;
  for (std::int32_t i = 0; i < drawn; ++i) rows.push_back(top + i * pitch);
  // Room for the supply's labels and the resistor's below the top rail.
  const double bottom = std::max(rows.back() + 36, top + 100);

  const std::string volts = VoltsText(LoadReal48(values->SupplyVoltage));
  const std::string current = CurrentText(LoadReal48(values->TotalCurrent));
  Supply(shapes, top, bottom, volts, current);

  // The one resistor on the top rail, between the supply and the strings.
  const double leftBus = kStringsLeft - 10;
  const Point centre{(kSupplyX + leftBus) / 2 - 15, top};
  const std::string exact = OhmsText(LoadReal48(values->Resistance));
  const std::optional<StandardChoice>* above = nullptr;
  if (recommendation.standard) above = &recommendation.standard->above;
  const StandardChoice* standard = above && *above ? &**above : nullptr;
  // Without a standard value there are no bands, and the series does not matter.
  const StandardSeries series = standard ? recommendation.standard->series : StandardSeries::E24;
  const std::vector<BandColour> bands = standard ? standard->bands : std::vector<BandColour>{};
  Wire(shapes, {kSupplyX, top}, {centre.x - kResistorWidth / 2, top});
  Wire(shapes, {centre.x + kResistorWidth / 2, top}, {leftBus, top});
  Group resistor = Resistor(kIdPrefix + "calc-resistor", centre, bands, series);
  ResistorLabels(resistor.shapes, kSupplyX + 14, centre,
                 standard ? ValueText(standard->ohms, series) : WithUnit(exact, kOhmUnit), bands,
                 standard ? std::optional{ExactText(exact)} : std::nullopt);
  Add(shapes, std::move(resistor));

  Rails(shapes, rows, leftBus, bottom);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string id = "calc-string-" + std::to_string(i + 1);
    Wire(shapes, {leftBus, rows[i]}, {kStringsLeft, rows[i]});
    Wire(shapes, {kStringsRight, rows[i]}, {kRightBusX, rows[i]});
    Add(shapes, LedString(id, kStringsLeft, kStringsRight, rows[i], perString));
    if (drawn < strings) Add(shapes, Times(id, rows[i], strings));
  }

  std::string description = heading + "; " + std::string{kCircuitSupply} + ' ' +
                            WithUnit(volts, kVoltUnit) + ", " + std::string{kSupplyCurrentCaption} +
                            ' ' + WithUnit(current, kMilliampereUnit) + "; " +
                            std::string{kCircuitResistor} + ' ' + ExactText(exact);
  if (standard) {
    description += ", " + std::string{kAboveCaption} + ' ' + ValueText(standard->ohms, series);
    if (!bands.empty()) description += ' ' + ColourBandsText(bands);
  }
  description += '.';
  double end = bottom + 24;
  if (strings > 1) {
    const std::string why =
        std::string{kPlanResistorsCaption} + ": " + std::string{kPlanOwnResistors} + '.';
    end = Paragraph(shapes, end, why);
    description += ' ' + why;
  }
  if (recommendation.reason) {
    end = Paragraph(shapes, end, *recommendation.reason);
    description += ' ' + *recommendation.reason + '.';
  }
  return {end, description};
}

// The planner's recommended arrangement from `y` on.
Section PlanSection(std::vector<Shape>& shapes, double y, const DesignerAnswer& answer,
                    const ArrangementPlan& plan) {
  if (!plan.recommended || *plan.recommended >= plan.arrangements.size()) {
    const double below = Heading(shapes, y, kCircuitPlan);
    const std::string reason = plan.reason.value_or(std::string{kNothingText});
    return {Paragraph(shapes, below + 16, reason), std::string{kCircuitPlan} + ": " + reason + '.'};
  }
  const Arrangement& arrangement = plan.arrangements[*plan.recommended];
  const std::string heading = CircuitPlanHeading(arrangement.strings);
  const double top = Heading(shapes, y, heading) + 44;
  const double pitch = 64;
  const double leftBus = kSupplyX + 20;
  struct Row {
    const PlannedGroup* group;
    double y;
    bool folded;
  };
  std::vector<Row> rows;
  for (const PlannedGroup& group : arrangement.groups) {
    const std::int32_t count = group.strings.count;
    const std::int32_t drawn = count <= kStringsDrawnInFull ? count : 1;
    for (std::int32_t i = 0; i < drawn; ++i) {
      rows.push_back({&group, top + static_cast<double>(rows.size()) * pitch, drawn < count});
    }
  }
  if (rows.empty()) return {y, heading + '.'};
  std::vector<double> rowYs;
  for (const Row& row : rows) rowYs.push_back(row.y);
  const double bottom = std::max(rowYs.back() + 44, top + 100);

  std::optional<std::string> volts;
  if (answer.calculated) volts = VoltsText(LoadReal48(answer.calculated->SupplyVoltage));
  std::optional<std::string> current;
  if (arrangement.balance) current = arrangement.balance->supplyCurrent;
  Supply(shapes, top, bottom, volts, current);
  Wire(shapes, {kSupplyX, top}, {leftBus, top});
  Rails(shapes, rowYs, leftBus, bottom);

  std::string description = heading + ':';
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PlannedGroup& group = *rows[i].group;
    const double rowY = rows[i].y;
    const std::string index = std::to_string(i + 1);
    const Point centre{leftBus + 60, rowY};
    const StandardChoice* standard = group.resistor ? &*group.resistor : nullptr;
    const std::vector<BandColour> bands = standard ? standard->bands : std::vector<BandColour>{};
    Wire(shapes, {leftBus, rowY}, {centre.x - kResistorWidth / 2, rowY});
    Wire(shapes, {centre.x + kResistorWidth / 2, rowY}, {kStringsLeft, rowY});
    Group resistor = Resistor(kIdPrefix + "plan-resistor-" + index, centre, bands, plan.series);
    ResistorLabels(
        resistor.shapes, leftBus + 8, centre,
        standard ? ValueText(standard->ohms, plan.series) : WithUnit(group.exact, kOhmUnit), bands,
        standard ? std::optional{ExactText(group.exact)} : std::nullopt);
    Add(shapes, std::move(resistor));
    const std::string id = "plan-string-" + index;
    Add(shapes, LedString(id, kStringsLeft, kStringsRight, rowY, group.strings.length));
    Wire(shapes, {kStringsRight, rowY}, {kRightBusX, rowY});
    if (standard) {
      Label(shapes, {kStringsRight, rowY + 22},
            WithUnit(standard->current, kMilliampereUnit) + ' ' + std::string{kPlanPerString},
            kSmallSize, Anchor::End);
    }
    if (rows[i].folded) Add(shapes, Times(id, rowY, group.strings.count));
    // Each group once in the description, however many rows it took.
    if (i == 0 || rows[i - 1].group != rows[i].group) {
      description += ' ' + std::to_string(group.strings.count) + ' ' + std::string{kTimesSign} +
                     " (" + std::to_string(group.strings.length) + " LED + " +
                     (standard ? ValueText(standard->ohms, plan.series) : ExactText(group.exact)) +
                     (bands.empty() ? std::string{} : ' ' + ColourBandsText(bands)) + ')';
      description += i + 1 < rows.size() ? "," : "";
    }
  }
  if (description.back() == ',') description.pop_back();
  if (current) {
    description +=
        "; " + std::string{kSupplyCurrentCaption} + ' ' + WithUnit(*current, kMilliampereUnit);
  }
  description += '.';
  return {bottom + 16, description};
}

}  // namespace

Drawing CircuitDrawing(const DesignerAnswer& answer) {
  Drawing drawing{kCircuitDrawingWidth, 0, std::string{kCircuitTitle}, {}, {}};
  Section calculation = CalculationSection(drawing.shapes, 0, answer);
  drawing.description = std::move(calculation.description);
  double bottom = calculation.bottom;
  if (answer.plan) {
    // A rule between the two parts.
    Add(drawing.shapes,
        Polyline{{{kMargin, bottom + 4}, {kCircuitDrawingWidth - kMargin, bottom + 4}},
                 Stroke{"#888", 1, Dash::Dashed}});
    Section plan = PlanSection(drawing.shapes, bottom + 12, answer, *answer.plan);
    drawing.description += ' ' + plan.description;
    bottom = plan.bottom;
  }
  drawing.height = std::ceil(bottom + kMargin);
  return drawing;
}

}  // namespace vorwiderstand::form
