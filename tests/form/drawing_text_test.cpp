// The text-width estimate both pictures lay out by, against the advances of DejaVu Sans (the
// first face the pictures name), summed from the face's own advance table at 12 pixels; and
// lines broken to a width.
#include "form/drawing_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorwiderstand::form {
namespace {

struct Measured {
  const char* text;
  double regular;  // DejaVu Sans at 12 px
  double bold;     // DejaVu Sans Bold at 12 px
};

// Never narrower than the face, so that laid out by it nothing runs into its neighbour, and not
// so much wider that a label is wrapped for nothing.
TEST(TextWidth, ErrsWideByLessThanAFifthOfTheFace) {
  const Measured measured[] = {
      {"Stromaufnahme", 97.11, 108.73},
      {"rot-rot-braun-silber", 114.92, 132.45},
      {"exakt 200.00 Ohm", 111.85, 123.60},
      {"\xE2\x80\xA6 997 weitere LED \xE2\x80\xA6", 130.61, 142.83},
      {"\xC3\x97 1000", 44.41, 47.63},
      {"Versorgungsspannung U [V]", 169.00, 191.00},
      {"V_F 2.9 bis 3.3 V, R 142.50 bis 157.50 Ohm", 261.09, 290.24},
      {"Empfohlene Anordnung: 10 Str\xC3\xA4nge", 215.88, 242.73},
      {"\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", 56.30, 62.75},
      {"WMWM", 44.44, 50.36},
      {"iiii", 13.34, 16.45},
      {"0123456789", 76.35, 83.50},
      {"+", 10.05, 10.05},
  };
  for (const Measured& m : measured) {
    SCOPED_TRACE(m.text);
    const double regular = TextWidth(m.text, 12);
    const double bold = TextWidth(m.text, 12, Weight::Bold);
    EXPECT_GE(regular, m.regular);
    EXPECT_LE(regular, 1.2 * m.regular);
    EXPECT_GE(bold, m.bold);
    EXPECT_LE(bold, 1.2 * m.bold);
  }
  // The advance grows with the size.
  EXPECT_DOUBLE_EQ(TextWidth("Stromaufnahme", 24), 2 * TextWidth("Stromaufnahme", 12));
}

struct WrapCase {
  const char* text;
  double width;
  std::vector<std::string> lines;
};

class Wrapping : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksAtBlanksThenAfterHyphensButNeverBeforeAUnit) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(Wrapped(c.text, c.width, 12), c.lines);
}

// Widths from the estimate worked by hand: "exakt" 36, "200.00 Ohm" 76.1, "rot-" 22.8,
// "braun-" 40.6, "silber" 36.
INSTANTIATE_TEST_SUITE_P(
    LabelsOfTheDiagram, Wrapping,
    testing::Values(
        WrapCase{"exakt 200.00 Ohm", 200, {"exakt 200.00 Ohm"}},
        // Not "exakt 200.00" and "Ohm": the figure keeps its unit.
        WrapCase{"exakt 200.00 Ohm", 100, {"exakt", "200.00 Ohm"}},
        // Too narrow even for the figure and its unit: a line of their own, never parted.
        WrapCase{"exakt 200.00 Ohm", 50, {"exakt", "200.00 Ohm"}},
        WrapCase{"rot-rot-braun-silber", 100, {"rot-rot-braun-", "silber"}},
        WrapCase{"rot-rot-braun-silber", 60, {"rot-rot-", "braun-", "silber"}},
        WrapCase{"rot-rot-braun-silber", 20, {"rot-", "rot-", "braun-", "silber"}},
        WrapCase{"a-b c", 1000, {"a-b c"}}, WrapCase{"", 100, {}}));

}  // namespace
}  // namespace vorwiderstand::form
