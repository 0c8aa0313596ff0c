#include "report/parts_list.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/circuit/german_texts.h"
#include "tests/support/circuit_inputs.h"
#include "tests/support/parsed_text.h"

namespace vorwiderstand::report {
namespace {

PartsSource SourceOf(const CircuitInputs& in, const RecommendationRequest& request) {
  const CircuitValues values = Calculated(in);
  return PartsSource{values, request, Recommend(values, request), std::nullopt, std::nullopt};
}

// A row on one line: position, count, part, value, series, tolerance,
// rating, bands, preset, current; "-" for an empty column.
std::string Describe(const PartsRow& row) {
  const auto or_dash = [](const std::optional<std::string>& text) { return text.value_or("-"); };
  std::string bands = ColourBandsText(row.bands);
  return std::to_string(row.position) + " " + std::to_string(row.count) + " " +
         (row.kind == PartKind::Resistor ? "R" : "LED") + " " + row.value + " " +
         or_dash(row.series) + " " + or_dash(row.tolerance) + " " + or_dash(row.rating) + " " +
         (bands.empty() ? "-" : bands) + " " + or_dash(row.preset) + " " + or_dash(row.current);
}

std::vector<std::string> Described(const std::vector<PartsRow>& rows) {
  std::vector<std::string> lines;
  for (const PartsRow& row : rows) lines.push_back(Describe(row));
  return lines;
}

RecommendationRequest WithSeries(StandardSeries series) {
  RecommendationRequest request;
  request.series = series;
  return request;
}

TEST(PartsListOf, TheCalculation) {
  // 12 V, 3 LEDs of 3.1 V at 20 mA: 135 ohms -> E12 150 at 5 %; the worst
  // case's power 2.7^2 / 142.5 = 0.051 W, twice that needs 0.125 W.
  RecommendationRequest e12at5 = WithSeries(StandardSeries::E12);
  e12at5.tolerancePercent = FromInt32(5);
  EXPECT_EQ(Described(PartsListOf(SourceOf({"12", "3.1", "20", 1, 3}, e12at5))),
            (std::vector<std::string>{"1 1 R 150 E12 5 0.125 braun-grün-braun-gold - -",
                                      "2 3 LED 3.1 - - - - - 20"}));
  // Without a tolerance the E12 resistor is the series' own 10 % (silver band).
  EXPECT_EQ(Describe(PartsListOf(
                SourceOf({"12", "3.1", "20", 1, 3}, WithSeries(StandardSeries::E12)))[0]),
            "1 1 R 150 E12 10 0.125 braun-grün-braun-silber - -");
  // No series: the exact 6 V / 40 mA = 150 ohms, 0.24 W -> 0.5 W; 2 x 3 LEDs.
  EXPECT_EQ(Described(PartsListOf(SourceOf({"12", "2.0", "20", 2, 3}, {}))),
            (std::vector<std::string>{"1 1 R 150.00 - - 0.5 - - -", "2 6 LED 2 - - - - - 20"}));
}

TEST(PartsListOf, TheRecommendedArrangement) {
  // 10 LEDs of 2.0 V at 20 mA on 9 V, E24, 1 V headroom: 4 in a string at
  // most, so 3 strings: 1 x 4 LEDs with (9 - 8) / 20 mA = 50 -> 51 ohms
  // (1 / 51 W), 2 x 3 LEDs with 150 ohms (9 / 150 W); every rating 0.125 W.
  PartsSource source = SourceOf({"9", "2.0", "20", 1, 1}, WithSeries(StandardSeries::E24));
  source.preset = LedPresetFromName("rot");
  ArrangementRequest asked;
  asked.leds = 10;
  asked.resistors = source.request;
  source.plan = PlanArrangements(source.values, asked);
  ASSERT_TRUE(source.plan->recommended);
  EXPECT_EQ(Described(PartsListOf(source)),
            (std::vector<std::string>{"1 1 R 51 E24 5 0.125 grün-braun-schwarz-gold - -",
                                      "2 2 R 150 E24 5 0.125 braun-grün-braun-gold - -",
                                      "3 10 LED 2 - - - - rot 20"}));

  // Groups that need the same resistor are one row to order.
  Arrangement& recommended = source.plan->arrangements[*source.plan->recommended];
  recommended.groups[0].resistor = recommended.groups[1].resistor;
  recommended.groups[0].rating = recommended.groups[1].rating;
  EXPECT_EQ(Described(PartsListOf(source)),
            (std::vector<std::string>{"1 3 R 150 E24 5 0.125 braun-grün-braun-gold - -",
                                      "2 10 LED 2 - - - - rot 20"}));
}

TEST(PartsListOf, NothingToBuild) {
  EXPECT_TRUE(PartsListOf(PartsSource{}).empty());
  // Two 2 V LEDs on 3 V stay dark.
  EXPECT_TRUE(PartsListOf(SourceOf({"3", "2", "20", 1, 2}, {})).empty());
}

TEST(PartsListCsv, GermanSpreadsheetBytes) {
  RecommendationRequest e12at5 = WithSeries(StandardSeries::E12);
  e12at5.tolerancePercent = Parsed("0.5");
  std::vector<PartsRow> rows = PartsListOf(SourceOf({"12", "3.1", "20", 1, 3}, e12at5));
  PartsRow odd;
  odd.position = 3;
  odd.count = 1;
  odd.kind = PartKind::Led;
  odd.value = "1.25";
  odd.preset = "a;\"b\"";
  rows.push_back(odd);
  EXPECT_EQ(PartsListCsv(rows),
            "\xEF\xBB\xBF"
            "Position;Anzahl;Bauteil;Wert;Einheit;Normreihe;Toleranz [%];Belastbarkeit [W];"
            "Farbringe;LED-Typ;Strom [mA]\r\n"
            "1;1;Widerstand;150;Ohm;E12;0,5;0,125;braun-grün-braun-grün;;\r\n"
            "2;3;LED;3,1;V;;;;;;20\r\n"
            "3;1;LED;1,25;V;;;;;\"a;\"\"b\"\"\";\r\n");
}

TEST(PartsListJson, BothFlavours) {
  const std::vector<PartsRow> rows =
      PartsListOf(SourceOf({"12", "3.1", "20", 1, 3}, WithSeries(StandardSeries::E12)));
  const std::string resistor =
      R"({"position":1,"count":1,"part":"resistor","value":"150","unit":"Ohm","series":"E12",)"
      R"("tolerance":"10","rating":"0.125","bands":["brown","green","brown","silver"],)";
  const std::string led =
      R"({"position":2,"count":3,"part":"led","value":"3.1","unit":"V","series":null,)"
      R"("tolerance":null,"rating":null,"bands":null,)";
  EXPECT_EQ(
      JsonText(PartsListJson(rows, JsonFlavour::CommandLine)),
      "[" + resistor + R"("led":null,"current":null},)" + led + R"("led":null,"current":"20"}])");
  EXPECT_EQ(JsonText(PartsListJson(rows, JsonFlavour::Page)),
            "[" + resistor +
                R"("bands_text":"braun-grün-braun-silber","led":null,"current":null},)" + led +
                R"("bands_text":null,"led":null,"current":"20"}])");
}

}  // namespace
}  // namespace vorwiderstand::report
