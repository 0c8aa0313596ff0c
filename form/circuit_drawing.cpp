#include "form/circuit_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/circuit/band_colour_table.h"
#include "core/circuit/colour_bands.h"
#include "core/circuit/exact_value_words.h"
#include "core/circuit/figure_texts.h"
#include "core/circuit/german_texts.h"
#include "core/circuit/group_words.h"
#include "core/circuit/standard_series.h"
#include "core/circuit/units.h"
#include "core/number/real48.h"
#include "form/drawing_text.h"

namespace vorwiderstand::form {
namespace {

// The columns every part of the diagram shares, from the left: the supply's voltage, the supply,
// the resistors with their labels, the strings, their right ends joined on the right bus, and
// "× k" beyond that. The strings take the width of a long count of left-out LEDs ("… 997
// weitere LED …" above three LEDs); the resistors' words keep to the room left of them.
// Narrower than kCircuitDrawingWidth the diagram takes its narrow form: the supply at the left
// edge with its voltage inside the circuit above the bottom rail, the strings a little shorter,
// and "× k parallel" below its row's right end instead of a column of its own.
constexpr double kMargin = 6;
constexpr double kTimesWidth = 60;  // "× 1000" and "parallel"
constexpr double kStringsWidth = 150;
constexpr double kNarrowStringsWidth = 128;
struct Layout {
  double width = kCircuitDrawingWidth;
  bool narrow = false;
  double supplyX = 100;
  double rightBusX = 0;
  double stringsRight = 0;
  double stringsLeft = 0;
};

Layout LayoutFor(double width) {
  Layout layout;
  if (width >= kCircuitDrawingWidth) {
    layout.rightBusX = kCircuitDrawingWidth - kMargin - kTimesWidth - 8;
    layout.stringsRight = layout.rightBusX - 8;
    layout.stringsLeft = layout.stringsRight - kStringsWidth;
    return layout;
  }
  layout.width = std::max(width, kNarrowestCircuitDrawingWidth);
  layout.narrow = true;
  layout.supplyX = 22;
  layout.rightBusX = layout.width - kMargin - 8;
  layout.stringsRight = layout.rightBusX - 8;
  layout.stringsLeft = layout.stringsRight - kNarrowStringsWidth;
  return layout;
}
constexpr double kResistorWidth = 60;
constexpr double kResistorHeight = 16;
constexpr double kLedHalf = 7;  // half the triangle's width and a little less than its height
// The cells of the LEDs drawn in a long string; the dotted gap takes the rest.
constexpr double kElidedCell = 28;
// The LEDs' arrows reach this far above the wire; words above a string stand clear of them.
constexpr double kArrowsHeight = 18;
constexpr double kElisionAbove = 4;  // its baseline over the arrows' tips

constexpr double kLine = kLabelSize * kLineSpacing;
// The first line of a resistor's labels below its wire, and the one nearest above it.
constexpr double kBelowWire = 24;
constexpr double kAboveWire = 14;
// From a part's heading to its top rail: a resistor's value and the words above a string.
constexpr double kHeadingToRail = 46;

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

void Junction(std::vector<Shape>& shapes, Point at) {
  Add(shapes, Circle{at, 2.5, kThin, "#000"});
}

// Writes `text` wrapped to the picture's width with its first baseline at `y`; returns the
// baseline of the line after it.
double Paragraph(std::vector<Shape>& shapes, const Layout& layout, double y, std::string_view text,
                 double size = kLabelSize, Weight weight = Weight::Normal) {
  for (std::string& line : Wrapped(text, layout.width - 2 * kMargin, size, weight)) {
    Add(shapes, Label({kMargin, y}, std::move(line), size, Anchor::Start, weight));
    y += size * kLineSpacing;
  }
  return y;
}

// A part's heading from `y` on; returns where the part's drawing may start.
double Heading(std::vector<Shape>& shapes, const Layout& layout, double y, std::string_view text) {
  return std::ceil(
      Paragraph(shapes, layout, y + kHeadingSize + 2, text, kHeadingSize, Weight::Bold) -
      kHeadingSize);
}

std::string_view BandFill(BandColour colour) {
  return BandColourRowOf(colour).paint;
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

// The count of LEDs left out of a string of `length` from `left` to `right`, written over the
// dotted gap but never beyond the string's ends; none for a string drawn in full. In the narrow
// form it takes two lines ("… 997 weitere" over "LED …"), so the resistor's value keeps the
// room to the string's left.
constexpr double kNarrowElisionWidth = 84;

struct Elision {
  std::vector<std::string> lines;
  double middle = 0;
  double left = 0;  // where the words begin
};

std::optional<Elision> ElisionOf(const Layout& layout, std::int32_t length, double left,
                                 double right) {
  if (length <= kLedsDrawnInFull) return std::nullopt;
  const std::string text = ElidedLedsText(length - 3);
  Elision elision{layout.narrow ? Wrapped(text, kNarrowElisionWidth, kLabelSize)
                                : std::vector<std::string>{text}};
  double widest = 0;
  for (const std::string& line : elision.lines) {
    widest = std::max(widest, TextWidth(line, kLabelSize));
  }
  const double gapMiddle = (left + 2 * kElidedCell + right - kElidedCell) / 2;
  const double half = std::min(widest, right - left) / 2;
  elision.middle = std::clamp(gapMiddle, left + half, right - half);
  elision.left = elision.middle - half;
  return elision;
}

// How far above a string's wire its words reach: the arrows, and the count of LEDs left out.
double ElisionHeight(const Layout& layout, std::int32_t length) {
  const std::optional<Elision> elision = ElisionOf(layout, length, 0, kNarrowStringsWidth);
  const double lines = elision ? static_cast<double>(elision->lines.size()) : 1;
  return kArrowsHeight + kElisionAbove + kLine * (lines - 1);
}

// A string of `length` LEDs on the wire from `left` to `right` at `y`. Up to kLedsDrawnInFull
// LEDs are drawn evenly spaced; a longer string shows two, a dotted gap, and the last, with
// the count left out written above the string, clear of the LEDs' arrows.
Group LedString(const Layout& layout, const std::string& id, double left, double right, double y,
                std::int32_t length) {
  Group group{kIdPrefix + id, {}};
  std::vector<std::pair<double, double>> cells;  // each LED's stretch of wire
  std::optional<std::pair<double, double>> gap;  // two LEDs before it, one after
  if (length <= kLedsDrawnInFull) {
    const double cell = (right - left) / length;
    for (std::int32_t i = 0; i < length; ++i)
      cells.emplace_back(left + i * cell, left + (i + 1) * cell);
  } else {
    const double cell = kElidedCell;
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
    const Elision elision = *ElisionOf(layout, length, left, right);
    double baseline =
        y - kArrowsHeight - kElisionAbove - kLine * static_cast<double>(elision.lines.size() - 1);
    for (const std::string& line : elision.lines) {
      Add(elided.shapes, Label({elision.middle, baseline}, line, kLabelSize, Anchor::Middle));
      baseline += kLine;
    }
    Add(group.shapes, std::move(elided));
  }
  return group;
}

// "× k" beside a row that stands for k equal strings; in the narrow form "× k parallel" below
// the row's right end, as wide as TimesWidth.
std::string NarrowTimesText(std::int32_t count) {
  return std::string{kTimesSign} + ' ' + std::to_string(count) + ' ' +
         std::string{kCircuitParallel};
}

double TimesWidth(const Layout& layout, std::int32_t count) {
  return layout.narrow ? TextWidth(NarrowTimesText(count), kLabelSize, Weight::Bold) + 10 : 0;
}

Group Times(const Layout& layout, const std::string& id, double y, std::int32_t count) {
  Group group{kIdPrefix + "times-" + id, {}};
  if (layout.narrow) {
    Add(group.shapes, Label({layout.stringsRight, y + kBelowWire}, NarrowTimesText(count),
                            kLabelSize, Anchor::End, Weight::Bold));
    return group;
  }
  Add(group.shapes,
      Label({layout.rightBusX + 8, y + 5}, std::string{kTimesSign} + ' ' + std::to_string(count),
            kHeadingSize, Anchor::Start, Weight::Bold));
  Add(group.shapes, Label({layout.rightBusX + 8, y + 5 + kLine}, std::string{kCircuitParallel}));
  return group;
}

// The current the supply delivers, below it and in the descriptions: "Stromaufnahme 37.06 mA".
std::string SupplyCurrentWords(const std::string& current) {
  return std::string{kSupplyCurrentCaption} + ' ' + WithUnit(current, kMilliampereUnit);
}

// The supply between the top rail at `top` and the bottom rail at `bottom`, its voltage to its
// left and the current it delivers below the bottom rail; returns the baseline below it all.
// In the narrow form the voltage stands inside the circuit, right of the supply above the
// bottom rail, where the caller leaves a line free (kLine).
double Supply(std::vector<Shape>& shapes, const Layout& layout, double top, double bottom,
              const std::optional<std::string>& volts, const std::optional<std::string>& current) {
  const double kSupplyX = layout.supplyX;
  Group group{kIdPrefix + "supply", {}};
  const double middle = (top + bottom) / 2;
  Wire(group.shapes, {kSupplyX, top}, {kSupplyX, middle - 4});
  Wire(group.shapes, {kSupplyX, middle + 4}, {kSupplyX, bottom});
  // The long thin plate is the positive pole, the short thick one the negative.
  Add(group.shapes, Polyline{{{kSupplyX - 12, middle - 4}, {kSupplyX + 12, middle - 4}}, kWire});
  Add(group.shapes, Polyline{{{kSupplyX - 6, middle + 4}, {kSupplyX + 6, middle + 4}},
                             Stroke{"#000", 4, Dash::Solid}});
  Add(group.shapes,
      Label({kSupplyX - 16, middle - 8}, "+", kLabelSize, Anchor::Middle, Weight::Bold));
  // Without a voltage the word, in the weight of a word.
  const std::string voltsText = volts ? WithUnit(*volts, kVoltUnit) : std::string{kCircuitSupply};
  const Weight voltsWeight = volts ? Weight::Bold : Weight::Normal;
  if (layout.narrow) {
    Add(group.shapes,
        Label({kSupplyX + 8, bottom - 8}, voltsText, kLabelSize, Anchor::Start, voltsWeight));
  } else {
    Add(group.shapes,
        Label({kSupplyX - 18, middle + 14}, voltsText, kLabelSize, Anchor::End, voltsWeight));
  }
  double below = bottom + 6 + kLine;
  if (current) {
    Add(group.shapes, Label({kMargin, below}, SupplyCurrentWords(*current)));
    below += kLine;
  }
  Add(shapes, std::move(group));
  return below;
}

// The rails around the rows at `rows`: the top rail from the supply to the left bus at
// `leftBus` (drawn by the caller when a resistor sits on it), the left and right buses, the
// bottom rail, and a dot at every T.
void Rails(std::vector<Shape>& shapes, const Layout& layout, const std::vector<double>& rows,
           double leftBus, double bottom) {
  const double kRightBusX = layout.rightBusX;
  const double kSupplyX = layout.supplyX;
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

// A resistor's words, broken to the room beside it: its value above the wire (bold), its bands
// named and, when the value is a standard one, the exact value below, from line `exactAt` on.
struct ResistorWords {
  std::vector<std::string> above;
  std::vector<std::string> below;
  std::size_t exactAt = 0;
};

// `aboveWidth` is the room up to the strings' first arrows, `bandsWidth` and `exactWidth` the
// room below the wire for the bands' names and for the exact value.
ResistorWords WordsOf(const std::string& value, const std::vector<BandColour>& bands,
                      const std::optional<std::string>& exact, double aboveWidth, double bandsWidth,
                      double exactWidth) {
  ResistorWords words{Wrapped(value, aboveWidth, kLabelSize, Weight::Bold), {}, 0};
  if (!bands.empty()) words.below = Wrapped(ColourBandsText(bands), bandsWidth, kLabelSize);
  words.exactAt = words.below.size();
  if (exact) {
    for (std::string& line : Wrapped(*exact, exactWidth, kLabelSize)) {
      words.below.push_back(std::move(line));
    }
  }
  return words;
}

// The baseline of the last line below the wire at `y`.
double LastBelow(const ResistorWords& words, double y) {
  return y + kBelowWire +
         kLine * static_cast<double>(std::max<std::size_t>(words.below.size(), 1) - 1);
}

// The words of a resistor on the wire at `y`, from `left` on.
// The value above the wire may begin further left, at `aboveLeft`.
void ResistorLabels(std::vector<Shape>& shapes, double left, double y, const ResistorWords& words,
                    double aboveLeft) {
  double above = y - kAboveWire - kLine * static_cast<double>(words.above.size() - 1);
  for (const std::string& line : words.above) {
    Add(shapes, Label({aboveLeft, above}, line, kLabelSize, Anchor::Start, Weight::Bold));
    above += kLine;
  }
  double below = y + kBelowWire;
  for (const std::string& line : words.below) {
    Add(shapes, Label({left, below}, line));
    below += kLine;
  }
}

// The room above a wire from `left` to the first LED's arrows of a string of `length` drawn at
// kStringsLeft, and to the count of its LEDs left out.
double AboveWidth(const Layout& layout, double left, std::int32_t length) {
  double right = layout.stringsLeft + kElidedCell / 2 - 4;
  if (const std::optional<Elision> elision =
          ElisionOf(layout, length, layout.stringsLeft, layout.stringsRight)) {
    right = std::min(right, elision->left - 6);
  }
  return right - left;
}

struct Section {
  double bottom;
  std::string description;
};

// The calculation's circuit from `y` on.
Section CalculationSection(std::vector<Shape>& shapes, const Layout& layout, double y,
                           const DesignerAnswer& answer) {
  const double kSupplyX = layout.supplyX;
  const double kStringsLeft = layout.stringsLeft;
  const double kStringsRight = layout.stringsRight;
  const double kRightBusX = layout.rightBusX;
  const Recommendation& recommendation = answer.recommendation;
  const std::optional<CircuitValues>& values = answer.calculated;
  // A resistor of 0 ohms or less is no part to draw: the LEDs stay dark or
  // nothing limits their current, and the reason says which.
  if (!values || values->ParallelCount < 1 || values->SeriesCount < 1 ||
      !IsLess(kExtendedZero, LoadReal48(values->Resistance))) {
    const double below = Heading(shapes, layout, y, kCircuitCalculation);
    const std::string reason{recommendation.reason.value_or(std::string{kReasonNoCalculation})};
    return {Paragraph(shapes, layout, below + 16, reason),
            std::string{kCircuitCalculation} + ": " + reason};
  }
  const std::int32_t strings = values->ParallelCount;
  const std::int32_t perString = values->SeriesCount;
  const std::string heading = CircuitCalculationHeading(strings, perString);
  const std::string volts = VoltsText(LoadReal48(values->SupplyVoltage));
  const std::optional<StandardChoice>* above = nullptr;
  if (recommendation.standard) above = &recommendation.standard->above;
  const StandardChoice* standard = above && *above ? &**above : nullptr;
  // The current of the resistor drawn: the standard value's, as the report
  // gives it, when one is drawn; the calculation's exact one otherwise.
  std::string current = CurrentText(LoadReal48(values->TotalCurrent));
  if (standard) {
    current = recommendation.efficiency
                  ? recommendation.efficiency->supplyCurrent
                  : CurrentText(Multiply(standard->currentPerLed, FromInt32(strings)));
  }

  // The one resistor on the top rail, between the supply and the strings; its words keep left
  // of the left bus, where the strings below the first hang.
  const double leftBus = kStringsLeft - 10;
  const Point centre{kSupplyX + 16 + kResistorWidth / 2, 0};
  const double labelsLeft = centre.x - kResistorWidth / 2;
  // In the narrow form the value above the top rail begins right of the supply: nothing hangs
  // from the rail there.
  const double aboveLeft = layout.narrow ? kSupplyX + 4 : labelsLeft;
  const std::string exact = OhmsText(LoadReal48(values->Resistance));
  // Without a standard value there are no bands, and the series does not matter.
  const StandardSeries series = standard ? recommendation.standard->series : StandardSeries::E24;
  const std::vector<BandColour> bands = standard ? standard->bands : std::vector<BandColour>{};
  const std::int32_t drawn = strings <= kStringsDrawnInFull ? strings : 1;
  // Below the one string drawn the words may reach as far as the string.
  const double belowWidth = (drawn > 1 ? leftBus - 4 : kStringsRight) - labelsLeft -
                            (drawn < strings ? TimesWidth(layout, strings) : 0);
  const ResistorWords words =
      WordsOf(standard ? ValueText(standard->ohms, series) : WithUnit(exact, kOhmUnit), bands,
              standard ? std::optional{ExactValueWords(exact)} : std::nullopt,
              AboveWidth(layout, aboveLeft, perString), belowWidth, belowWidth);

  // Above the top rail the resistor's value and the count of LEDs left out, whichever is taller.
  const double elisionHeight = ElisionHeight(layout, perString);
  const double top = Heading(shapes, layout, y, heading) + kHeadingToRail +
                     std::max(kLine * static_cast<double>(words.above.size() - 1),
                              elisionHeight - kArrowsHeight - kElisionAbove);
  // Each string's words clear of the LEDs of the string above.
  const double pitch = std::max(50.0, elisionHeight + 20);
  std::vector<double> rows;
  for (std::int32_t i = 0; i < drawn; ++i) rows.push_back(top + i * pitch);
  // Room for the supply and the resistor's words below the top rail.
  const double voltsLine = layout.narrow ? kLine : 0;
  const double bottom =
      std::ceil(std::max({rows.back() + 36, top + 100, LastBelow(words, top) + 12 + voltsLine}));
  const double end = Supply(shapes, layout, top, bottom, volts, current);

  Wire(shapes, {kSupplyX, top}, {centre.x - kResistorWidth / 2, top});
  Wire(shapes, {centre.x + kResistorWidth / 2, top}, {leftBus, top});
  Group resistor = Resistor(kIdPrefix + "calc-resistor", {centre.x, top}, bands, series);
  ResistorLabels(resistor.shapes, labelsLeft, top, words, aboveLeft);
  Add(shapes, std::move(resistor));

  Rails(shapes, layout, rows, leftBus, bottom);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string id = "calc-string-" + std::to_string(i + 1);
    Wire(shapes, {leftBus, rows[i]}, {kStringsLeft, rows[i]});
    Wire(shapes, {kStringsRight, rows[i]}, {kRightBusX, rows[i]});
    Add(shapes, LedString(layout, id, kStringsLeft, kStringsRight, rows[i], perString));
    if (drawn < strings) Add(shapes, Times(layout, id, rows[i], strings));
  }

  std::string description = heading + "; " + std::string{kCircuitSupply} + ' ' +
                            WithUnit(volts, kVoltUnit) + ", " + SupplyCurrentWords(current) + "; " +
                            std::string{kCircuitResistor} + ' ' + ExactValueWords(exact);
  if (standard) {
    description += ", " + std::string{kAboveCaption} + ' ' + ValueText(standard->ohms, series);
    if (!bands.empty()) description += ' ' + ColourBandsText(bands);
  }
  description += '.';
  double next = end + 8;
  if (strings > 1) {
    const std::string why =
        std::string{kPlanResistorsCaption} + ": " + std::string{kPlanOwnResistors} + '.';
    next = Paragraph(shapes, layout, next, why);
    description += ' ' + why;
  }
  if (recommendation.reason) {
    next = Paragraph(shapes, layout, next, *recommendation.reason);
    description += ' ' + *recommendation.reason + '.';
  }
  return {next, description};
}

// The planner's recommended arrangement from `y` on.
Section PlanSection(std::vector<Shape>& shapes, const Layout& layout, double y,
                    const DesignerAnswer& answer, const ArrangementPlan& plan) {
  const double kSupplyX = layout.supplyX;
  const double kStringsLeft = layout.stringsLeft;
  const double kStringsRight = layout.stringsRight;
  const double kRightBusX = layout.rightBusX;
  if (!plan.recommended || *plan.recommended >= plan.arrangements.size()) {
    const double below = Heading(shapes, layout, y, kCircuitPlan);
    const std::string reason = plan.reason.value_or(std::string{kNothingText});
    return {Paragraph(shapes, layout, below + 16, reason),
            std::string{kCircuitPlan} + ": " + reason + '.'};
  }
  const Arrangement& arrangement = plan.arrangements[*plan.recommended];
  const std::string heading = CircuitPlanHeading(arrangement.strings);
  const double leftBus = kSupplyX + 16;
  const Point centre{leftBus + 10 + kResistorWidth / 2, 0};
  const double labelsLeft = centre.x - kResistorWidth / 2;
  struct Row {
    const PlannedGroup* group;
    bool folded;
    ResistorWords words;
    std::string current;  // the string's, empty without a standard value
    double y = 0;
  };
  std::vector<Row> rows;
  for (const PlannedGroup& group : arrangement.groups) {
    const std::int32_t count = group.strings.count;
    const std::int32_t drawn = count <= kStringsDrawnInFull ? count : 1;
    const StandardChoice* standard = group.resistor ? &*group.resistor : nullptr;
    const std::vector<BandColour> bands = standard ? standard->bands : std::vector<BandColour>{};
    const std::string current = standard ? PerStringWords(standard->current) : std::string{};
    // The exact value keeps clear of the string's current, written on its line at the row's
    // right end.
    const double exactRight =
        current.empty() ? kStringsRight : kStringsRight - TextWidth(current, kLabelSize) - 10;
    // A folded row's "× k parallel" in the narrow form takes the first line's right end.
    const double times = drawn < count ? TimesWidth(layout, count) : 0;
    const ResistorWords words = WordsOf(
        standard ? ValueText(standard->ohms, plan.series) : WithUnit(group.exact, kOhmUnit), bands,
        standard ? std::optional{ExactValueWords(group.exact)} : std::nullopt,
        AboveWidth(layout, labelsLeft, group.strings.length), kStringsRight - labelsLeft - times,
        exactRight - labelsLeft - (bands.empty() ? times : 0));
    for (std::int32_t i = 0; i < drawn; ++i)
      rows.push_back({&group, drawn < count, words, current});
  }
  if (rows.empty()) return {y, heading + '.'};
  // Each row below the last one's words, with the next one's above its wire.
  double rowY = Heading(shapes, layout, y, heading) + kHeadingToRail +
                std::max(kLine * static_cast<double>(rows.front().words.above.size() - 1),
                         ElisionHeight(layout, rows.front().group->strings.length) - kArrowsHeight -
                             kElisionAbove);
  const double top = rowY;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].y = rowY;
    if (i + 1 < rows.size()) {
      // Above the next wire: its resistor's value, and the count of left-out LEDs higher still.
      const double nextAbove =
          std::max(kAboveWire + kLine * static_cast<double>(rows[i + 1].words.above.size() - 1),
                   ElisionHeight(layout, rows[i + 1].group->strings.length)) +
          kLabelSize * kAscent;
      rowY = std::max(rowY + 64, std::ceil(LastBelow(rows[i].words, rowY) + kLabelSize * kDescent +
                                           6 + nextAbove));
    }
  }
  std::vector<double> rowYs;
  for (const Row& row : rows) rowYs.push_back(row.y);
  const double voltsLine = layout.narrow ? kLine : 0;
  const double bottom = std::ceil(std::max(
      {rowYs.back() + 44, top + 100, LastBelow(rows.back().words, rowYs.back()) + 12 + voltsLine}));

  std::optional<std::string> volts;
  if (answer.calculated) volts = VoltsText(LoadReal48(answer.calculated->SupplyVoltage));
  std::optional<std::string> current;
  if (arrangement.balance) current = arrangement.balance->supplyCurrent;
  const double end = Supply(shapes, layout, top, bottom, volts, current);
  Wire(shapes, {kSupplyX, top}, {leftBus, top});
  Rails(shapes, layout, rowYs, leftBus, bottom);

  std::string description = heading + ':';
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PlannedGroup& group = *rows[i].group;
    const double rowY = rows[i].y;
    const std::string index = std::to_string(i + 1);
    const StandardChoice* standard = group.resistor ? &*group.resistor : nullptr;
    const std::vector<BandColour> bands = standard ? standard->bands : std::vector<BandColour>{};
    Wire(shapes, {leftBus, rowY}, {centre.x - kResistorWidth / 2, rowY});
    Wire(shapes, {centre.x + kResistorWidth / 2, rowY}, {kStringsLeft, rowY});
    Group resistor =
        Resistor(kIdPrefix + "plan-resistor-" + index, {centre.x, rowY}, bands, plan.series);
    ResistorLabels(resistor.shapes, labelsLeft, rowY, rows[i].words, labelsLeft);
    Add(shapes, std::move(resistor));
    const std::string id = "plan-string-" + index;
    Add(shapes, LedString(layout, id, kStringsLeft, kStringsRight, rowY, group.strings.length));
    Wire(shapes, {kStringsRight, rowY}, {kRightBusX, rowY});
    if (!rows[i].current.empty()) {
      const double line = kBelowWire + kLine * static_cast<double>(rows[i].words.exactAt);
      Add(shapes, Label({kStringsRight, rowY + line}, rows[i].current, kLabelSize, Anchor::End));
    }
    if (rows[i].folded) Add(shapes, Times(layout, id, rowY, group.strings.count));
    // Each group once in the description, however many rows it took.
    if (i == 0 || rows[i - 1].group != rows[i].group) {
      std::string resistorWords =
          standard ? ValueText(standard->ohms, plan.series) : ExactValueWords(group.exact);
      if (!bands.empty()) resistorWords += ' ' + ColourBandsText(bands);
      description += ' ' + GroupWords(group.strings, resistorWords);
      description += i + 1 < rows.size() ? "," : "";
    }
  }
  if (description.back() == ',') description.pop_back();
  if (current) {
    description += "; ";
    description += SupplyCurrentWords(*current);
  }
  description += '.';
  return {end, description};
}

}  // namespace

Drawing CircuitDrawing(const DesignerAnswer& answer, double width) {
  const Layout layout = LayoutFor(width);
  Drawing drawing{layout.width, 0, std::string{kCircuitTitle}, {}, {}};
  Section calculation = CalculationSection(drawing.shapes, layout, 0, answer);
  drawing.description = std::move(calculation.description);
  double bottom = calculation.bottom;
  if (answer.plan) {
    // A rule between the two parts.
    Add(drawing.shapes, Polyline{{{kMargin, bottom + 4}, {layout.width - kMargin, bottom + 4}},
                                 Stroke{"#888", 1, Dash::Dashed}});
    Section plan = PlanSection(drawing.shapes, layout, bottom + 12, answer, *answer.plan);
    drawing.description += ' ' + plan.description;
    bottom = plan.bottom;
  }
  drawing.height = std::ceil(bottom + kMargin);
  return drawing;
}

}  // namespace vorwiderstand::form
