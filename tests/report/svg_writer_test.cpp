/*
 * Builds one small drawing in memory and compares the SVG document made from it with a complete
 * expected string, so attribute order, indentation and the final newline all count. A separate
 * table pins how single numbers are written, the same form that the coordinates and widths in the
 * document take.
 */
#include "report/svg_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "form/drawing.h"

namespace vorwiderstand::report {
namespace {

using form::Anchor;
using form::Dash;
using form::Drawing;
using form::Point;
using form::Stroke;

// Every kind of shape once, nested in a group, with a title that needs escaping: the bytes
// written out by hand.
TEST(SvgDocument, WritesEveryShapeAsTheByteImage) {
  Drawing drawing{
      .width = 120, .height = 40.5, .title = "R & D", .description = "a <b> \"c\"", .shapes = {}};
  // The second point is there for rounding: 10.25 stays as it is, while 0.125 comes out as 0.13.
  drawing.shapes.push_back(
      form::Polyline{{{0, 0}, {10.25, 0.125}}, Stroke{"#000", 1, Dash::Dashed}});
  form::Group group{.id = "r1", .shapes = {}};
  // A solid stroke must leave out stroke-dasharray altogether; the dashed and dotted shapes carry
  // it.
  group.shapes.push_back(form::Rectangle{{5, 6}, 30, 10, Stroke{"#000", 1.5, Dash::Solid}, ""});
  group.shapes.push_back(form::Text{.at = {20, 30},
                                    .text = "150 Ω × 2",
                                    .size = 11,
                                    .anchor = Anchor::Middle,
                                    .weight = form::Weight::Bold});
  drawing.shapes.push_back(group);
  drawing.shapes.push_back(
      form::Polygon{{{0, 0}, {4, 2}, {0, 4}}, Stroke{"red", 0.5, Dash::Dotted}, "#fff"});
  // The default stroke is still written out in full, as colour #000 and width 1.
  drawing.shapes.push_back(form::Circle{{-1, 2}, 1.5, Stroke{}, "#000"});
  // A group without shapes leaves no trace: the expected text goes from the circle straight to the
  // closing svg tag.
  drawing.shapes.push_back(form::Group{.id = "empty", .shapes = {}});

  EXPECT_EQ(
      SvgDocument(drawing),
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"120\" height=\"40.5\" "
      "viewBox=\"0 0 120 40.5\" role=\"img\" "
      "font-family=\"DejaVu Sans, Arial, Helvetica, sans-serif\">\n"
      "<title>R &amp; D</title>\n"
      "<desc>a &lt;b&gt; &quot;c&quot;</desc>\n"
      "<polyline points=\"0,0 10.25,0.13\" fill=\"none\" stroke=\"#000\" stroke-width=\"1\" "
      "stroke-dasharray=\"6 4\"/>\n"
      "<g id=\"r1\">\n"
      "  <rect x=\"5\" y=\"6\" width=\"30\" height=\"10\" fill=\"none\" stroke=\"#000\" "
      "stroke-width=\"1.5\"/>\n"
      "  <text x=\"20\" y=\"30\" font-size=\"11\" text-anchor=\"middle\" font-weight=\"bold\" "
      "fill=\"#000\">150 Ω × 2</text>\n"
      "</g>\n"
      "<polygon points=\"0,0 4,2 0,4\" fill=\"#fff\" stroke=\"red\" stroke-width=\"0.5\" "
      "stroke-dasharray=\"0.75 1.5\"/>\n"
      "<circle cx=\"-1\" cy=\"2\" r=\"1.5\" fill=\"#000\" stroke=\"#000\" stroke-width=\"1\"/>\n"
      "</svg>\n");
}

// 0.125 is exact in binary, so it is a true tie and shows that halves go away from zero on both
// sides. -0.004 rounds to zero and must lose its sign, and 99.999 carries into a whole number,
// where only the zeros after the point may go.
TEST(SvgNumber, RoundsToHundredthsWithoutTrailingZerosOrNegativeZero) {
  struct Case {
    double x;
    const char* text;
  } const cases[] = {{0, "0"},
                     {12, "12"},
                     {12.5, "12.5"},
                     {0.125, "0.13"},
                     {-0.125, "-0.13"},
                     {-0.004, "0"},
                     {-3.25, "-3.25"},
                     {0.1, "0.1"},
                     {0.05, "0.05"},
                     {99.999, "100"},
                     {1234567.891, "1234567.89"}};
  for (const Case& c : cases) EXPECT_EQ(SvgNumber(c.x), c.text) << c.x;
}

}  // namespace
}  // namespace vorwiderstand::report
