#include "form/session.h"

#include <gtest/gtest.h>

#include <string>

#include "core/circuit/circuit_values.h"

namespace vorwiderstand::form {
namespace {

const std::string kTitle = "Vorwiderstand";

// The texts and results below are the window's, worked out by hand from the defaults
// (9.0 V, 1.6 V, 20.0 mA, 1, 1: (9 - 1.6) / 20 mA = 370 ohms, 7.4 V * 20 mA = 0.148 W).
TEST(Session, StartShowsTheDefaultsAndTheFirstResults) {
  Session session(kTitle);
  const StartAnswer start = session.Start();
  EXPECT_EQ(start.fields, (PerField<std::string>{"9.0", "1.6", "20.0", "1", "1"}));
  ASSERT_TRUE(start.press.results);
  EXPECT_EQ(start.press.results->Resistance, "370.0");
  EXPECT_EQ(start.press.results->Power, "0.148");
  EXPECT_FALSE(start.press.notice);
  EXPECT_FALSE(start.press.error);
}

TEST(Session, LeavingAFieldShowsWhatWasCommitted) {
  struct Case {
    InputField field;
    std::string typed;
    std::string shown;
    bool defaulted;
  };
  const Case cases[] = {
      {InputField::VOLT, "12", "12.0", false}, {InputField::V_F, "1.66", "1.7", false},
      {InputField::VOLT, "abc", "9.0", true},  {InputField::I_F, "", "20.0", true},
      {InputField::D_R, "2.9", "2", false},    {InputField::VOLT, "5\xB0", "9.0", true},
  };
  for (const Case& c : cases) {
    Session session(kTitle);
    session.Start();
    const LeaveAnswer answer = session.Leave(c.field, c.typed);
    EXPECT_EQ(answer.shown, c.shown) << c.typed;
    EXPECT_EQ(answer.defaulted, c.defaulted) << c.typed;
    EXPECT_FALSE(answer.fault);
    EXPECT_FALSE(answer.error);
  }
}

// A failed commit shows the error box and changes nothing stored; the field keeps the typed
// text, which the session does not answer.
TEST(Session, AFaultInACommitShowsTheErrorBoxAndStoresNothing) {
  struct Case {
    InputField field;
    std::string typed;
    MathErrorKind fault;
    std::string boxText;
  };
  const Case cases[] = {
      {InputField::VOLT, "1e39", MathErrorKind::EOverflow,
       "\xC3\x9C"
       "berlauf bei Flie\xC3\x9F"
       "kommaoperation."},
      {InputField::D_R, "1e10", MathErrorKind::EInvalidOp,
       "Fehler bei Flie\xC3\x9F"
       "kommaoperation."},
  };
  for (const Case& c : cases) {
    Session session(kTitle);
    session.Start();
    const CircuitValues before = session.values();
    const LeaveAnswer answer = session.Leave(c.field, c.typed);
    EXPECT_FALSE(answer.shown);
    EXPECT_EQ(answer.fault, c.fault);
    EXPECT_EQ(answer.error, (Box{c.boxText, kTitle, Box::Icon::Stop}));
    EXPECT_EQ(session.values(), before);
  }
}

TEST(Session, TooSmallASupplyGivesTheNoticeBeforeTheResults) {
  Session session(kTitle);
  session.Start();
  session.Leave(InputField::VOLT, "3");
  session.Leave(InputField::D_R, "2");
  const PressAnswer answer = session.Press();
  EXPECT_EQ(answer.notice, (Box{"Spannung zu klein", "Hinweis", Box::Icon::None}));
  ASSERT_TRUE(answer.results);
  // (3 - 2 * 1.6) V / 20 mA = -10 ohms; -0.2 V * 20 mA = -0.004 W.
  EXPECT_EQ(answer.results->Resistance, "-10.0");
  EXPECT_EQ(answer.results->Power, "-0.004");
  EXPECT_FALSE(answer.error);
}

// With no current the division fails after the notice was due: the person sees the notice,
// then the error box, and the labels keep their texts.
TEST(Session, ANoticeCanBeFollowedByTheErrorBox) {
  Session session(kTitle);
  session.Start();
  session.Leave(InputField::VOLT, "3");
  session.Leave(InputField::D_R, "2");
  session.Leave(InputField::I_F, "0");
  const PressAnswer answer = session.Press();
  EXPECT_TRUE(answer.notice);
  EXPECT_FALSE(answer.results);
  EXPECT_EQ(answer.fault, MathErrorKind::EZeroDivide);
  EXPECT_EQ(answer.error, (Box{"Flie\xC3\x9F"
                               "kommadivision durch Null.",
                               kTitle, Box::Icon::Stop}));
}

// What the calculation stored before the fault stays stored; the next calculation after
// correcting the field works normally.
TEST(Session, AFaultInTheCalculationKeepsWhatWasStoredBeforeIt) {
  Session session(kTitle);
  session.Start();
  const CircuitValues before = session.values();
  session.Leave(InputField::D_P, "0");
  const PressAnswer failed = session.Press();
  EXPECT_FALSE(failed.notice);
  EXPECT_EQ(failed.fault, MathErrorKind::EZeroDivide);
  EXPECT_EQ(session.values().TotalCurrent.bytes[0], 0);  // 20 mA * 0 strings
  EXPECT_EQ(session.values().Resistance, before.Resistance);
  EXPECT_EQ(session.values().Power, before.Power);

  session.Leave(InputField::D_P, "1");
  const PressAnswer again = session.Press();
  ASSERT_TRUE(again.results);
  EXPECT_EQ(again.results->Resistance, "370.0");
}

// Start-up stores the defaults again, whatever was committed before.
TEST(Session, StartForgetsEarlierCommits) {
  Session session(kTitle);
  session.Start();
  session.Leave(InputField::VOLT, "12");
  session.Start();
  Session fresh(kTitle);
  fresh.Start();
  EXPECT_EQ(session.values(), fresh.values());
  EXPECT_EQ(session.values().SupplyVoltage, DefaultCircuitValues().SupplyVoltage);
}

}  // namespace
}  // namespace vorwiderstand::form
