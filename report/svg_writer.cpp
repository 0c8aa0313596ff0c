/*
 * Writes a drawing as a standalone SVG document. SvgDocument puts out the header, title and
 * description, then sends each shape through AppendShape, which picks the matching ShapeWriter
 * overload; a group calls AppendShape again for its contents, one level deeper. The output grows
 * in a single string passed by reference, so the shapes appear in drawing order and later ones
 * cover earlier ones. Numbers go through SvgNumber and texts through XmlEscaped, which keeps the
 * markup well formed and independent of the locale.
 */
#include "report/svg_writer.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <variant>

#include "report/utf8_text.h"

namespace vorwiderstand::report {
namespace {

using form::Anchor;
using form::Dash;
using form::Point;
using form::Shape;
using form::Stroke;

// Supplies the leading blank and the escaping itself, so callers join attributes directly and pass
// raw values; a value escaped beforehand would be escaped twice.
std::string Attribute(std::string_view name, std::string_view value) {
  // Piece by piece: GCC 12 takes " " + a temporary string for overlapping copies (its bug
  // 105651) and warns in Release.
  std::string attribute{" "};
  attribute += name;
  attribute += "=\"";
  attribute += XmlEscaped(value);
  attribute += '"';
  return attribute;
}

std::string NumberAttribute(std::string_view name, double value) {
  return Attribute(name, SvgNumber(value));
}

// Dashes scale with the line, so a thick dashed line still reads as dashed.
std::string DashArray(const Stroke& stroke) {
  // At width 2 a dashed line gets "12 8" and a dotted one "3 6". A solid line falls through to the
  // empty text, which makes StrokeAttributes leave the attribute out.
  switch (stroke.dash) {
    case Dash::Dashed:
      return SvgNumber(6 * stroke.width) + ' ' + SvgNumber(4 * stroke.width);
    case Dash::Dotted:
      return SvgNumber(1.5 * stroke.width) + ' ' + SvgNumber(3 * stroke.width);
    case Dash::Solid:
      break;
  }
  return {};
}

std::string StrokeAttributes(const Stroke& stroke) {
  std::string out =
      Attribute("stroke", stroke.colour) + NumberAttribute("stroke-width", stroke.width);
  if (const std::string dashes = DashArray(stroke); !dashes.empty()) {
    out += Attribute("stroke-dasharray", dashes);
  }
  return out;
}

std::string FillAttribute(const std::string& fill) {
  // SVG fills a shape black when no fill is given, so an empty colour has to be written as "none".
  return Attribute("fill", fill.empty() ? "none" : fill);
}

// Gives "x,y" pairs parted by blanks, such as "0,0 10,2.5"; no points give an empty list.
std::string PointList(const std::vector<Point>& points) {
  std::string out;
  for (const Point& point : points) {
    if (!out.empty()) out += ' ';
    out += SvgNumber(point.x) + ',' + SvgNumber(point.y);
  }
  return out;
}

std::string_view AnchorName(Anchor anchor) {
  switch (anchor) {
    case Anchor::Middle:
      return "middle";
    case Anchor::End:
      return "end";
    case Anchor::Start:
      break;
  }
  return "start";
}

// Declared ahead because the two call each other: ShapeWriter needs it for the contents of a
// group, and its body needs ShapeWriter complete.
void AppendShape(std::string& out, const Shape& shape, int depth);

void AppendElement(std::string& out, int depth, const std::string& element) {
  // Two blanks for each level. The depth must not be negative, as the cast would turn it into a
  // huge count.
  out.append(static_cast<std::size_t>(2 * depth), ' ');
  out += element;
  out += '\n';
}

// The visitor for the shape variant, with one overload for each kind of shape. A kind added to the
// variant without an overload here does not compile. It holds a reference to the output, so it
// must not outlive the call that made it.
struct ShapeWriter {
  std::string& out;
  int depth;

  void operator()(const form::Polyline& line) const {
    AppendElement(out, depth,
                  "<polyline" + Attribute("points", PointList(line.points)) + " fill=\"none\"" +
                      StrokeAttributes(line.stroke) + "/>");
  }
  void operator()(const form::Rectangle& box) const {
    AppendElement(out, depth,
                  "<rect" + NumberAttribute("x", box.corner.x) +
                      NumberAttribute("y", box.corner.y) + NumberAttribute("width", box.width) +
                      NumberAttribute("height", box.height) + FillAttribute(box.fill) +
                      StrokeAttributes(box.stroke) + "/>");
  }
  void operator()(const form::Polygon& polygon) const {
    AppendElement(out, depth,
                  "<polygon" + Attribute("points", PointList(polygon.points)) +
                      FillAttribute(polygon.fill) + StrokeAttributes(polygon.stroke) + "/>");
  }
  void operator()(const form::Circle& circle) const {
    AppendElement(out, depth,
                  "<circle" + NumberAttribute("cx", circle.centre.x) +
                      NumberAttribute("cy", circle.centre.y) + NumberAttribute("r", circle.radius) +
                      FillAttribute(circle.fill) + StrokeAttributes(circle.stroke) + "/>");
  }
  void operator()(const form::Text& text) const {
    std::string element = "<text" + NumberAttribute("x", text.at.x) +
                          NumberAttribute("y", text.at.y) + NumberAttribute("font-size", text.size);
    // Start and normal weight are what SVG assumes anyway, so only departures from them are
    // written.
    if (text.anchor != Anchor::Start) element += Attribute("text-anchor", AnchorName(text.anchor));
    if (text.weight == form::Weight::Bold) element += Attribute("font-weight", "bold");
    element += Attribute("fill", text.colour) + '>' + XmlEscaped(text.text) + "</text>";
    AppendElement(out, depth, element);
  }
  void operator()(const form::Group& group) const {
    // An empty group leaves no trace, not even its id.
    if (group.shapes.empty()) return;
    AppendElement(out, depth,
                  "<g" + (group.id.empty() ? std::string{} : Attribute("id", group.id)) + '>');
    // The contents are written between the opening and closing tags, so nested groups close in the
    // right order.
    for (const Shape& inner : group.shapes) AppendShape(out, inner, depth + 1);
    AppendElement(out, depth, "</g>");
  }
};

void AppendShape(std::string& out, const Shape& shape, int depth) {
  std::visit(ShapeWriter{out, depth}, shape);
}

}  // namespace

// Formats with at most two decimals and no trailing zeros: 2.5 becomes 250 hundredths and "2.5",
// 0.05 becomes 5 and "0.05", and 3 stays "3". Values that are not finite, or beyond 1e15 in size,
// give "0".
std::string SvgNumber(double x) {
  // Hundredths as an integer: no locale, no exponent, the same digits on every platform.
  if (!std::isfinite(x) || std::fabs(x) > 1e15) return "0";
  // The bound above keeps the product within 1e17, well inside 64 bits, so the rounding cannot
  // overflow.
  const std::int64_t hundredths = std::llround(x * 100);
  const std::uint64_t magnitude = static_cast<std::uint64_t>(std::llabs(hundredths));
  // The sign comes from the rounded figure, so -0.001 gives "0" and not "-0". It is written
  // separately because -0.75 has a whole part of 0, which carries no sign.
  std::string out = hundredths < 0 ? "-" : "";
  out += std::to_string(magnitude / 100);
  const std::uint64_t cents = magnitude % 100;
  if (cents != 0) {
    out += '.';
    // The tens digit is written even when it is 0, since 5 hundredths must read ".05"; the last
    // digit is dropped when it is 0.
    out += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) out += static_cast<char>('0' + cents % 10);
  }
  return out;
}

std::string SvgDocument(const form::Drawing& drawing) {
  const std::string width = SvgNumber(drawing.width);
  const std::string height = SvgNumber(drawing.height);
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // The view box repeats the width and height, so a drawing unit equals one SVG unit at the
  // natural size and the picture can still be scaled.
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"" + Attribute("width", width) +
         Attribute("height", height) + Attribute("viewBox", "0 0 " + width + ' ' + height) +
         " role=\"img\" font-family=\"DejaVu Sans, Arial, Helvetica, sans-serif\">\n";
  out += "<title>" + XmlEscaped(drawing.title) + "</title>\n";
  out += "<desc>" + XmlEscaped(drawing.description) + "</desc>\n";
  for (const Shape& shape : drawing.shapes) AppendShape(out, shape, 0);
  out += "</svg>\n";
  return out;
}

}  // namespace vorwiderstand::report
