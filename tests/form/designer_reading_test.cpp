// The designer's texts read together: what each input says, and what the
// texts ask for, worked out by hand from the card's rules.
#include "form/designer_reading.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/circuit/circuit_values.h"
#include "tests/support/circuit_inputs.h"
#include "tests/support/parsed_text.h"

namespace vorwiderstand::form {
namespace {

using In = DesignerInput;

// Inputs missing from the map keep what a fresh DesignerTexts holds, an empty text, so each case
// names just the inputs it is about.
DesignerTexts Texts(const std::map<In, std::string>& given) {
  DesignerTexts texts;
  for (const auto& [input, text] : given) texts[DesignerIndex(input)] = text;
  return texts;
}

// Every message as "id:kind:code", in the table's order.
std::string Messages(const DesignerReading& reading) {
  // An input without a message adds nothing, so an empty string means that no input in the table
  // has one. The order comes from DesignerInputs() and not from the order in which the texts were
  // given; two messages are parted by one blank, as in "leds:problem:outside_led_count
  // headroom:problem:negative".
  std::string out;
  for (const DesignerInputRow& row : DesignerInputs()) {
    const std::optional<DesignerMessage>& m = reading.message(row.input);
    if (!m) continue;
    if (!out.empty()) out += ' ';
    out += std::string{row.id} + ':' +
           (m->kind == DesignerMessage::Kind::Problem ? "problem" : "note") + ':' + m->code;
  }
  return out;
}

// Each row reads its texts against a pressed circuit and checks both the messages and which
// optional parts of the request were filled. A refused range or plan must be missing from the
// result as well as reported, so the flags are checked beside the messages.
TEST(ReadDesignerTexts, SaysWhatEachInputMeansAndKeepsTheRest) {
  const CircuitValues defaults = ValuesOf({});               // 9.0 V, 1.6 V
  // V_F is 3.2 V here and lies within the preset's 2.8 to 3.6, while the default 1.6 V lies below
  // it. The same text "weiss" therefore gives a range with these values and
  // led:problem:nominal_outside with the defaults.
  const CircuitValues white = ValuesOf({"9", "3.2", "20"});  // a white LED typed in
  const struct {
    const char* name;
    std::map<In, std::string> texts;
    // The circuit a range is held to: its nominal supply or V_F has to lie between the two ends.
    CircuitValues pressed;
    const char* messages;
    // True only where a message is of the kind problem. A note alone, such as range_incomplete or
    // planner_series, leaves it false.
    bool problem;
    // A supply range reaches the request only with both ends given and the pressed supply between
    // them: 8 to 10 holds 9.0 V, 11 to 13 does not.
    bool supplyRange;
    // True for a range from either source, two typed ends or the preset. Half a typed range does
    // not displace the preset's, so that row expects a note and a range together.
    bool forwardRange;
    // The LED count asks for the plan: "10" gives one, an empty input none, and "0" is refused and
    // gives none either.
    bool plan;
  } cases[] = {
      {"nothing given", {}, defaults, "", false, false, false, false},
      {"a margin below 1 leaves the series",
       {{In::Series, "E12"}, {In::Margin, "0.5"}},
       defaults,
       "margin:problem:below_one",
       true,
       false,
       false,
       false},
      {"a margin of 1e4000",
       {{In::Margin, "1e4000"}},
       defaults,
       "margin:problem:above_hundred",
       true,
       false,
       false,
       false},
      // Half a range is nothing yet, not an error, and the empty end says so.
      {"only von",
       {{In::SupplyMin, "8"}},
       defaults,
       "supplyMax:note:range_incomplete",
       false,
       false,
       false,
       false},
      {"only bis",
       {{In::ForwardMax, "2"}},
       defaults,
       "forwardMin:note:range_incomplete",
       false,
       false,
       false,
       false},
      {"a range around the supply",
       {{In::SupplyMin, "8"}, {In::SupplyMax, "10"}},
       defaults,
       "",
       false,
       true,
       false,
       false},
      {"a range that leaves out the supply",
       {{In::SupplyMin, "11"}, {In::SupplyMax, "13"}},
       defaults,
       "supplyMin:problem:nominal_outside",
       true,
       false,
       false,
       false},
      {"a reversed range",
       {{In::ForwardMin, "3"}, {In::ForwardMax, "2"}},
       defaults,
       "forwardMin:problem:min_above_max",
       true,
       false,
       false,
       false},
      {"an end that is no number",
       {{In::ForwardMin, "1"}, {In::ForwardMax, "zwei"}},
       defaults,
       "forwardMax:problem:not_a_number",
       true,
       false,
       false,
       false},
      // The preset's range 2.8 to 3.6 stands for the range not typed.
      {"a preset around V_F", {{In::Led, "weiss"}}, white, "", false, false, true, false},
      {"a preset that leaves out V_F",
       {{In::Led, "weiss"}},
       defaults,
       "led:problem:nominal_outside",
       true,
       false,
       false,
       false},
      {"a typed range wins over the preset",
       {{In::Led, "weiss"}, {In::ForwardMin, "1.5"}, {In::ForwardMax, "1.7"}},
       defaults,
       "",
       false,
       false,
       true,
       false},
      {"half a typed range leaves the preset's",
       {{In::Led, "weiss"}, {In::ForwardMin, "3"}},
       white,
       "forwardMax:note:range_incomplete",
       false,
       false,
       true,
       false},
      {"an unknown preset",
       {{In::Led, "lila"}},
       defaults,
       "led:problem:unknown_preset",
       true,
       false,
       false,
       false},
      {"an unknown series",
       {{In::Series, "E7"}},
       defaults,
       "series:problem:unknown_series",
       true,
       false,
       false,
       false},
      {"a plan without a series names its own",
       {{In::Leds, "10"}},
       defaults,
       "series:note:planner_series",
       false,
       false,
       false,
       true},
      {"a plan with a series",
       {{In::Series, "E12"}, {In::Leds, "10"}},
       defaults,
       "",
       false,
       false,
       false,
       true},
      {"no LED to plan",
       {{In::Leds, "0"}, {In::Headroom, "-1"}},
       defaults,
       "leds:problem:outside_led_count headroom:problem:negative",
       true,
       false,
       false,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DesignerReading reading = ReadDesignerTexts(Texts(c.texts), c.pressed);
    // The whole string is compared, so an additional message at another input fails the row too.
    EXPECT_EQ(Messages(reading), c.messages);
    EXPECT_EQ(reading.HasProblem(), c.problem);
    EXPECT_EQ(reading.request.supply.has_value(), c.supplyRange);
    EXPECT_EQ(reading.request.forwardVoltage.has_value(), c.forwardRange);
    EXPECT_EQ(reading.plan.has_value(), c.plan);
  }
}

// The preset and the series are spelled differently from their table names, "Weiß" for weiss and
// "e24" for E24, and must still be found. V_F is 3.2 V so that the preset's range is not refused.
TEST(ReadDesignerTexts, TheValuesRead) {
  const DesignerReading reading = ReadDesignerTexts(Texts({{In::Led, "Weiß"},
                                                           {In::Series, "e24"},
                                                           {In::Margin, "3"},
                                                           {In::Tolerance, "5"},
                                                           {In::Leds, "10"},
                                                           {In::Headroom, "0.5"}}),
                                                    ValuesOf({"12", "3.2", "20"}));
  EXPECT_EQ(Messages(reading), "");
  // ASSERT rather than EXPECT, because the next line reads through the optional.
  ASSERT_TRUE(reading.preset);
  EXPECT_EQ(reading.preset->name, "weiss");
  EXPECT_EQ(reading.request.series, StandardSeries::E24);
  EXPECT_EQ(reading.request.powerMargin, Parsed("3"));
  EXPECT_EQ(reading.request.tolerancePercent, Parsed("5"));
  ASSERT_TRUE(reading.request.forwardVoltage);
  // Neither end of V_F was typed, so the range is the preset's and the flag must say so.
  EXPECT_TRUE(reading.presetRange);
  EXPECT_EQ(reading.request.forwardVoltage->min, Parsed("2.8"));
  EXPECT_EQ(reading.request.forwardVoltage->max, Parsed("3.6"));
  ASSERT_TRUE(reading.plan);
  EXPECT_EQ(reading.plan->leds, 10);
  EXPECT_EQ(reading.plan->headroom, Parsed("0.5"));
  // The one series text serves both the recommendation and the plan's resistors.
  EXPECT_EQ(reading.plan->resistors.series, StandardSeries::E24);
  // Empty inputs stand for the defaults.
  const DesignerReading empty = ReadDesignerTexts(Texts({{In::Leds, "1"}}), std::nullopt);
  EXPECT_EQ(empty.request.powerMargin, Parsed("2"));
  EXPECT_EQ(empty.plan->headroom, Parsed("1"));
  EXPECT_FALSE(empty.request.tolerancePercent);
}

// The same 11 to 13 is refused as nominal_outside against the default 9.0 V above. Without pressed
// values there is no nominal supply to compare with, so the range is taken as typed.
TEST(ReadDesignerTexts, BeforeAnyPressNoRangeIsHeldToAField) {
  const DesignerReading reading =
      ReadDesignerTexts(Texts({{In::SupplyMin, "11"}, {In::SupplyMax, "13"}}), std::nullopt);
  EXPECT_EQ(Messages(reading), "");
  EXPECT_TRUE(reading.request.supply);
}

// The resistor in hand: read as the kind asked, or only where no other
// reading gives another value; a refusal stays at the input that caused it
// and leaves the other inputs alone.
TEST(ReadDesignerTexts, TheResistorInHand) {
  const struct {
    const char* name;
    // As a marking "471" is 47 followed by one zero, 470 ohms; as a number it is 471. That
    // difference is what makes it ambiguous when no kind is given.
    const char* text;
    // Goes into the ResistorCode input; empty leaves the kind open. An unknown kind is reported at
    // that input and not at the resistor.
    const char* kind;
    const char* messages;
    const char* ohms;  // nullptr: not read
    // nullptr where the reading carries no tolerance; the gold band gives 5.
    const char* tolerance;
  } cases[] = {
      {"a letter code", "4k7", "", "", "4700", nullptr},
      {"a number is a marking when asked", "471", "smd", "", "470", nullptr},
      {"a number is read as a number when asked", "471", "OHMS", "", "471", nullptr},
      {"three digits alone read two ways", "471", "", "resistor:note:ambiguous", nullptr, nullptr},
      {"a number with its unit", "4,7 kOhm", "", "", "4700", nullptr},
      {"an empty band", "braun-schwarz--schwarz", "", "resistor:problem:empty_band", nullptr,
       nullptr},
      {"bands carry their tolerance", "gelb violett braun gold", "", "", "470", "5"},
      {"an unknown kind reads nothing", "470", "farbe", "resistorCode:problem:unknown_code_kind",
       nullptr, nullptr},
      {"bands asked, a code given", "4k7", "bands", "resistor:problem:unknown_colour", nullptr,
       nullptr},
      {"a kind without a resistor", "", "smd", "", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DesignerReading reading = ReadDesignerTexts(
        Texts({{In::Series, "E12"}, {In::Resistor, c.text}, {In::ResistorCode, c.kind}}),
        ValuesOf({}));
    EXPECT_EQ(Messages(reading), c.messages);
    // E12 is typed in every row, so this also holds where the resistor or its kind was refused.
    EXPECT_EQ(reading.request.series, StandardSeries::E12);
    ASSERT_EQ(reading.resistor.has_value(), c.ohms != nullptr);
    // Rows that expect no reading end here, since the lines below read through the optional.
    if (!c.ohms) continue;
    EXPECT_EQ(reading.resistor->ohms, Parsed(c.ohms));
    EXPECT_EQ(reading.resistor->tolerancePercent.has_value(), c.tolerance != nullptr);
    if (c.tolerance) {
      EXPECT_EQ(*reading.resistor->tolerancePercent, Parsed(c.tolerance));
    }
  }
  // Two readings are a note, no problem: both are kept, the number first,
  // until the code input names one; the note is the core's German sentence.
  const DesignerReading ambiguous = ReadDesignerTexts(Texts({{In::Resistor, "471"}}), std::nullopt);
  EXPECT_FALSE(ambiguous.HasProblem());
  // The sentence is compared word for word, so rewording it in the core means changing it here
  // too.
  EXPECT_EQ(ambiguous.message(In::Resistor)->text,
            "Mehrdeutig: als Zahl 471 Ohm, als SMD-Aufdruck 470 Ohm – bitte die Art wählen.");
  ASSERT_EQ(ambiguous.resistorReadings.size(), 2u);
  EXPECT_EQ(ambiguous.resistorReadings[0].ohms, Parsed("471"));
  EXPECT_EQ(ambiguous.resistorReadings[1].ohms, Parsed("470"));
  const DesignerReading named =
      ReadDesignerTexts(Texts({{In::Resistor, "471"}, {In::ResistorCode, "smd"}}), std::nullopt);
  // Once the kind is named there is a single reading, which goes to `resistor` as in the "smd" row
  // above, and the list of alternatives stays empty.
  EXPECT_TRUE(named.resistorReadings.empty());
}

TEST(DesignerInputs, EveryInputOnceWithItsIdAndTheOtherEndOfItsRange) {
  ASSERT_EQ(DesignerInputs().size(), kDesignerInputs);
  for (std::size_t i = 0; i < kDesignerInputs; ++i) {
    const DesignerInputRow& row = DesignerInputs()[i];
    // A row's place must equal its input's index. Together with the size check this rules out a
    // missing or repeated input, and a row added out of order fails here.
    EXPECT_EQ(DesignerIndex(row.input), i);
    // Looking up the id must lead back to the same input, so two rows cannot share an id.
    EXPECT_EQ(DesignerInputFromId(row.id), row.input);
    if (row.otherEnd) {
      // The link has to run both ways: following it from either end and back must return to the
      // start.
      EXPECT_EQ(DesignerInputOf(*row.otherEnd).otherEnd, row.input);
    }
  }
  // Ids are matched by exact case: the table has "supplyMax", and the capital S finds nothing,
  // unlike the series text, where "e24" is accepted.
  EXPECT_EQ(DesignerInputFromId("SupplyMax"), std::nullopt);
}

}  // namespace
}  // namespace vorwiderstand::form
