#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/circuit/arrangement_plan.h"
#include "core/circuit/circuit_values.h"
#include "core/circuit/recommendation.h"
#include "core/circuit/resistor_fit.h"
#include "core/circuit/supply_sweep.h"
#include "form/designer_input.h"
#include "form/designer_reading.h"
#include "form/session.h"
#include "form/window.h"

// "Bauteile wählen" without a page: what the designer answers for the
// circuit the window last calculated. A front end passes each input's text
// as it changes and every press of Berechnen, and shows the answer; the
// command line does the same once with its options' texts. Like the window's
// session it never blocks, never calls back and never throws an EMathError.
namespace vorwiderstand::form {

struct DesignerAnswer {
  DesignerReading reading;
  // For the last calculation that completed; before one, or after a press
  // that raised, nothing can be recommended and the reason says so.
  Recommendation recommendation;
  // When a count of LEDs fits: planned with the quantities the last press
  // found (its outcome aside: the planner needs only the committed fields).
  std::optional<ArrangementPlan> plan;
  // When the resistor in hand reads: whether it fits the last calculation
  // that completed, with the request's ranges and tolerance (the bands'
  // tolerance wins over the request's).
  std::optional<ResistorFit> resistorCheck;
  // The same for each reading of a text that reads two ways, in the order of
  // reading.resistorReadings.
  std::vector<ResistorFit> readingChecks;
  // The circuit as the last calculation that completed left it, for what is drawn of it, and
  // how the current of its resistor to fit moves with the supply (SweepSupply, with the
  // reading's request).
  std::optional<CircuitValues> calculated;
  std::optional<SupplySweep> sweep;
};

// What choosing a preset did to the window: V_F typed with the preset's
// typical value and committed, then Berechnen pushed, as a person would do it.
struct PresetTyping {
  LeaveAnswer leave;
  std::optional<Answer> pushed;  // what the push answered; none when the commit raised
};

class DesignerSession {
 public:
  // Every input empty: the command line's start, where an option not given is
  // an input left empty.
  DesignerSession() = default;
  explicit DesignerSession(DesignerTexts texts) : texts_(std::move(texts)) {}

  // The texts a new card shows (DesignerInputs()'s `initial`): series E12, margin 2.
  static DesignerTexts InitialTexts();

  // An input now shows `bytes` (the bytes of FieldBytes).
  void SetText(DesignerInput input, std::string bytes);
  const DesignerTexts& texts() const { return texts_; }

  // Berechnen was pressed on the window's session, which now holds `values`;
  // `answer` is what the press gave. Call after every press, start-up's too.
  void NotePress(const CircuitValues& values, const PressAnswer& answer);

  // The typical forward voltage of the preset the led input names, as the
  // text a person would type into V_F; empty without a valid preset.
  //   led "weiss" -> "3.2";  led "" or "lila" -> empty
  std::optional<std::string_view> PresetForwardVoltage() const;

  // Types the preset's forward voltage into V_F of `window` and pushes
  // Berechnen when the commit did not raise. The window tells of the press
  // (Window::OnPress): a designer that answers for it listens there. Empty
  // without a valid preset.
  std::optional<PresetTyping> TypePreset(Window& window) const;

  // The answer for the texts and the last press.
  DesignerAnswer Answer() const;

 private:
  DesignerTexts texts_{};
  std::optional<CircuitValues> pressed_;     // as the last press found them
  std::optional<CircuitValues> calculated_;  // as the last completed calculation left them
};

}  // namespace vorwiderstand::form
