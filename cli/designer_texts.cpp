/*
 * Gathers the texts of both option groups into one table indexed by designer input, and tells from
 * that table whether the designer's report is wanted. DesignerTextsFrom writes only the options
 * given, a range into two slots. DesignerAsked then reads the table alone, so an empty slot has to
 * mean an option not given.
 */
#include "cli/designer_texts.h"

#include <algorithm>
#include <optional>
#include <string>

namespace vorwiderstand::cli {
namespace {

using form::DesignerInput;

void Put(form::DesignerTexts& texts, DesignerInput input, const std::optional<std::string>& text) {
  if (text) texts[form::DesignerIndex(input)] = *text;
}

void PutRange(form::DesignerTexts& texts, DesignerInput min, DesignerInput max,
              const std::optional<std::string>& text) {
  if (!text) return;
  // Without a colon, find gives npos and npos + 1 wraps to 0, so both ends would get the whole
  // text: the form must be checked before this point.
  const std::size_t colon = text->find(':');
  texts[form::DesignerIndex(min)] = text->substr(0, colon);
  texts[form::DesignerIndex(max)] = text->substr(colon + 1);
}

}  // namespace

form::DesignerTexts DesignerTextsFrom(const ExtrasTexts& extras, const DesignTexts& design) {
  form::DesignerTexts texts;
  Put(texts, DesignerInput::Led, design.led);
  Put(texts, DesignerInput::Series, extras.series);
  Put(texts, DesignerInput::Margin, extras.margin);
  PutRange(texts, DesignerInput::SupplyMin, DesignerInput::SupplyMax, extras.supplyRange);
  PutRange(texts, DesignerInput::ForwardMin, DesignerInput::ForwardMax, extras.forwardVoltageRange);
  Put(texts, DesignerInput::Tolerance, extras.tolerance);
  Put(texts, DesignerInput::Leds, design.leds);
  Put(texts, DesignerInput::Headroom, design.headroom);
  Put(texts, DesignerInput::Resistor, design.resistor);
  Put(texts, DesignerInput::ResistorCode, design.resistorCode);
  Put(texts, DesignerInput::LedModel, design.ledModel);
  PutRange(texts, DesignerInput::TemperatureMin, DesignerInput::TemperatureMax,
           design.temperatureRange);
  Put(texts, DesignerInput::SpiceModel, design.spiceModel);
  // Not a minimum and a maximum, but split the same way: "2.9:5" gives 2.9 volts and 5
  // milliamperes.
  PutRange(texts, DesignerInput::SecondVoltage, DesignerInput::SecondCurrent, design.secondPoint);
  return texts;
}

// Skips the resistor's rows by their kind, not by their input, so an input added to the table
// counts here unless it has one of these two kinds.
bool DesignerAsked(const form::DesignerTexts& texts) {
  return std::any_of(form::DesignerInputs().begin(), form::DesignerInputs().end(),
                     [&texts](const form::DesignerInputRow& row) {
                       return row.kind != form::DesignerInputKind::Code &&
                              row.kind != form::DesignerInputKind::CodeKind &&
                              !texts[form::DesignerIndex(row.input)].empty();
                     });
}

}  // namespace vorwiderstand::cli
