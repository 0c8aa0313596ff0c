// The circuit diagram's layout rules, on circuits whose plans are worked out by hand: what is
// drawn once stands for how many, the counts left out are written, the shared resistor comes
// with the reason against it, and the bands are painted in the colours of the value.
#include "form/circuit_drawing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "core/circuit/german_texts.h"
#include "form/session.h"
#include "tests/form/drawing_boxes.h"

namespace vorwiderstand::form {
namespace {

using In = DesignerInput;

struct Circuit {
  const char* supply;
  const char* forwardVoltage;
  const char* parallel;
  const char* series;
  const char* leds;  // "" plans nothing
  const char* eSeries;
};

DesignerAnswer AnswerFor(const Circuit& circuit) {
  Session window("Vorwiderstand");
  window.Start();
  window.Leave(InputField::VOLT, circuit.supply);
  window.Leave(InputField::V_F, circuit.forwardVoltage);
  window.Leave(InputField::D_P, circuit.parallel);
  window.Leave(InputField::D_R, circuit.series);
  DesignerSession designer;
  designer.SetText(In::Series, circuit.eSeries);
  designer.SetText(In::Leds, circuit.leds);
  designer.NotePress(window.values(), window.Press());
  return designer.Answer();
}

// The groups of `shapes` whose id starts with `prefix`, at any depth.
void CollectGroups(const std::vector<Shape>& shapes, const std::string& prefix,
                   std::vector<const Group*>& found) {
  for (const Shape& shape : shapes) {
    if (const auto* group = std::get_if<Group>(&shape)) {
      if (group->id.starts_with(prefix)) found.push_back(group);
      CollectGroups(group->shapes, prefix, found);
    }
  }
}

std::vector<const Group*> Groups(const Drawing& drawing, const std::string& prefix) {
  std::vector<const Group*> found;
  CollectGroups(drawing.shapes, prefix, found);
  return found;
}

void CollectTexts(const std::vector<Shape>& shapes, std::vector<std::string>& texts) {
  for (const Shape& shape : shapes) {
    if (const auto* text = std::get_if<Text>(&shape)) texts.push_back(text->text);
    if (const auto* group = std::get_if<Group>(&shape)) CollectTexts(group->shapes, texts);
  }
}

std::vector<std::string> Texts(const std::vector<Shape>& shapes) {
  std::vector<std::string> texts;
  CollectTexts(shapes, texts);
  return texts;
}

bool HasText(const std::vector<Shape>& shapes, const std::string& wanted) {
  for (const std::string& text : Texts(shapes)) {
    if (text.find(wanted) != std::string::npos) return true;
  }
  return false;
}

// The texts of `shapes` as one line, each joined to the one before by a blank.
std::string Joined(const std::vector<Shape>& shapes) {
  std::string joined;
  for (const std::string& text : Texts(shapes)) joined += joined.empty() ? text : ' ' + text;
  return joined;
}

// LED triangles: the only three-cornered outlines of the diagram filled white.
int Leds(const std::vector<Shape>& shapes) {
  int count = 0;
  for (const Shape& shape : shapes) {
    if (const auto* polygon = std::get_if<Polygon>(&shape)) {
      count += polygon->points.size() == 3 && polygon->fill == "#fff" ? 1 : 0;
    }
    if (const auto* group = std::get_if<Group>(&shape)) count += Leds(group->shapes);
  }
  return count;
}

// The drawing's words read on as a person reads wrapped lines: a line ending in a hyphen goes
// on without a blank.
std::string AllText(const Drawing& drawing) {
  std::string all;
  for (const std::string& text : Texts(drawing.shapes)) {
    all += all.empty() || all.back() == '-' ? text : ' ' + text;
  }
  return all;
}

struct Case {
  Circuit circuit;
  int calcStrings;                     // strings drawn for the calculation
  std::vector<int> calcLeds;           // LEDs drawn in each
  const char* calcElided;              // the gap's text in a calculated string, "" for none
  const char* calcTimes;               // the "× k" beside it, "" for none
  std::vector<int> planLeds;           // LEDs drawn in each string of the recommendation
  std::vector<std::string> planTimes;  // the "× k" of the folded groups
  std::vector<std::string> planElided;
};

// The plans by hand (headroom 1 V, the supply and V_F at both ends):
//   12 V, 2 V, 10 LEDs: 5 per string (12 - 5 * 2 = 2 >= 1), 2 strings of 5.
//   9 V, 1.5 V, 20 LEDs: 5 per string (9 - 7.5 = 1.5, 6 leaves 0), 4 strings of 5: folded.
//   9 V, 1.5 V, 7 LEDs: 5 per string, 2 strings: 1 of 4, 1 of 3.
//   48 V, 3.2 V, 1000 LEDs: 14 per string (48 - 44.8 = 3.2; 15 leaves 0), 72 strings:
//     1000 = 72 * 13 + 64, so 64 of 14 and 8 of 13, both folded and elided.
//   24 V, 2 V, 100 LEDs: 10 per string (24 - 22 < 1), 10 strings of 10.
//   100 V, 2 V, 10 LEDs: all 10 in one string (100 - 20 >= 1).
// The calculations of 25 x 40 LEDs of 2 V on 24 V and of 1000 x 1000 on 48 V need a negative
// resistor: none is drawn.
// Each at the width of a desktop's card and at the widths of a 360 px and a 320 px phone's.
const double kWidths[] = {kCircuitDrawingWidth, 328, kNarrowestCircuitDrawingWidth};

class CircuitDrawingLayout : public testing::TestWithParam<std::tuple<Case, double>> {};

TEST_P(CircuitDrawingLayout, DrawsEachGroupOnceOrInFullAndWritesTheCountsLeftOut) {
  const auto& [c, width] = GetParam();
  const Drawing drawing = CircuitDrawing(AnswerFor(c.circuit), width);
  const std::string all = AllText(drawing);
  SCOPED_TRACE(all);

  // A calculation whose supply lies below its LEDs draws no resistor (it would be negative),
  // only the reason.
  EXPECT_EQ(Groups(drawing, "circuit-calc-resistor").size(), c.calcStrings > 0 ? 1u : 0u)
      << "one resistor for every string";
  if (c.calcStrings == 0) {
    EXPECT_NE(all.find(std::string{kReasonLedsStayDark}), std::string::npos);
  }
  const std::vector<const Group*> calcStrings = Groups(drawing, "circuit-calc-string-");
  ASSERT_EQ(calcStrings.size(), static_cast<std::size_t>(c.calcStrings));
  for (std::size_t i = 0; i < calcStrings.size(); ++i) {
    EXPECT_EQ(Leds(calcStrings[i]->shapes), c.calcLeds[i]);
  }
  const std::vector<const Group*> calcElided = Groups(drawing, "circuit-elided-calc-");
  EXPECT_EQ(calcElided.empty(), std::string{c.calcElided}.empty());
  if (*c.calcElided) {
    // On one line, or on two in the narrow form.
    EXPECT_EQ(Joined(calcElided.front()->shapes), c.calcElided);
  }
  EXPECT_EQ(Groups(drawing, "circuit-times-calc-").size(), *c.calcTimes ? 1u : 0u);
  if (*c.calcTimes) {
    EXPECT_TRUE(HasText(drawing.shapes, c.calcTimes));
  }

  // Every string of the recommendation drawn has its own resistor.
  const std::vector<const Group*> planStrings = Groups(drawing, "circuit-plan-string-");
  ASSERT_EQ(planStrings.size(), c.planLeds.size());
  EXPECT_EQ(Groups(drawing, "circuit-plan-resistor-").size(), c.planLeds.size());
  for (std::size_t i = 0; i < planStrings.size(); ++i) {
    EXPECT_EQ(Leds(planStrings[i]->shapes), c.planLeds[i]);
  }
  const std::vector<const Group*> times = Groups(drawing, "circuit-times-plan-");
  ASSERT_EQ(times.size(), c.planTimes.size());
  for (std::size_t i = 0; i < times.size(); ++i) {
    // "× k", and in the narrow form "× k parallel" on one line.
    EXPECT_EQ(Texts(times[i]->shapes).front().substr(0, c.planTimes[i].size()), c.planTimes[i]);
  }
  const std::vector<const Group*> planElided = Groups(drawing, "circuit-elided-plan-");
  ASSERT_EQ(planElided.size(), c.planElided.size());
  for (std::size_t i = 0; i < planElided.size(); ++i) {
    EXPECT_EQ(Joined(planElided[i]->shapes), c.planElided[i]);
  }

  // The picture does not grow with the LEDs; the narrow form is a little taller.
  EXPECT_LE(drawing.height, width < kCircuitDrawingWidth ? 900 : 700);
  EXPECT_EQ(drawing.width, width);
  EXPECT_EQ(boxes::WordFaults(drawing, true), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    FromOneLedToAThousand, CircuitDrawingLayout,
    testing::Combine(
        testing::Values(
            Case{{"5", "2", "1", "1", "", "E12"}, 1, {1}, "", "", {}, {}, {}},
            Case{{"12", "2", "2", "3", "10", "E12"}, 2, {3, 3}, "", "", {5, 5}, {}, {}},
            Case{{"9", "1.5", "4", "5", "20", "E24"}, 1, {5}, "", "× 4", {5}, {"× 4"}, {}},
            Case{{"9", "1.5", "1", "5", "7", "E24"}, 1, {5}, "", "", {4, 3}, {}, {}},
            Case{{"100", "2", "25", "40", "10", "E24"},
                 1,
                 {3},
                 "… 37 weitere LED …",
                 "× 25",
                 {3},
                 {},
                 {"… 7 weitere LED …"}},
            Case{{"24", "2", "25", "40", "100", "E96"},
                 0,
                 {},
                 "",
                 "",
                 {3},
                 {"× 10"},
                 {"… 7 weitere LED …"}},
            Case{{"48", "3.2", "1000", "1000", "1000", "E192"},
                 0,
                 {},
                 "",
                 "",
                 {3, 3},
                 {"× 64", "× 8"},
                 {"… 11 weitere LED …", "… 10 weitere LED …"}}),
        testing::ValuesIn(kWidths)));

// Every label at least the smallest size, inside the picture, and clear of every other label,
// line and symbol: with one string and with strings in parallel, the names of four and five
// bands, long strings, many rows in the plan, and no calculation at all.
class CircuitDrawingWords : public testing::TestWithParam<std::tuple<Circuit, double>> {};

TEST_P(CircuitDrawingWords, StayInsideThePictureAndApart) {
  const auto& [circuit, width] = GetParam();
  const Drawing drawing = CircuitDrawing(AnswerFor(circuit), width);
  SCOPED_TRACE(AllText(drawing));
  EXPECT_EQ(boxes::WordFaults(drawing, true), std::vector<std::string>{});
  EXPECT_EQ(drawing.width, width);
}

INSTANTIATE_TEST_SUITE_P(
    FromOneLedToAThousand, CircuitDrawingWords,
    testing::Combine(
        testing::Values(
            Circuit{"5", "2", "1", "1", "1", "E12"}, Circuit{"5", "2", "1", "1", "2", "E12"},
            // 27 LEDs of 2 V on 12 V: 5 a string, 3 strings of 4 and 3 of 5, six rows.
            Circuit{"12", "2", "3", "3", "27", "E96"}, Circuit{"9", "1.6", "4", "5", "30", "E96"},
            Circuit{"24", "2", "2", "8", "100", "E12"},
            Circuit{"48", "3.2", "3", "1000", "1000", "E192"},
            Circuit{"5000", "2", "1", "1000", "1000", "E192"},
            Circuit{"3", "3.2", "1", "2", "5", ""}, Circuit{"9", "1.6", "0", "1", "", ""}),
        testing::ValuesIn(kWidths)));

// Wider than a desktop's card the diagram keeps its width; narrower than a 320 px phone's box
// it keeps the narrowest form's, which the page scales down.
TEST(CircuitDrawing, WidthsBeyondTheTwoForms) {
  const DesignerAnswer answer = AnswerFor({"12", "2", "2", "3", "10", "E12"});
  EXPECT_EQ(CircuitDrawing(answer, 1000).width, kCircuitDrawingWidth);
  EXPECT_EQ(CircuitDrawing(answer, 100).width, kNarrowestCircuitDrawingWidth);
  EXPECT_EQ(CircuitDrawing(answer, 479).width, 479);
}

// With strings in parallel on one resistor the diagram says why each should have its own, in
// the planner's words; with one string it has nothing to say.
TEST(CircuitDrawing, ASharedResistorComesWithThePlannersReason) {
  const std::string reason = "an einem gemeinsamen nähme der Strang";
  EXPECT_NE(AllText(CircuitDrawing(AnswerFor({"12", "2", "2", "3", "", "E12"}))).find(reason),
            std::string::npos);
  EXPECT_EQ(AllText(CircuitDrawing(AnswerFor({"12", "2", "1", "3", "", "E12"}))).find(reason),
            std::string::npos);
}

// 12 V over 2 strings of 3 LEDs of 2 V at 20 mA: 6 V / 40 mA = 150 ohms, a value of E12, whose
// bands are brown green brown and silver for 10 %.
TEST(CircuitDrawing, PaintsTheBandsOfTheStandardValueAndNamesThem) {
  const Drawing drawing = CircuitDrawing(AnswerFor({"12", "2", "2", "3", "", "E12"}));
  const std::vector<const Group*> resistor = Groups(drawing, "circuit-calc-resistor");
  ASSERT_EQ(resistor.size(), 1u);
  std::vector<std::string> fills;
  for (const Shape& shape : resistor.front()->shapes) {
    if (const auto* band = std::get_if<Rectangle>(&shape)) fills.push_back(band->fill);
  }
  EXPECT_EQ(fills, (std::vector<std::string>{"#fff", "#8b4513", "#1a9641", "#8b4513", "#c0c0c0"}));
  const std::string all = AllText(drawing);
  EXPECT_NE(all.find("150 Ohm (E12)"), std::string::npos);
  EXPECT_NE(all.find("braun-grün-braun-silber"), std::string::npos);
  EXPECT_NE(all.find("12.0 V"), std::string::npos);
  EXPECT_NE(all.find("40.00 mA"), std::string::npos);  // the supply current
  EXPECT_NE(drawing.description.find("150 Ohm (E12) braun-grün-braun-silber"), std::string::npos);
}

// Without a completed calculation nothing is drawn of it, and the reason says why; a plan
// without a recommendation says why too.
TEST(CircuitDrawing, WithoutACircuitWritesTheReasonInstead) {
  const Drawing noStrings = CircuitDrawing(AnswerFor({"9", "1.6", "0", "1", "", ""}));
  EXPECT_TRUE(Groups(noStrings, "circuit-calc-").empty());
  EXPECT_NE(noStrings.description.find("Berechnung: "), std::string::npos);

  const Drawing dark = CircuitDrawing(AnswerFor({"3", "3.2", "1", "2", "5", ""}));
  EXPECT_TRUE(Groups(dark, "circuit-plan-").empty());
  EXPECT_NE(AllText(dark).find("keine Anordnung möglich"), std::string::npos);
  EXPECT_NE(AllText(dark).find("die LEDs leuchten nicht"), std::string::npos);
}

}  // namespace
}  // namespace vorwiderstand::form

namespace vorwiderstand::form {
namespace {

// The current beside the resistor drawn is that resistor's: E12's 390 ohms on the defaults
// carry what the report says (19.01 mA on the curve), not the exact 370 ohms' 20.00 mA.
TEST(CircuitDrawing, TheCurrentIsTheDrawnResistors) {
  const DesignerAnswer answer = AnswerFor({"9", "1.6", "1", "1", "", "E12"});
  ASSERT_TRUE(answer.recommendation.efficiency);
  const std::string current = answer.recommendation.efficiency->supplyCurrent;
  EXPECT_EQ(current, "19.01");
  const std::string all = AllText(CircuitDrawing(answer));
  EXPECT_NE(all.find("Stromaufnahme " + current + " mA"), std::string::npos) << all;
  EXPECT_EQ(all.find("20.00 mA"), std::string::npos) << all;
}

}  // namespace
}  // namespace vorwiderstand::form
