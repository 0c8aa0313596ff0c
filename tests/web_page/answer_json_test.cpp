// The answers the page's module gives, read back as JSON: what "Bauteile
// wählen" shows for a few hand-worked cards, what choosing a preset gives, and
// the escapes of texts that reach the page. The circuit is the window's
// defaults (9.0 V, 1.6 V, 20 mA): 7.4 V over 370 ohms, 0.148 W.
#include "web/answer_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "form/designer_session.h"
#include "form/field_text.h"
#include "form/session.h"
#include "form/window.h"

namespace vorwiderstand::web {
namespace {

using form::DesignerInput;
using In = DesignerInput;
using nlohmann::json;

// A window started with its defaults and a card that has seen the start-up press.
struct Page {
  form::Window window{"Vorwiderstand"};
  form::DesignerSession designer{form::DesignerSession::InitialTexts()};
  Page() {
    window.OnPress([this](const CircuitValues& values, const form::PressAnswer& press) {
      designer.NotePress(values, press);
    });
    window.FormCreate();
  }
};

json At(const json& answer, const std::string& pointer) {
  return answer.at(json::json_pointer(pointer));
}

struct CardCase {
  const char* name;
  std::vector<std::pair<In, std::string>> texts;  // over the card's initial texts
  const char* messages;
  std::vector<std::pair<std::string, json>> shown;  // JSON pointer, expected value
};

TEST(DesignerJson, SaysWhatEachInputMeansAndStillAnswers) {
  const CardCase cases[] = {
      {"the card as it starts",
       {},
       "{}",
       {{"/series", "E12"},
        {"/worst_case", false},
        {"/recommendation/standard/below/ohms", "330"},
        {"/recommendation/standard/below/bands_text", "orange-orange-braun-silber"},
        {"/recommendation/standard/above/ohms", "390"},
        // 7.4 V / 390 ohms = 18.97 mA, 0.140 W; twice that wants 0.5 W.
        {"/recommendation/rating", "0.5"},
        {"/recommendation/reason", nullptr},
        {"/recommendation/reason_code", nullptr},
        {"/recommendation/led", nullptr},
        {"/recommendation/plan", nullptr},
        // The plot of the 390 ohms over 7 to 11 V: at 9 V (the fifth row) the
        // same 18.97 mA and 0.140 W; the parts list names the same resistor.
        {"/plot/rows/4", json::parse(R"(["9","18.97","18.97","18.97","0.140","0.140"])")},
        {"/parts_list/rows/0/value", "390"},
        {"/parts_list/rows/0/bands_text", "orange-weiß-braun-silber"},
        {"/parts_list/rows/1/count", 1},
        {"/parts_list/rows/1/value", "1.6"},
        {"/recommendation/resistor_check", nullptr}}},
      // Neither 330 nor 390 is an E96 value, so neither has an EIA-96 code.
      {"the codes beside the bands",
       {},
       "{}",
       {{"/recommendation/standard/below/letter_code", "330R"},
        {"/recommendation/standard/below/smd", "331"},
        {"/recommendation/standard/below/eia96", nullptr},
        {"/recommendation/standard/below/codes_text", "330R, SMD 331"},
        {"/recommendation/standard/above/codes_text", "390R, SMD 391"}}},
      // E96 around 370 ohms: 365 and 374, the 55th and 56th value of the series.
      {"an E96 value has four digits and its EIA-96 code",
       {{In::Series, "E96"}},
       "{}",
       {{"/recommendation/standard/below/codes_text", "365R, SMD 3650, EIA-96 55A"},
        {"/recommendation/standard/above/letter_code", "374R"},
        {"/recommendation/standard/above/smd", "3740"},
        {"/recommendation/standard/above/eia96", "56A"}}},
      // As the page passes what was typed: Latin-1 bytes, the sharp s one byte.
      {"bands typed with an umlaut: 390 ohms, 5 %",
       {{In::Resistor, FieldBytesFromUtf8("orange-wei\xC3\x9F-braun-gold")}},
       "{}",
       {{"/recommendation/resistor_check/text", "orange-wei\xC3\x9F-braun-gold"},
        {"/recommendation/resistor_check/kind", "bands"},
        {"/recommendation/resistor_check/ohms", "390"},
        {"/recommendation/resistor_check/tolerance", "5"},
        {"/recommendation/resistor_check/verdict_code", "fits"},
        {"/recommendation/resistor_check/verdict",
         "Passt: der Strom je LED liegt 5.1 % unter dem Sollwert."},
        // 7.4 V over 390 * (1 -+ 5 %) = 370.5 to 409.5 ohms.
        {"/recommendation/resistor_check/line",
         "390 Ohm (Farbringe, 5 %), 18.97 mA je LED (-5.1 %), 0.140 W, Belastbarkeit 0.5 W; "
         "Grenzf\xC3\xA4lle 18.07 bis 19.97 mA, h\xC3\xB6"
         "chstens 0.148 W"}}},
      {"three digits could be a number or a marking",
       {{In::Resistor, "471"}},
       R"({"resistor":{"kind":"note","code":"ambiguous","text":"Mehrdeutig: als Zahl 471 Ohm, als SMD-Aufdruck 470 Ohm – bitte die Art wählen."}})",
       {{"/recommendation/resistor_check", nullptr},
        {"/recommendation/rating", "0.5"},
        {"/recommendation/resistor_readings/readings/0/kind", "ohms"},
        {"/recommendation/resistor_readings/readings/0/current", "15.71"},
        {"/recommendation/resistor_readings/readings/1/kind", "smd"},
        {"/recommendation/resistor_readings/readings/1/current", "15.74"},
        {"/recommendation/resistor_readings/readings/1/line",
         "470 Ohm (SMD-Aufdruck), 15.74 mA je LED (-21.3 %), 0.117 W, Belastbarkeit 0.25 W"}}},
      // 7.4 V / 470 ohms = 15.74 mA, 21.3 % below 20 mA.
      {"three digits read as a marking",
       {{In::Resistor, "471"}, {In::ResistorCode, "smd"}},
       "{}",
       {{"/recommendation/resistor_check/kind", "smd"},
        {"/recommendation/resistor_check/ohms", "470"},
        {"/recommendation/resistor_check/current", "15.74"},
        {"/recommendation/resistor_check/verdict_code", "fits_dimmer"}}},
      // 7.4 V / 330 ohms = 22.42 mA, 12.1 % above 20 mA.
      {"three digits read as ohms: too small",
       {{In::Resistor, "330"}, {In::ResistorCode, "ohms"}},
       "{}",
       {{"/recommendation/resistor_check/verdict_code", "too_small"},
        {"/recommendation/resistor_check/line",
         "330 Ohm (Zahl), 22.42 mA je LED (+12.1 %), 0.166 W, Belastbarkeit 0.5 W"}}},
      {"a margin of one: 0.140 W is rated 0.25 W",
       {{In::Margin, "1"}},
       "{}",
       {{"/recommendation/rating", "0.25"}}},
      {"a margin below one is left out, half a range is only a note",
       {{In::Margin, "0.5"}, {In::SupplyMin, "11"}},
       R"({"margin":{"kind":"problem","code":"below_one","text":"Kleiner als 1."},
           "supplyMax":{"kind":"note","code":"range_incomplete",
             "text":"Leer: ohne beide Enden bleibt der Bereich unberücksichtigt."}})",
       {{"/worst_case", false},
        {"/recommendation/rating", "0.5"},
        {"/recommendation/worst_case", nullptr},
        {"/recommendation/standard/above/ohms", "390"}}},
      {"a margin far above a hundred",
       {{In::Margin, "1e4000"}},
       R"({"margin":{"kind":"problem","code":"above_hundred","text":"Größer als 100."}})",
       {{"/recommendation/rating", "0.5"}}},
      {"a range that leaves out the supply",
       {{In::SupplyMin, "11"}, {In::SupplyMax, "13"}, {In::Tolerance, "5"}},
       R"({"supplyMin":{"kind":"problem","code":"nominal_outside",
             "text":"Der Wert im Feld oben liegt nicht in diesem Bereich."}})",
       // The tolerance alone, on E12's 390 ohms: 370.50 to 409.50 ohms,
       // 7.4 V over them 19.97 to 18.07 mA.
       {{"/worst_case", true},
        {"/recommendation/worst_case/resistance_min", "370.50"},
        {"/recommendation/worst_case/resistance_max", "409.50"},
        {"/recommendation/worst_case/current_min", "18.07"},
        {"/recommendation/worst_case/current_max", "19.97"}}},
      {"a plan without a series",
       {{In::Series, ""}, {In::Leds, "10"}},
       R"({"series":{"kind":"note","code":"planner_series",
             "text":"Keine gewählt: die Anordnung nimmt E24."}})",
       {{"/series", nullptr},
        {"/recommendation/standard", nullptr},
        {"/recommendation/plan/leds", 10},
        {"/recommendation/plan/series", "E24"}}},
  };
  for (const CardCase& c : cases) {
    SCOPED_TRACE(c.name);
    Page page;
    // The constant model, whose figures are worked by hand above; the curve's
    // are the core's, held to ngspice there.
    page.designer.SetText(In::LedModel, "konstant");
    for (const auto& [input, text] : c.texts) page.designer.SetText(input, text);
    const json answer = json::parse(DesignerJson(page.designer.Answer(), page.designer.texts()));
    EXPECT_EQ(answer.at("messages"), json::parse(c.messages));
    for (const auto& [pointer, value] : c.shown) EXPECT_EQ(At(answer, pointer), value) << pointer;
  }
}

// The card draws the circuit from the answer: the SVG of the calculation as it starts (9 V,
// 1.6 V, 20 mA: 370 ohms, E12's 390 above it), and with a plan its recommended arrangement.
TEST(DesignerJson, CarriesTheCircuitDiagram) {
  Page page;
  std::string svg =
      json::parse(DesignerJson(page.designer.Answer(), page.designer.texts())).at("circuit_svg");
  EXPECT_TRUE(svg.starts_with("<?xml")) << svg;
  EXPECT_NE(svg.find("Berechnung: 1 Strang mit 1 LED"), std::string::npos);
  EXPECT_NE(svg.find("390 Ohm (E12)"), std::string::npos);
  EXPECT_EQ(svg.find("Empfohlene Anordnung"), std::string::npos);
  page.designer.SetText(In::Leds, "10");
  svg = json::parse(DesignerJson(page.designer.Answer(), page.designer.texts())).at("circuit_svg");
  EXPECT_NE(svg.find("Empfohlene Anordnung"), std::string::npos);
}

TEST(DesignerJson, BeforeAnyCalculationTheRecommendationSaysWhy) {
  const form::DesignerSession designer(form::DesignerSession::InitialTexts());
  const json answer = json::parse(DesignerJson(designer.Answer(), designer.texts()));
  EXPECT_EQ(answer.at("messages"), json::object());
  const json& shown = answer.at("recommendation");
  EXPECT_EQ(shown.at("standard"), nullptr);
  EXPECT_EQ(shown.at("rating"), nullptr);
  EXPECT_TRUE(shown.at("reason").is_string());
  EXPECT_EQ(shown.at("reason_code"), json::parse(R"(["no_calculation"])"));
  EXPECT_EQ(answer.at("plot"), nullptr);
  EXPECT_EQ(answer.at("parts_list"), nullptr);
}

// The plot and the parts list come as the files the card saves.
TEST(DesignerJson, CarriesThePlotAndThePartsListAsFiles) {
  Page page;
  const json answer = json::parse(DesignerJson(page.designer.Answer(), page.designer.texts()));
  const std::string svg = answer.at("plot").at("svg");
  EXPECT_TRUE(svg.starts_with("<?xml")) << svg.substr(0, 40);
  EXPECT_NE(svg.find("<title>"), std::string::npos);
  const std::string csv = answer.at("parts_list").at("csv");
  EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBFPosition;Anzahl;")) << csv.substr(0, 40);
}

TEST(DesignerJson, BeforeAnyCalculationTheResistorReadsButGetsNoVerdict) {
  form::DesignerSession designer(form::DesignerSession::InitialTexts());
  designer.SetText(In::Resistor, "4k7");
  const json check = json::parse(DesignerJson(designer.Answer(), designer.texts()))
                         .at("recommendation")
                         .at("resistor_check");
  EXPECT_EQ(check.at("ohms"), "4700");
  EXPECT_EQ(check.at("kind"), "rkm");
  EXPECT_EQ(check.at("verdict"), nullptr);
  EXPECT_EQ(check.at("current"), nullptr);
  EXPECT_EQ(check.at("reason_code"), json::parse(R"(["no_calculation"])"));
  EXPECT_EQ(check.at("line"), "4700 Ohm (Buchstabencode)");
}

TEST(PresetJson, TypesTheTypicalForwardVoltageAndCalculates) {
  Page page;
  page.designer.SetText(In::LedModel, "konstant");  // the worst case below is worked by hand
  page.designer.SetText(In::Led, "weiss");
  const std::optional<form::PresetTyping> typing = page.designer.TypePreset(page.window);
  const json answer =
      json::parse(PresetJson(page.designer.PresetForwardVoltage(), typing, false, std::nullopt,
                             page.designer.Answer(), page.designer.texts()));
  EXPECT_EQ(answer.at("typed"), "3.2");
  EXPECT_EQ(answer.at("leave"), json::parse(R"({"shown":"3.2","defaulted":false,"error":null})"));
  // (9.0 - 3.2) V / 20 mA = 290 ohms, 5.8 V * 20 mA = 0.116 W.
  EXPECT_EQ(answer.at("pushed").at("effects"),
            json::parse(R"([{"kind":"showResults","results":{"R_V":"290.0","WATT":"0.116"}}])"));
  EXPECT_EQ(At(answer, "/designer/recommendation/led"),
            json::parse(R"({"name":"weiss","typical":"3.2","min":"2.8","max":"3.6"})"));
  // E12's 330 ohms from 9.0 - 3.6 = 5.4 V to 9.0 - 2.8 = 6.2 V: 16.36 to 18.79 mA.
  EXPECT_EQ(At(answer, "/designer/recommendation/standard/above/ohms"), "330");
  EXPECT_EQ(At(answer, "/designer/recommendation/worst_case/current_min"), "16.36");
  EXPECT_EQ(At(answer, "/designer/recommendation/worst_case/current_max"), "18.79");
}

TEST(PresetJson, WithoutAPresetNothingIsTyped) {
  Page page;
  const std::optional<form::PresetTyping> typing = page.designer.TypePreset(page.window);
  const json answer =
      json::parse(PresetJson(page.designer.PresetForwardVoltage(), typing, false, std::nullopt,
                             page.designer.Answer(), page.designer.texts()));
  EXPECT_EQ(answer.at("typed"), nullptr);
  EXPECT_EQ(answer.at("leave"), nullptr);
  EXPECT_EQ(answer.at("pushed"), nullptr);
  EXPECT_EQ(At(answer, "/designer/recommendation/rating"), "0.5");
}

// Texts reach the page as JSON strings: quotes, backslashes and controls
// escaped, everything else as its UTF-8 bytes.
TEST(WindowAnswerJson, NamesEachEffectWithWhatItNeeds) {
  form::Window window("Vorwiderstand");
  window.FormCreate();
  window.Activate();
  const form::ControlRow& volt = *form::FindControl("VOLT");
  const form::ControlRow& dp = *form::FindControl("D_P");
  // Tab out of a fault: the box, then (once closed) D_P entered by the Tab, selected.
  const form::Answer leave = window.FocusLeaves(volt, "1e39", &dp, form::FocusMove::Keyboard);
  const json fault = json::parse(WindowAnswerJson(leave, window.boxOpen(), std::nullopt));
  EXPECT_EQ(fault.at("effects").size(), 1u);
  EXPECT_EQ(At(fault, "/effects/0/kind"), "showBox");
  EXPECT_EQ(At(fault, "/effects/0/box/icon"), "stop");
  EXPECT_EQ(fault.at("boxOpen"), true);
  EXPECT_EQ(fault.at("pressed"), nullptr);
  const form::Answer closed = window.BoxClosed();
  EXPECT_EQ(json::parse(WindowAnswerJson(closed, window.boxOpen(), std::nullopt)),
            json::parse(R"({"effects":[{"kind":"focus","control":"D_P","move":"keyboard"},
                                       {"kind":"selectAll","control":"D_P"}],
                            "own":false,"boxOpen":false,"pressed":null})"));
  // A field's text in UTF-8, and the fields a press found: "12" shows "12.0".
  json committed = json::parse(WindowAnswerJson(
      window.FocusLeaves(dp, "2", &volt, form::FocusMove::Mouse), false, std::nullopt));
  EXPECT_EQ(committed.at("effects"),
            json::parse(R"([{"kind":"setText","control":"D_P","text":"2"}])"));
  form::PerField<std::string> pressed{"12.0", "1.6", "20.0", "2", "1"};
  const json press = json::parse(WindowAnswerJson(window.BerechnenClick(false), false, pressed));
  // (9.0 - 1.6) V / (2 * 20 mA) = 185 ohms; 7.4 V * 40 mA = 0.296 W.
  EXPECT_EQ(press.at("effects"), json::parse(R"([{"kind":"showResults",
                                                  "results":{"R_V":"185.0","WATT":"0.296"}}])"));
  EXPECT_EQ(press.at("pressed"), json::parse(R"({"VOLT":"12.0","V_F":"1.6","I_F":"20.0",
                                                  "D_P":"2","D_R":"1"})"));
}

TEST(AnswerJson, EscapesWhatWouldEndOrBreakAString) {
  form::Session window("Vor\"wider\\stand\t");
  window.Start();
  EXPECT_EQ(LeaveJson(window.Leave(InputField::VOLT, "1e39")),
            "{\"shown\":null,\"defaulted\":false,\"error\":{\"text\":\"\xC3\x9C"
            "berlauf bei Flie\xC3\x9F"
            "kommaoperation.\",\"caption\":\"Vor\\\"wider\\\\stand\\t\",\"icon\":\"stop\"}}");
}

}  // namespace
}  // namespace vorwiderstand::web
