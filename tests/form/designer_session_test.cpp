// The designer beside the window's session: it answers for the circuit last
// calculated, a preset is typed into V_F and calculated, and a press that
// raises leaves nothing to recommend but the planner its fields. Figures are
// worked out by hand from the defaults (9.0 V, 1.6 V, 20 mA: 370 ohms).
#include "form/designer_session.h"

#include <gtest/gtest.h>

#include <string>

#include "core/circuit/reason_code.h"

namespace vorwiderstand::form {
namespace {

using In = DesignerInput;

TEST(DesignerSession, ANewCardOffersE12AndMargin2) {
  const DesignerTexts texts = DesignerSession::InitialTexts();
  EXPECT_EQ(texts[DesignerIndex(In::Series)], "E12");
  EXPECT_EQ(texts[DesignerIndex(In::Margin)], "2");
  EXPECT_EQ(texts[DesignerIndex(In::Led)], "");
}

TEST(DesignerSession, AnswersForTheLastCompletedCalculation) {
  Session window("Vorwiderstand");
  DesignerSession designer(DesignerSession::InitialTexts());
  // Before any press there is no circuit to recommend for.
  EXPECT_EQ(designer.Answer().recommendation.reasonCodes,
            std::vector<ReasonCode>{ReasonCode::NoCalculation});

  const StartAnswer start = window.Start();
  designer.NotePress(window.values(), start.press);
  const DesignerAnswer answer = designer.Answer();
  ASSERT_TRUE(answer.recommendation.standard);
  EXPECT_EQ(answer.recommendation.standard->below->ohms, "330");
  EXPECT_EQ(answer.recommendation.standard->above->ohms, "390");
  EXPECT_EQ(answer.recommendation.rating, "0.5");  // 0.140 W at 390 ohms, twice that
  EXPECT_FALSE(answer.plan);

  // A commit after the press changes nothing until the next press.
  window.Leave(InputField::VOLT, "12");
  EXPECT_EQ(designer.Answer().recommendation.standard->above->ohms, "390");
  designer.NotePress(window.values(), window.Press());  // 10.4 V / 20 mA = 520 ohms
  EXPECT_EQ(designer.Answer().recommendation.standard->above->ohms, "560");
}

TEST(DesignerSession, APressThatRaisesLeavesTheFieldsToThePlanner) {
  Session window("Vorwiderstand");
  DesignerSession designer;
  window.Start();
  window.Leave(InputField::D_P, "0");  // no string: the total current is 0, the division raises
  const PressAnswer press = window.Press();
  ASSERT_TRUE(press.fault);
  designer.NotePress(window.values(), press);
  designer.SetText(In::Leds, "2");
  const DesignerAnswer answer = designer.Answer();
  EXPECT_EQ(answer.recommendation.reasonCodes, std::vector<ReasonCode>{ReasonCode::NoCalculation});
  ASSERT_TRUE(answer.plan);
  EXPECT_FALSE(answer.plan->arrangements.empty());  // two LEDs of 1.6 V on 9 V
}

// 7.4 V over the resistor in hand; the target is 20 mA. In the constant
// model, so the figures are worked by hand.
TEST(DesignerSession, TellsWhetherTheResistorInHandFits) {
  Session window("Vorwiderstand");
  DesignerSession designer;
  designer.SetText(In::LedModel, "konstant");
  designer.SetText(In::Resistor, "330R");
  // Before any press there is nothing to fit into.
  ASSERT_TRUE(designer.Answer().resistorCheck);
  EXPECT_FALSE(designer.Answer().resistorCheck->verdict);
  EXPECT_EQ(CodesOf(designer.Answer().resistorCheck->reasons),
            std::vector<ReasonCode>{ReasonCode::NoCalculation});

  designer.NotePress(window.values(), window.Start().press);
  DesignerAnswer answer = designer.Answer();
  ASSERT_TRUE(answer.resistorCheck && answer.resistorCheck->verdict);
  EXPECT_EQ(answer.resistorCheck->verdict, FitVerdict::TooSmall);  // 7.4 V / 330 = 22.42 mA
  EXPECT_EQ(answer.resistorCheck->current, "22.42");

  // Bands of 390 ohms, 5 %: 18.97 mA nominal, at most 7.4 / 370.5 = 19.97 mA.
  designer.SetText(In::Resistor, "orange-weiss-braun-gold");
  answer = designer.Answer();
  ASSERT_TRUE(answer.resistorCheck && answer.resistorCheck->verdict);
  EXPECT_EQ(answer.resistorCheck->verdict, FitVerdict::Fits);
  EXPECT_EQ(answer.resistorCheck->deviation, "-5.1");
  EXPECT_EQ(answer.resistorCheck->worstDeviation, "-0.1");

  // A text that reads two ways is checked both ways: 7.4 V / 390 = 18.97 mA,
  // 7.4 V / 39 = 189.74 mA.
  designer.SetText(In::Resistor, "390");
  answer = designer.Answer();
  EXPECT_FALSE(answer.resistorCheck);
  EXPECT_FALSE(answer.reading.HasProblem());
  ASSERT_EQ(answer.readingChecks.size(), 2u);
  EXPECT_EQ(answer.readingChecks[0].current, "18.97");
  EXPECT_EQ(answer.readingChecks[0].verdict, FitVerdict::Fits);
  EXPECT_EQ(answer.readingChecks[1].current, "189.74");
  EXPECT_EQ(answer.readingChecks[1].verdict, FitVerdict::TooSmall);

  // A text that does not read gives no check, only its problem.
  designer.SetText(In::Resistor, "braun-schwarz--schwarz");
  answer = designer.Answer();
  EXPECT_FALSE(answer.resistorCheck);
  EXPECT_TRUE(answer.readingChecks.empty());
  EXPECT_TRUE(answer.reading.HasProblem());
}

// Without a word the LEDs are on their curve: 330 ohms on the defaults (9 V,
// 1.6 V, the red family's shape) gives 22.33 mA (a separate solve of the same
// curve at 40 digits: 22.3347777 mA), where the constant model says 22.42.
TEST(DesignerSession, TheCurveIsTheDefault) {
  Session window("Vorwiderstand");
  DesignerSession designer;
  designer.SetText(In::Resistor, "330R");
  designer.NotePress(window.values(), window.Start().press);
  ASSERT_TRUE(designer.Answer().resistorCheck);
  EXPECT_EQ(designer.Answer().resistorCheck->current, "22.33");
  designer.SetText(In::LedModel, "konstant");
  EXPECT_EQ(designer.Answer().resistorCheck->current, "22.42");
  designer.SetText(In::LedModel, "linear");
  EXPECT_TRUE(designer.Answer().reading.HasProblem());
}

TEST(DesignerSession, APresetIsTypedIntoV_FAndCalculated) {
  Window window("Vorwiderstand");
  DesignerSession designer;
  window.OnPress([&designer](const CircuitValues& values, const PressAnswer& press) {
    designer.NotePress(values, press);
  });
  window.FormCreate();
  EXPECT_FALSE(designer.TypePreset(window));  // no preset chosen

  designer.SetText(In::LedModel, "konstant");  // the worst case below is worked by hand
  designer.SetText(In::Led, "weiss");
  EXPECT_EQ(designer.PresetForwardVoltage(), "3.2");
  const std::optional<PresetTyping> typing = designer.TypePreset(window);
  ASSERT_TRUE(typing);
  EXPECT_EQ(typing->leave.shown, "3.2");
  ASSERT_TRUE(typing->pushed);
  ASSERT_EQ(typing->pushed->effects.size(), 1u);
  ASSERT_EQ(typing->pushed->effects[0].kind, Effect::Kind::ShowResults);
  EXPECT_EQ(typing->pushed->effects[0].results.Resistance, "290.0");  // (9 - 3.2) / 20 mA
  // The preset's range makes the worst case: 9 - 3.6 = 5.4 V to 9 - 2.8 = 6.2 V over 290 ohms.
  const DesignerAnswer answer = designer.Answer();
  EXPECT_FALSE(answer.reading.HasProblem());
  ASSERT_TRUE(answer.recommendation.worstCase);
  EXPECT_EQ(answer.recommendation.worstCase->currentMin, "18.62");
  EXPECT_EQ(answer.recommendation.worstCase->currentMax, "21.38");

  designer.SetText(In::Led, "lila");
  EXPECT_FALSE(designer.PresetForwardVoltage());
}

}  // namespace
}  // namespace vorwiderstand::form
