#include "core/circuit/error_box_text.h"

#include <gtest/gtest.h>

#include <string_view>

#include "core/circuit/german_texts.h"
#include "core/number/math_error.h"

namespace vorwiderstand {
namespace {

TEST(ErrorBoxText, AppendsAPeriodAfterACharacterAboveIt) {
  struct Case {
    std::string_view message;
    std::string_view shown;
  };
  const Case cases[] = {
      {"Flie\xC3\x9F"
       "kommadivision durch Null",
       "Flie\xC3\x9F"
       "kommadivision durch Null."},
      {"", ""},
      {"Fertig.", "Fertig."},
      {"a-", "a-"},   // '-' is 45, just below
      {"a/", "a/."},  // '/' is 47, just above
      {"Fehler 7", "Fehler 7."},
      {"a ", "a "},
      {"Halt!", "Halt!"},
      {"Gr\xC3\xBC\xC3\x9F", "Gr\xC3\xBC\xC3\x9F."},  // ends beyond ASCII
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(ErrorBoxText(c.message), c.shown);
  }
}

// Every message of the arithmetic ends in a letter, so each is shown with a period.
TEST(ErrorBoxText, EveryMathErrorEndsWithAPeriod) {
  EXPECT_EQ(ErrorBoxText(FaultMessage(MathErrorKind::EInvalidOp)),
            "Fehler bei Flie\xC3\x9F"
            "kommaoperation.");
  EXPECT_EQ(ErrorBoxText(FaultMessage(MathErrorKind::EZeroDivide)),
            "Flie\xC3\x9F"
            "kommadivision durch Null.");
  EXPECT_EQ(ErrorBoxText(FaultMessage(MathErrorKind::EOverflow)),
            "\xC3\x9C"
            "berlauf bei Flie\xC3\x9F"
            "kommaoperation.");
}

}  // namespace
}  // namespace vorwiderstand
