#pragma once

// Where the things of a drawing lie, as boxes, so that a test can say that no label runs into
// another, into a symbol or off the picture. A text's box is its estimated advance (which errs
// wide) from its baseline up by the capitals and down by the descenders.
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "form/drawing.h"
#include "form/drawing_text.h"

namespace vorwiderstand::form::boxes {

struct Box {
  double left;
  double top;
  double right;
  double bottom;
  std::string what;
};

inline bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

inline Box TextBox(const Text& text) {
  const double width = TextWidth(text.text, text.size, text.weight);
  const double left = text.anchor == Anchor::Start    ? text.at.x
                      : text.anchor == Anchor::Middle ? text.at.x - width / 2
                                                      : text.at.x - width;
  return {left, text.at.y - kAscent * text.size, left + width, text.at.y + kDescent * text.size,
          text.text};
}

inline Box Around(const std::vector<Point>& points, double stroke, const std::string& what) {
  Box box{points.front().x, points.front().y, points.front().x, points.front().y, what};
  for (const Point& p : points) {
    box.left = std::min(box.left, p.x);
    box.right = std::max(box.right, p.x);
    box.top = std::min(box.top, p.y);
    box.bottom = std::max(box.bottom, p.y);
  }
  box.left -= stroke / 2;
  box.top -= stroke / 2;
  box.right += stroke / 2;
  box.bottom += stroke / 2;
  return box;
}

struct Boxes {
  std::vector<Box> texts;
  std::vector<const Text*> textShapes;
  std::vector<Box> symbols;  // every line segment, outline and dot
};

inline void Collect(const std::vector<Shape>& shapes, Boxes& boxes) {
  for (const Shape& shape : shapes) {
    if (const auto* text = std::get_if<Text>(&shape)) {
      boxes.texts.push_back(TextBox(*text));
      boxes.textShapes.push_back(text);
    } else if (const auto* line = std::get_if<Polyline>(&shape)) {
      for (std::size_t i = 1; i < line->points.size(); ++i) {
        boxes.symbols.push_back(
            Around({line->points[i - 1], line->points[i]}, line->stroke.width, "line"));
      }
    } else if (const auto* polygon = std::get_if<Polygon>(&shape)) {
      boxes.symbols.push_back(Around(polygon->points, polygon->stroke.width, "outline"));
    } else if (const auto* box = std::get_if<Rectangle>(&shape)) {
      boxes.symbols.push_back(
          Around({box->corner, {box->corner.x + box->width, box->corner.y + box->height}},
                 box->stroke.width, "rectangle"));
    } else if (const auto* circle = std::get_if<Circle>(&shape)) {
      const double r = circle->radius;
      boxes.symbols.push_back(Around({{circle->centre.x - r, circle->centre.y - r},
                                      {circle->centre.x + r, circle->centre.y + r}},
                                     circle->stroke.width, "dot"));
    } else if (const auto* group = std::get_if<Group>(&shape)) {
      Collect(group->shapes, boxes);
    }
  }
}

inline Boxes BoxesOf(const Drawing& drawing) {
  Boxes boxes;
  Collect(drawing.shapes, boxes);
  return boxes;
}

// What is wrong with the drawing's words: a text smaller than the smallest label, off the
// picture, into another text, or (with `symbolsToo`) into a line or a symbol.
inline std::vector<std::string> WordFaults(const Drawing& drawing, bool symbolsToo) {
  const Boxes boxes = BoxesOf(drawing);
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < boxes.texts.size(); ++i) {
    const Box& a = boxes.texts[i];
    if (boxes.textShapes[i]->size < kLabelSize) faults.push_back("small: " + a.what);
    if (a.left < 0 || a.top < 0 || a.right > drawing.width || a.bottom > drawing.height) {
      faults.push_back("off the picture: " + a.what);
    }
    for (std::size_t j = i + 1; j < boxes.texts.size(); ++j) {
      if (Overlap(a, boxes.texts[j])) faults.push_back(a.what + " on " + boxes.texts[j].what);
    }
    if (!symbolsToo) continue;
    for (const Box& symbol : boxes.symbols) {
      if (Overlap(a, symbol)) faults.push_back(a.what + " on a " + symbol.what);
    }
  }
  return faults;
}

}  // namespace vorwiderstand::form::boxes
