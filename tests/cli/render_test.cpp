/*
 * Runs sets of typed field texts through RunFields and compares the complete rendering, JSON or
 * plain text, with a literal. Comparing whole strings pins key order, spacing, quoting and line
 * ends together. The inputs stand in the order VOLT, V_F, I_F, D_P, D_R, which is also the order
 * of the output.
 */
#include "cli/render.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cli/field_run.h"

namespace vorwiderstand::cli {
namespace {

using Given = form::PerField<std::optional<std::string>>;

TEST(RenderJson, OneLineWithEveryKeyInOrder) {
  // This is 1e39, beyond the largest Real48 of about 1.7e38, so VOLT overflows even with other
  // characters after the digits. Only this first fault is reported; the 1e10 for D_R just keeps
  // its typed text.
  const std::string big = "1" + std::string(39, '0');
  struct Case {
    const char* name;
    // An absent text takes the default silently, while an empty or unreadable one is listed as
    // defaulted: V_F and D_P are in that list, I_F is not.
    Given given;
    std::string json;
  };
  const Case cases[] = {
      // 3 V for two LEDs of 1.6 V: -0.2 V over the resistor, -10 ohms at 20 mA.
      {"defaulted fields and the notice",
       {"3", "zwei", std::nullopt, "", "2"},
       R"({"VOLT":"3.0","V_F":"1.6","I_F":"20.0","D_P":"1","D_R":"2","R_V":"-10.0",)"
       R"("WATT":"-0.004","notice":true,"error":null,"defaulted":["V_F","D_P"]})"},
      {"a commit fault: the typed text stays, Latin-1 bytes and quotes included",
       {big + "\xB0\"\n", std::nullopt, std::nullopt, std::nullopt, "1e10"},
       R"({"VOLT":")" + big + "\xC2\xB0" + R"(\"\n","V_F":"1.6","I_F":"20.0","D_P":"1",)" +
           R"("D_R":"1e10","R_V":null,"WATT":null,"notice":false,"error":{"field":"VOLT",)" +
           R"("kind":"EOverflow","message":"Überlauf bei Fließkommaoperation."},"defaulted":[]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RenderJson(RunFields(c.given)), c.json);
  }
}

TEST(RenderHuman, CaptionsResultsAndDiagnostics) {
  struct Case {
    const char* name;
    Given given;
    std::string out;
    std::string err;
  };
  const Case cases[] = {
      {"a warning, then the error: every stderr line under the program's name",
       {"abc\xB0", std::nullopt, std::nullopt, "1e10", std::nullopt},
       "Spannung in Volt:     9.0\n"
       "Diodenspannung [V]:   1.6\n"
       "Diodenstrom [mA]:     20.0\n"
       "Anzah LED parallel:   1e10\n"
       "Anzahl LED in Reihe:  1\n",
       "prog: Warnung: VOLT (Spannung in Volt): \"abc\xC2\xB0\" ist keine Zahl; es gilt 9.0\n"
       "prog: D_P (Anzah LED parallel): Fehler bei Fließkommaoperation.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HumanText text = RenderHuman(RunFields(c.given), "prog");
    EXPECT_EQ(text.out, c.out);
    EXPECT_EQ(text.err, c.err);
  }
}

}  // namespace
}  // namespace vorwiderstand::cli
