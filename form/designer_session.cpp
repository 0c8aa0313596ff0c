#include "form/designer_session.h"

namespace vorwiderstand::form {

DesignerTexts DesignerSession::InitialTexts() {
  DesignerTexts texts;
  for (const DesignerInputRow& row : DesignerInputs()) {
    texts[DesignerIndex(row.input)] = std::string{row.initial};
  }
  return texts;
}

void DesignerSession::SetText(DesignerInput input, std::string bytes) {
  texts_[DesignerIndex(input)] = std::move(bytes);
}

void DesignerSession::NotePress(const CircuitValues& values, const PressAnswer& answer) {
  pressed_ = values;
  if (answer.results) {
    calculated_ = values;
  } else {
    calculated_.reset();
  }
}

std::optional<std::string_view> DesignerSession::PresetForwardVoltage() const {
  const std::optional<LedPreset> preset =
      LedPresetFromName(texts_[DesignerIndex(DesignerInput::Led)]);
  // The empty text is tested by itself, so it gives no voltage whatever LedPresetFromName returns
  // for it.
  if (!preset || texts_[DesignerIndex(DesignerInput::Led)].empty()) return std::nullopt;
  return preset->typical;
}

std::optional<PresetTyping> DesignerSession::TypePreset(Window& window) const {
  const std::optional<std::string_view> typical = PresetForwardVoltage();
  if (!typical) return std::nullopt;
  PresetTyping typing{window.Type(InputField::V_F, *typical), std::nullopt};
  if (!typing.leave.fault) typing.pushed = window.Push();
  return typing;
}

DesignerAnswer DesignerSession::Answer() const {
  DesignerAnswer answer{ReadDesignerTexts(texts_, pressed_),
                        Recommendation{},
                        std::nullopt,
                        std::nullopt,
                        {},
                        calculated_,
                        std::nullopt};
  answer.recommendation = Recommend(calculated_, answer.reading.request);
  if (answer.reading.plan) answer.plan = PlanArrangements(pressed_, *answer.reading.plan);
  const auto check = [&](const ReadResistor& resistor) {
    return CheckResistorFit(calculated_, answer.reading.request,
                            ResistorInHand{resistor.ohms, resistor.tolerancePercent});
  };
  if (const std::optional<ReadResistor>& resistor = answer.reading.resistor) {
    answer.resistorCheck = check(*resistor);
  }
  for (const ReadResistor& reading : answer.reading.resistorReadings) {
    answer.readingChecks.push_back(check(reading));
  }
  answer.sweep = SweepSupply(calculated_, answer.reading.request);
  return answer;
}

}  // namespace vorwiderstand::form
