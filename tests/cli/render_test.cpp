#include "cli/render.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "cli/field_run.h"

namespace vorwiderstand::cli {
namespace {

TEST(ToUtf8, KeepsWellFormedUtf8AndReadsOtherBytesAsLatin1) {
  struct Case {
    std::string_view bytes;
    std::string_view utf8;
  };
  const Case cases[] = {
      {"12.5", "12.5"},
      {"", ""},
      {"5\xB0", "5\xC2\xB0"},                    // a lone Latin-1 degree sign
      {"\xC3\xA4", "\xC3\xA4"},                  // a well-formed two-byte "ä"
      {"\xE2\x82\xAC", "\xE2\x82\xAC"},          // three bytes
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // four bytes
      {"\xC3", "\xC3\x83"},                      // cut short at the end
      {"\xE2\x82"
       "5",
       "\xC3\xA2\xC2\x82"
       "5"},                                                     // cut short before an ASCII byte
      {"\xC0\x80", "\xC3\x80\xC2\x80"},                          // overlong NUL
      {"\xE0\x80\xAF", "\xC3\xA0\xC2\x80\xC2\xAF"},              // overlong "/"
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},              // a surrogate
      {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},  // above U+10FFFF
      {"\xFF\xFE", "\xC3\xBF\xC3\xBE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string{c.bytes}));
    EXPECT_EQ(ToUtf8(c.bytes), c.utf8);
  }
}

// A caption with an umlaut is one character wider than its bytes would say otherwise: the
// texts after the captions line up by characters.
TEST(ReportLines, LineUpByCharactersNotBytes) {
  const std::string_view captions[] = {"Grün", "Rot", "Blau"};
  EXPECT_EQ(CaptionWidth(captions), 4u);
  std::string lines;
  for (const std::string_view caption : captions) {
    AppendReportLine(lines, caption, "1", CaptionWidth(captions));
  }
  EXPECT_EQ(lines,
            "Grün: 1\n"
            "Rot:  1\n"
            "Blau: 1\n");
}

using Given = form::PerField<std::optional<std::string>>;

TEST(RenderJson, OneLineWithEveryKeyInOrder) {
  const std::string big = "1" + std::string(39, '0');
  struct Case {
    const char* name;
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
       "prog: warning: VOLT (Spannung in Volt): \"abc\xC2\xB0\" is not a number; using 9.0\n"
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
