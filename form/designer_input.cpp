/*
 * Keeps the designer's inputs in one constant table and finds a row by its enum value or its id.
 * The table is fixed at compile time, so the span and references handed out stay valid while the
 * program runs. Both lookups read the same rows, one by index and one by a scan.
 */
#include "form/designer_input.h"

#include "core/circuit/german_texts.h"

namespace vorwiderstand::form {
namespace {

using Kind = DesignerInputKind;
using In = DesignerInput;

// What an empty range stands for: the field's own value, at both ends.
constexpr std::string_view kAsTheField = "der Wert im Feld oben";

// The rows have to follow the order of the DesignerInput enumerators, because DesignerInputOf uses
// the value as the index: a row out of place would hand out another input's caption and kind. The
// two ends of a range name each other in otherEnd, so they are added or removed as a pair.
constexpr std::array<DesignerInputRow, kDesignerInputs> kRows = {{
    {In::Led, "led", Kind::Preset, kLedPresetCaption, "", kNoSeriesText, std::nullopt},
    {In::Series, "series", Kind::Series, kSeriesCaption, "E12", kNoSeriesText, std::nullopt},
    {In::Margin, "margin", Kind::Number, kMarginCaption, "2", "2", std::nullopt},
    {In::SupplyMin, "supplyMin", Kind::RangeMin, kSupplyRangeCaption, "", kAsTheField,
     In::SupplyMax},
    {In::SupplyMax, "supplyMax", Kind::RangeMax, kSupplyRangeCaption, "", kAsTheField,
     In::SupplyMin},
    {In::ForwardMin, "forwardMin", Kind::RangeMin, kForwardVoltageRangeCaption, "", kAsTheField,
     In::ForwardMax},
    {In::ForwardMax, "forwardMax", Kind::RangeMax, kForwardVoltageRangeCaption, "", kAsTheField,
     In::ForwardMin},
    {In::Tolerance, "tolerance", Kind::Number, kToleranceCaption, "", "0", std::nullopt},
    {In::Leds, "leds", Kind::Number, kPlanLedsCaption, "", kNoSeriesText, std::nullopt},
    {In::Headroom, "headroom", Kind::Number, kHeadroomCaption, "", "1.0", std::nullopt},
    {In::Resistor, "resistor", Kind::Code, kResistorInHandCaption, "", kNoSeriesText, std::nullopt},
    {In::ResistorCode, "resistorCode", Kind::CodeKind, kResistorCodeCaption, "",
     kResistorCodeAutomatic, std::nullopt},
    {In::LedModel, "ledModel", Kind::LedModel, kLedModelCaption, "", kLedModelCurveText,
     std::nullopt},
    {In::TemperatureMin, "temperatureMin", Kind::RangeMin, kTemperatureRangeCaption, "", "25",
     In::TemperatureMax},
    {In::TemperatureMax, "temperatureMax", Kind::RangeMax, kTemperatureRangeCaption, "", "25",
     In::TemperatureMin},
    {In::SpiceModel, "spiceModel", Kind::Text, kSpiceModelCaption, "", kSpiceModelNone,
     std::nullopt},
    {In::SecondVoltage, "secondVoltage", Kind::Number, kSecondVoltageCaption, "", kSecondPointNone,
     std::nullopt},
    {In::SecondCurrent, "secondCurrent", Kind::Number, kSecondCurrentCaption, "", kSecondPointNone,
     std::nullopt},
}};

}  // namespace

std::span<const DesignerInputRow> DesignerInputs() {
  return kRows;
}

const DesignerInputRow& DesignerInputOf(DesignerInput input) {
  // No search: Margin has the value 2 and so gets the third row.
  return kRows[DesignerIndex(input)];
}

std::optional<DesignerInput> DesignerInputFromId(std::string_view id) {
  // The comparison is exact, upper and lower case included, and an empty text matches no row.
  for (const DesignerInputRow& row : kRows) {
    if (row.id == id) return row.input;
  }
  return std::nullopt;
}

}  // namespace vorwiderstand::form
