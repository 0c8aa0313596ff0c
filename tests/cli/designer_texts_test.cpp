/*
 * Checks how the texts of the two option groups are spread over the designer's table of inputs.
 * The texts go across as typed, and a range fills two inputs. The same table then decides whether
 * the designer was asked for at all.
 */
#include "cli/designer_texts.h"

#include <gtest/gtest.h>

namespace vorwiderstand::cli {
namespace {

using form::DesignerInput;

TEST(DesignerTextsFrom, EachOptionItsInputARangeSplitAtItsFirstColon) {
  ExtrasTexts extras;
  DesignTexts design;
  // Without options the table equals a default one, which is what DesignerAsked takes as not
  // asked.
  EXPECT_EQ(DesignerTextsFrom(extras, design), form::DesignerTexts{});
  EXPECT_FALSE(DesignerAsked(DesignerTextsFrom(extras, design)));

  extras.series = "e12";
  extras.margin = "3";
  extras.supplyRange = "11.5:12.5";
  // Cut at the last colon instead, this would give "2.9:3" and "3".
  extras.forwardVoltageRange = "2.9:3:3";  // the second colon belongs to MAX, which refuses it
  extras.tolerance = "5";
  design.led = "weiss";
  design.leds = "10";
  design.headroom = "1.5";
  form::DesignerTexts expected;
  // The one-letter texts as strings: GCC 12 warns of an overlap where a one-letter literal is
  // assigned (its bug 105329).
  expected[form::DesignerIndex(DesignerInput::Led)] = "weiss";
  expected[form::DesignerIndex(DesignerInput::Series)] = "e12";
  expected[form::DesignerIndex(DesignerInput::Margin)] = std::string{"3"};
  expected[form::DesignerIndex(DesignerInput::SupplyMin)] = "11.5";
  expected[form::DesignerIndex(DesignerInput::SupplyMax)] = "12.5";
  expected[form::DesignerIndex(DesignerInput::ForwardMin)] = "2.9";
  expected[form::DesignerIndex(DesignerInput::ForwardMax)] = "3:3";
  expected[form::DesignerIndex(DesignerInput::Tolerance)] = std::string{"5"};
  expected[form::DesignerIndex(DesignerInput::Leds)] = "10";
  expected[form::DesignerIndex(DesignerInput::Headroom)] = "1.5";
  // Comparing whole tables also catches a text that lands in an input not listed above.
  EXPECT_EQ(DesignerTextsFrom(extras, design), expected);

  // One design option alone is enough to ask for the designer.
  DesignTexts onlyLeds;
  onlyLeds.leds = "2";
  EXPECT_TRUE(DesignerAsked(DesignerTextsFrom(ExtrasTexts{}, onlyLeds)));
}

}  // namespace
}  // namespace vorwiderstand::cli
