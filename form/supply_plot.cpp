#include "form/supply_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/circuit/figure_texts.h"
#include "core/circuit/german_texts.h"
#include "core/circuit/range_words.h"
#include "core/circuit/units.h"
#include "core/number/format_fixed.h"
#include "core/number/scale_by_power_of_ten.h"
#include "form/drawing_text.h"

namespace vorwiderstand::form {

namespace {

// The layout, in user units: a little narrower than a phone shows the plot (the card is 328
// CSS pixels wide on a screen of 360), so that there a unit is at least a CSS pixel and no label
// below kLabelSize pixels; wider screens show it larger.
constexpr double kMargin = 6;
constexpr double kLeft = 40;   // room for the value axes' figures
constexpr double kRight = 16;  // room for half the last figure of the supply axis
constexpr double kCurrentHeight = 180;
constexpr double kPowerHeight = 110;
// From a panel's top to its axis title's baseline above it, and from its bottom to the
// baseline of the supply axis' figures below it.
constexpr double kTitleAbove = 8;
constexpr double kFiguresBelow = 18;
// The legend: a sample of each line, then its words.
constexpr double kSampleWidth = 30;
constexpr double kLegendText = kMargin + kSampleWidth + 8;
constexpr double kLine = kLabelSize * kLineSpacing;

constexpr std::string_view kInk = "#000";
constexpr std::string_view kGrid = "#d0d0d0";
constexpr std::string_view kBand = "#d8d8d8";
constexpr std::string_view kRange = "#f0f0f0";
constexpr std::string_view kMuted = "#555";

// Layout only: the figures a person reads are texts from the core.
double ToDouble(Extended80 x) {
  if (x.IsZero() || !x.IsFinite()) return 0.0;
  const double magnitude = std::ldexp(static_cast<double>(x.significand),
                                      x.BiasedExponent() - Extended80::kExponentBias - 63);
  return x.Sign() ? -magnitude : magnitude;
}

// `pattern` with each "{}" replaced by the next of `figures`.
std::string Filled(std::string_view pattern, std::initializer_list<std::string> figures) {
  std::string text;
  auto next = figures.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern.compare(i, 2, "{}") == 0 && next != figures.end()) {
      text += *next++;
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

// An axis from 0 or `min` to `max` in whole steps of m * 10^k.
struct Axis {
  double min = 0;
  double max = 1;
  std::int32_t mantissa = 1;
  std::int32_t exponent = 0;
  std::int32_t first = 0;  // in steps
  std::int32_t last = 1;
};

// The value axis of a panel: from 0 to the next whole step above `highest`,
// the step the smallest m * 10^k giving at most `steps` of them.
Axis ValueAxis(double highest, int steps) {
  if (!(highest > 0)) highest = 1;
  // Room above the highest figure, so no curve or rating runs along the frame.
  highest *= 1.08;
  Axis axis;
  for (std::int32_t k = -12; k <= 40; ++k) {
    for (const std::int32_t m : {1, 2, 5}) {
      const double step = m * PowerOfTen(k);
      if (step * steps >= highest) {
        axis.mantissa = m;
        axis.exponent = k;
        axis.last = static_cast<std::int32_t>(std::ceil(highest / step - 1e-9));
        if (axis.last < 1) axis.last = 1;
        axis.max = axis.last * step;
        return axis;
      }
    }
  }
  return axis;
}

// The text of a tick n * m * 10^k: as many decimals as the step has.
std::string TickText(std::int32_t steps, const Axis& axis) {
  const Extended80 value = ScaleByPowerOfTen(FromInt32(steps * axis.mantissa), axis.exponent);
  return FormatFixed(value, 1, std::max(0, -axis.exponent));
}

struct Panel {
  double top;
  double height;
  Axis x;
  Axis y;
  double width;  // of the frame, kLeft from the picture's left edge

  Point At(double u, double v) const {
    return Point{kLeft + (u - x.min) / (x.max - x.min) * width,
                 top + height - (v - y.min) / (y.max - y.min) * height};
  }
  double Bottom() const { return top + height; }
};

Stroke Line(double width, Dash dash, std::string_view colour = kInk) {
  return Stroke{std::string{colour}, width, dash};
}

// Grid, ticks and tick labels of a panel, and its axis title above it. Where the supply axis'
// figures would crowd, every second (or fifth, ...) is written; the grid keeps every step.
void DrawFrame(Group& group, const Panel& panel, std::string_view yTitle) {
  double widest = 0;
  for (std::int32_t i = panel.x.first; i <= panel.x.last; ++i) {
    widest = std::max(widest, TextWidth(TickText(i, panel.x), kLabelSize));
  }
  const double spacing = panel.width / std::max(1, panel.x.last - panel.x.first);
  std::int32_t every = 1;
  for (const std::int32_t n : {1, 2, 5, 10, 20, 50}) {
    every = n;
    if (spacing * n >= widest + 8) break;
  }
  for (std::int32_t i = panel.x.first; i <= panel.x.last; ++i) {
    const double u = i * panel.x.mantissa * PowerOfTen(panel.x.exponent);
    const Point bottom = panel.At(u, panel.y.min);
    group.shapes.push_back(
        Polyline{{Point{bottom.x, panel.top}, bottom}, Line(1, Dash::Solid, kGrid)});
    if ((i - panel.x.first) % every != 0) continue;
    group.shapes.push_back(Label(Point{bottom.x, panel.Bottom() + kFiguresBelow},
                                 TickText(i, panel.x), kLabelSize, Anchor::Middle));
  }
  for (std::int32_t j = panel.y.first; j <= panel.y.last; ++j) {
    const double v = j * panel.y.mantissa * PowerOfTen(panel.y.exponent);
    const Point left = panel.At(panel.x.min, v);
    group.shapes.push_back(
        Polyline{{left, Point{kLeft + panel.width, left.y}}, Line(1, Dash::Solid, kGrid)});
    group.shapes.push_back(Label(Point{kLeft - 5, left.y + kLabelSize * 0.35}, TickText(j, panel.y),
                                 kLabelSize, Anchor::End));
  }
  Rectangle frame;
  frame.corner = Point{kLeft, panel.top};
  frame.width = panel.width;
  frame.height = panel.height;
  frame.stroke = Line(1, Dash::Solid);
  group.shapes.push_back(frame);
  group.shapes.push_back(Label(Point{kMargin, panel.top - kTitleAbove}, std::string{yTitle}));
}

// The given supply range, shaded behind the curves, and the nominal supply.
void DrawSupplyMarks(Group& group, const Panel& panel, const SupplySweep& sweep) {
  if (sweep.givenSupply) {
    const Point low = panel.At(ToDouble(sweep.givenSupply->min), panel.y.max);
    const Point high = panel.At(ToDouble(sweep.givenSupply->max), panel.y.min);
    Rectangle range;
    range.corner = low;
    range.width = high.x - low.x;
    range.height = panel.height;
    range.stroke = Line(0, Dash::Solid, kRange);
    range.fill = std::string{kRange};
    group.shapes.push_back(range);
  }
  const Point top = panel.At(ToDouble(sweep.nominalSupply), panel.y.max);
  group.shapes.push_back(
      Polyline{{top, Point{top.x, panel.Bottom()}}, Line(1.2, Dash::Solid, kMuted)});
}

std::vector<Point> Curve(const Panel& panel, const SupplySweep& sweep,
                         Extended80 (*figure)(const SweepPoint&)) {
  std::vector<Point> points;
  for (const SweepPoint& p : sweep.points) {
    points.push_back(panel.At(ToDouble(p.supply), ToDouble(figure(p))));
  }
  return points;
}

Extended80 NominalCurrent(const SweepPoint& p) {
  return p.nominal.current;
}
Extended80 LowestCurrent(const SweepPoint& p) {
  return p.lowest.current;
}
Extended80 HighestCurrent(const SweepPoint& p) {
  return p.highest.current;
}
Extended80 NominalPower(const SweepPoint& p) {
  return p.nominal.power;
}
Extended80 HighestPower(const SweepPoint& p) {
  return p.highest.power;
}

double Highest(const SupplySweep& sweep, Extended80 (*figure)(const SweepPoint&)) {
  double highest = 0;
  for (const SweepPoint& p : sweep.points) highest = std::max(highest, ToDouble(figure(p)));
  return highest;
}

// A marked figure: a dot on the curve and its text beside it.
void Mark(Group& group, const Panel& panel, Point at, std::string text, bool above) {
  Circle dot;
  dot.centre = at;
  dot.radius = 3.5;
  dot.stroke = Line(1, Dash::Solid);
  dot.fill = std::string{kInk};
  group.shapes.push_back(dot);
  const bool leftOfMiddle = at.x < kLeft + panel.width / 2;
  Text label =
      Label(Point{at.x + (leftOfMiddle ? 7 : -7), at.y + (above ? -8 : 16)}, std::move(text),
            kLabelSize, leftOfMiddle ? Anchor::Start : Anchor::End, Weight::Bold);
  // A white ground under the text keeps it legible where it crosses a line.
  const double width = TextWidth(label.text, kLabelSize, Weight::Bold) + 6;
  Rectangle ground;
  ground.corner = Point{leftOfMiddle ? label.at.x - 3 : label.at.x - width + 3,
                        label.at.y - kLabelSize * kAscent - 2};
  ground.width = width;
  ground.height = kLabelSize + 3;
  ground.stroke = Line(0, Dash::Solid, "#fff");
  ground.fill = "#fff";
  group.shapes.push_back(ground);
  group.shapes.push_back(label);
}

Group CurrentPanel(const SupplySweep& sweep, const Axis& x, double top, double width) {
  const double target = ToDouble(sweep.targetCurrent);
  Panel panel{
      top, kCurrentHeight, x,
      ValueAxis(std::max({Highest(sweep, HighestCurrent), Highest(sweep, NominalCurrent), target}),
                6),
      width};
  Group group{"plot-current", {}};
  DrawSupplyMarks(group, panel, sweep);
  DrawFrame(group, panel, kPlotCurrentAxis);
  if (sweep.worstCaseAsked) {
    std::vector<Point> band = Curve(panel, sweep, HighestCurrent);
    std::vector<Point> lowest = Curve(panel, sweep, LowestCurrent);
    band.insert(band.end(), lowest.rbegin(), lowest.rend());
    group.shapes.push_back(Polygon{band, Line(0, Dash::Solid, kBand), std::string{kBand}});
    group.shapes.push_back(Polyline{Curve(panel, sweep, HighestCurrent), Line(1.5, Dash::Dashed)});
    group.shapes.push_back(Polyline{std::move(lowest), Line(1.5, Dash::Dashed)});
  }
  if (target >= panel.y.min && target <= panel.y.max) {
    const Point left = panel.At(x.min, target);
    group.shapes.push_back(
        Polyline{{left, Point{kLeft + panel.width, left.y}}, Line(1.5, Dash::Dotted)});
  }
  group.shapes.push_back(Polyline{Curve(panel, sweep, NominalCurrent), Line(2.5, Dash::Solid)});
  if (sweep.worstCaseAsked) {
    const WorstCaseCircuit& c = sweep.circuit;
    const Extended80 low = sweep.worstCase.currentMin;
    const Extended80 high = sweep.worstCase.currentMax;
    Mark(group, panel, panel.At(ToDouble(c.supply.min), ToDouble(low)),
         WithUnit(CurrentText(low), kMilliampereUnit), false);
    Mark(group, panel, panel.At(ToDouble(c.supply.max), ToDouble(high)),
         WithUnit(CurrentText(high), kMilliampereUnit), true);
  }
  return group;
}

Group PowerPanel(const SupplySweep& sweep, const Axis& x, double top, double width) {
  const double rating = sweep.rating ? ToDouble(*sweep.rating) : 0;
  Panel panel{
      top, kPowerHeight, x,
      ValueAxis(std::max({Highest(sweep, HighestPower), Highest(sweep, NominalPower), rating}), 4),
      width};
  Group group{"plot-power", {}};
  DrawSupplyMarks(group, panel, sweep);
  DrawFrame(group, panel, kPlotPowerAxis);
  if (sweep.rating) {
    const Point left = panel.At(x.min, rating);
    group.shapes.push_back(
        Polyline{{left, Point{kLeft + panel.width, left.y}}, Line(2, Dash::Dotted)});
  }
  if (sweep.worstCaseAsked) {
    group.shapes.push_back(Polyline{Curve(panel, sweep, HighestPower), Line(1.5, Dash::Dashed)});
  }
  group.shapes.push_back(Polyline{Curve(panel, sweep, NominalPower), Line(2.5, Dash::Solid)});
  if (sweep.worstCaseAsked) {
    const Extended80 highest = sweep.worstCase.powerMax;
    Mark(group, panel, panel.At(ToDouble(sweep.circuit.supply.max), ToDouble(highest)),
         WithUnit(PowerText(highest), kWattUnit), true);
  }
  group.shapes.push_back(
      Label(Point{kLeft + panel.width / 2, panel.Bottom() + kFiguresBelow + kLine},
            std::string{kPlotSupplyAxis}, kLabelSize, Anchor::Middle));
  return group;
}

// Words of the legend from the baseline `y` on, wrapped to the picture; returns the baseline
// of the next entry.
double LegendWords(Group& group, double width, double y, std::string_view text) {
  for (std::string& line : Wrapped(text, width - kMargin - kLegendText, kLabelSize)) {
    group.shapes.push_back(Label(Point{kLegendText, y}, std::move(line)));
    y += kLine;
  }
  return y + 3;
}

// One legend entry from the baseline `y` on: a sample of the stroke (or a swatch of the fill),
// then the words, wrapped beside it; returns the baseline of the next entry.
double LegendLine(Group& group, double width, double y, const Stroke& stroke, std::string_view fill,
                  std::string_view text) {
  const double x = kMargin;
  if (fill.empty()) {
    group.shapes.push_back(Polyline{{Point{x, y - 4}, Point{x + kSampleWidth, y - 4}}, stroke});
  } else {
    Rectangle swatch;
    swatch.corner = Point{x, y - 10};
    swatch.width = kSampleWidth;
    swatch.height = 12;
    swatch.stroke = stroke;
    swatch.fill = std::string{fill};
    group.shapes.push_back(swatch);
  }
  return LegendWords(group, width, y, text);
}

// "2.9 bis 3.3 V", or "3.1 V" when both ends read the same.
std::string Spread(const std::string& low, const std::string& high, std::string_view unit) {
  return low == high ? WithUnit(low, unit) : RangeWords(low, high, unit);
}

std::string VoltsFigure(Extended80 volts) {
  return WithUnit(PlainText(volts), kVoltUnit);
}

Group Legend(const SupplySweep& sweep, double width, double& y) {
  Group group{"plot-legend", {}};
  const WorstCaseCircuit& c = sweep.circuit;
  y = LegendLine(group, width, y, Line(2.5, Dash::Solid), "",
                 Filled(kPlotNominal, {VoltsFigure(sweep.nominalForward)}));
  if (sweep.worstCaseAsked) {
    y = LegendLine(group, width, y, Line(1.5, Dash::Dashed), kBand, kPlotWorstCase) - 3;
    y = LegendWords(
        group, width, y,
        Filled(kPlotWorstCaseRanges,
               {Spread(PlainText(c.forwardVoltage.min), PlainText(c.forwardVoltage.max), kVoltUnit),
                Spread(OhmsText(sweep.worstCase.resistanceMin),
                       OhmsText(sweep.worstCase.resistanceMax), kOhmUnit)}));
  }
  y = LegendLine(group, width, y, Line(1.5, Dash::Dotted), "",
                 Filled(kPlotTarget, {WithUnit(PlainText(sweep.targetCurrent), kMilliampereUnit)}));
  y = LegendLine(group, width, y, Line(1.2, Dash::Solid, kMuted), "",
                 Filled(kPlotNominalSupply, {VoltsFigure(sweep.nominalSupply)}));
  if (sweep.givenSupply) {
    y = LegendLine(
        group, width, y, Line(0, Dash::Solid, kRange), kRange,
        Filled(kPlotSupplyRange, {RangeWords(PlainText(sweep.givenSupply->min),
                                             PlainText(sweep.givenSupply->max), kVoltUnit)}));
  }
  y = LegendLine(group, width, y, Line(2.5, Dash::Solid), "", kPlotPowerNominal);
  if (sweep.worstCaseAsked) {
    y = LegendLine(group, width, y, Line(1.5, Dash::Dashed), "", kPlotPowerHighest);
  }
  if (sweep.rating) {
    y = LegendLine(group, width, y, Line(2, Dash::Dotted), "",
                   Filled(kPlotRating, {WithUnit(PlainText(*sweep.rating), kWattUnit)}));
  }
  return group;
}

std::string Description(const SupplySweep& sweep) {
  const SweepPoint* nominal = nullptr;
  for (const SweepPoint& p : sweep.points) {
    if (p.supply == sweep.nominalSupply) nominal = &p;
  }
  std::string text =
      Filled(kPlotResistorHeading, {WithUnit(PlainText(sweep.ohms), kOhmUnit)}) + ". ";
  if (nominal) {
    text +=
        Filled(kPlotSaysNominal, {VoltsFigure(sweep.nominalSupply),
                                  WithUnit(CurrentText(nominal->nominal.current), kMilliampereUnit),
                                  WithUnit(PowerText(nominal->nominal.power), kWattUnit)});
  }
  if (sweep.worstCaseAsked) {
    text += ' ';
    const std::string low = VoltsFigure(sweep.circuit.supply.min);
    const std::string high = VoltsFigure(sweep.circuit.supply.max);
    const std::string currentMin =
        WithUnit(CurrentText(sweep.worstCase.currentMin), kMilliampereUnit);
    const std::string currentMax =
        WithUnit(CurrentText(sweep.worstCase.currentMax), kMilliampereUnit);
    const std::string powerMax = WithUnit(PowerText(sweep.worstCase.powerMax), kWattUnit);
    // Without a supply range the worst case is at the one supply.
    text += low == high ? Filled(kPlotSaysWorstCaseAt, {low, currentMin, currentMax, powerMax})
                        : Filled(kPlotSaysWorstCase, {low, high, currentMin, currentMax, powerMax});
  }
  if (sweep.rating) {
    text += ' ';
    text += Filled(kPlotSaysRating, {WithUnit(PlainText(*sweep.rating), kWattUnit)});
  }
  return text;
}

}  // namespace

double PowerOfTen(std::int32_t k) {
  // The decimal literals are read to the nearest double, and pow's result is that too but at
  // 10^23, where it lies one unit in the last place above.
  if (k == 23) return 0x1.52d02c7e14af7p+76;
  static constexpr double kPowers[] = {
      1e-45, 1e-44, 1e-43, 1e-42, 1e-41, 1e-40, 1e-39, 1e-38, 1e-37, 1e-36, 1e-35, 1e-34, 1e-33,
      1e-32, 1e-31, 1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20,
      1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,
      1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,
      1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,
      1e20,  1e21,  1e22,  1e23,  1e24,  1e25,  1e26,  1e27,  1e28,  1e29,  1e30,  1e31,  1e32,
      1e33,  1e34,  1e35,  1e36,  1e37,  1e38,  1e39,  1e40,  1e41,  1e42,  1e43,  1e44,  1e45};
  return kPowers[k + 45];
}

Drawing SupplyPlot(const SupplySweep& sweep, double width) {
  width = std::clamp(width, kNarrowestSupplyPlotWidth, kSupplyPlotWidth);
  const double plotWidth = width - kLeft - kRight;
  Axis x;
  x.mantissa = sweep.stepMantissa;
  x.exponent = sweep.stepExponent;
  x.min = ToDouble(sweep.plotted.min);
  x.max = ToDouble(sweep.plotted.max);
  const double step = x.mantissa * PowerOfTen(x.exponent);
  x.first = static_cast<std::int32_t>(std::lround(x.min / step));
  x.last = static_cast<std::int32_t>(std::lround(x.max / step));

  Drawing drawing;
  drawing.width = width;
  drawing.title = std::string{kPlotTitle};
  drawing.description = Description(sweep);
  double y = kMargin + kHeadingSize;
  for (std::string& line : Wrapped(kPlotHeading, width - 2 * kMargin, kHeadingSize, Weight::Bold)) {
    drawing.shapes.push_back(
        Label(Point{kMargin, y}, std::move(line), kHeadingSize, Anchor::Start, Weight::Bold));
    y += kHeadingSize * kLineSpacing;
  }
  const std::string subheading =
      Filled(kPlotSubheading, {WithUnit(PlainText(sweep.ohms), kOhmUnit)});
  for (std::string& line : Wrapped(subheading, width - 2 * kMargin, kLabelSize)) {
    drawing.shapes.push_back(Label(Point{kMargin, y}, std::move(line)));
    y += kLine;
  }
  // Each panel below the words above it, its axis title in between.
  const double currentTop = y + kLine + kTitleAbove;
  drawing.shapes.push_back(CurrentPanel(sweep, x, currentTop, plotWidth));
  const double powerTop = currentTop + kCurrentHeight + kFiguresBelow + 2 * kLine + kTitleAbove;
  drawing.shapes.push_back(PowerPanel(sweep, x, powerTop, plotWidth));
  double legend = powerTop + kPowerHeight + kFiguresBelow + 2 * kLine + kLine;
  drawing.shapes.push_back(Legend(sweep, width, legend));
  drawing.height = std::ceil(legend - kLine + kMargin);
  return drawing;
}

PlotTable PlotTableOf(const SupplySweep& sweep) {
  PlotTable table;
  for (const SweepPoint& p : sweep.points) {
    if (!p.named) continue;
    table.rows.push_back({PlainText(p.supply), CurrentText(p.nominal.current),
                          CurrentText(p.lowest.current), CurrentText(p.highest.current),
                          PowerText(p.nominal.power), PowerText(p.highest.power)});
  }
  return table;
}

}  // namespace vorwiderstand::form
