#pragma once

#include <string>
#include <variant>
#include <vector>

// A picture as data: what to draw and where, with no platform and no file format. The pictures
// the designer answers with (the circuit, the plot) are built as a Drawing once, and one writer
// below the front ends turns it into the SVG every front end shows.
//
// Coordinates are SVG user units, x to the right and y downwards, with (0, 0) the top left
// corner. Doubles are enough here: this is layout, not the calculation; every figure a person
// reads is already a text when it reaches a Drawing.
namespace vorwiderstand::form {

struct Point {
  double x = 0;
  double y = 0;

  friend bool operator==(const Point&, const Point&) = default;
};

// How a stroke is drawn, so lines stay apart without colour.
enum class Dash { Solid, Dashed, Dotted };

// The stroke of a line or an outline; `width` in user units.
struct Stroke {
  std::string colour = "#000";
  double width = 1;
  Dash dash = Dash::Solid;

  friend bool operator==(const Stroke&, const Stroke&) = default;
};

// An open line through `points` (two points: a straight line).
struct Polyline {
  std::vector<Point> points;
  Stroke stroke;
};

// An axis-parallel rectangle; `fill` empty leaves the inside clear.
struct Rectangle {
  Point corner;  // top left
  double width = 0;
  double height = 0;
  Stroke stroke;
  std::string fill;
};

// A closed outline through `points`; `fill` empty leaves the inside clear.
struct Polygon {
  std::vector<Point> points;
  Stroke stroke;
  std::string fill;
};

struct Circle {
  Point centre;
  double radius = 0;
  Stroke stroke;
  std::string fill;
};

// Where `at` lies on the text: at its left end, its middle or its right end, on the baseline.
enum class Anchor { Start, Middle, End };
enum class Weight { Normal, Bold };

// One line of text, UTF-8. `size` is the font size in user units.
struct Text {
  Point at;
  std::string text;
  double size = 12;
  Anchor anchor = Anchor::Start;
  Weight weight = Weight::Normal;
  std::string colour = "#000";
};

struct Group;

// One thing drawn. A group holds further shapes.
using Shape = std::variant<Polyline, Rectangle, Polygon, Circle, Text, Group>;

// Shapes that belong together (a resistor with its value, a string of LEDs), named by `id` so
// a test or a style sheet can find them; an empty id is left out. Ids start with a letter and
// hold only letters, digits and '-', so they need no escaping.
struct Group {
  std::string id;
  std::vector<Shape> shapes;
};

// A whole picture: its size in user units, a title and a description for those who cannot
// see it (screen readers read both), and the shapes in drawing order.
struct Drawing {
  double width = 0;
  double height = 0;
  std::string title;
  std::string description;
  std::vector<Shape> shapes;
};

}  // namespace vorwiderstand::form
