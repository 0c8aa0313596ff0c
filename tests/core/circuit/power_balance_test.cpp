#include "core/circuit/power_balance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/parsed_text.h"

namespace vorwiderstand {
namespace {

std::string Describe(const std::optional<PowerBalance>& balance) {
  if (!balance) return "none";
  const PowerBalanceTexts t = TextsOf(*balance);
  return t.supplyCurrent + " mA, " + t.ledPower + " W, " + t.resistorPower + " W, " + t.percent +
         " %";
}

ResistorBranch Branch(std::int32_t count, std::int32_t length, const char* mA, const char* watts) {
  return ResistorBranch{count, length, Parsed(mA), Parsed(watts)};
}

TEST(BalancePower, WorkedBranches) {
  const struct {
    const char* name;
    const char* supply;
    const char* forwardVoltage;
    std::vector<ResistorBranch> branches;
    const char* expected;
  } cases[] = {
      // 1.6 * 20 / 1000 = 0.032 W; 1.6 / 9 = 17.78 %.
      {"the window's defaults",
       "9",
       "1.6",
       {Branch(1, 1, "20", "0.148")},
       "20.00 mA, 0.032 W, 0.148 W, 17.8 %"},
      // 2 * 10 + 12 = 32 mA; 2 * 3 * 3 * 10 / 1000 + 2 * 3 * 12 / 1000 = 0.252 W;
      // 0.06 + 0.072 = 0.132 W; 0.252 / (12 * 0.032) = 65.625 %.
      {"two string lengths",
       "12",
       "3.0",
       {Branch(2, 3, "10", "0.03"), Branch(1, 2, "12", "0.072")},
       "32.00 mA, 0.252 W, 0.132 W, 65.6 %"},
      // One LED of 1 V on 16 V: exactly 6.25 %, which shows as 6.3 only when
      // it is not a hair below; the currents must not disturb it.
      {"an exact share",
       "16",
       "1",
       {Branch(3, 1, "7", "0.105"), Branch(2, 1, "11", "0.165")},
       "43.00 mA, 0.043 W, 0.645 W, 6.3 %"},
      // The window's circuit of 2 strings of 3 LEDs: one branch of 3 LEDs
      // carrying both strings' 40 mA; 3 * 3.3 / 12 = 82.5 %.
      {"a shared resistor",
       "12",
       "3.3",
       {Branch(1, 3, "40", "0.084")},
       "40.00 mA, 0.396 W, 0.084 W, 82.5 %"},
      {"no branch", "9", "1.6", {}, "none"},
      {"no supply", "0", "1.6", {Branch(1, 1, "20", "0.1")}, "none"},
      {"a negative supply", "-5", "1.6", {Branch(1, 1, "20", "0.1")}, "none"},
      {"no current", "9", "1.6", {Branch(1, 1, "0", "0")}, "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Describe(BalancePower(Parsed(c.supply), Parsed(c.forwardVoltage), c.branches)),
              c.expected);
  }
}

TEST(BalancePower, TheShareIsTheLedsPartOfTheSupplyPower) {
  // 100 * 0.252 W / (12 V * 32 mA) exactly, checked without the texts.
  const std::vector<ResistorBranch> branches{Branch(2, 3, "10", "0.03"),
                                             Branch(1, 2, "12", "0.072")};
  const std::optional<PowerBalance> balance = BalancePower(Parsed("12"), Parsed("3"), branches);
  ASSERT_TRUE(balance);
  EXPECT_EQ(balance->percent, Parsed("65.625"));
  EXPECT_EQ(balance->supplyCurrent, Parsed("32"));
}

}  // namespace
}  // namespace vorwiderstand
