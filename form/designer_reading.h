#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/circuit/arrangement_plan.h"
#include "core/circuit/circuit_values.h"
#include "core/circuit/led_preset.h"
#include "core/circuit/recommendation.h"
#include "core/circuit/request_texts.h"
#include "core/circuit/resistor_code_reading.h"
#include "form/designer_input.h"

// How the texts of "Bauteile wählen" are read, all inputs together: each input
// gets nothing to say, a problem (its text is left out) or a note (it is fine,
// but the person should know what it means), and what the texts ask for is
// built from the inputs without a problem, so one slip never blanks the rest.
namespace vorwiderstand::form {

struct DesignerMessage {
  enum class Kind { Problem, Note };
  Kind kind = Kind::Problem;
  // A stable snake_case code for programs ("not_a_number", "range_incomplete"),
  // and the German sentence the card shows beside the input.
  std::string code;
  std::string text;
};

// The code of a problem the core finds in a text:
//   NotANumber -> "not_a_number";  NominalOutside -> "nominal_outside"
std::string_view ProblemCodeName(RequestTextProblem problem);

struct DesignerReading {
  std::array<std::optional<DesignerMessage>, kDesignerInputs> messages;
  std::optional<LedPreset> preset;
  // The request of the recommendation; the forward-voltage range is the
  // preset's when `presetRange`.
  RecommendationRequest request;
  bool presetRange = false;
  // The planner's request, when a count of LEDs fits.
  std::optional<ArrangementRequest> plan;
  // The resistor in hand, when its text reads one way; when it reads two ways
  // and no kind is named, each reading, until the code input says which.
  std::optional<ReadResistor> resistor;
  std::vector<ReadResistor> resistorReadings;

  bool HasProblem() const;
  const std::optional<DesignerMessage>& message(DesignerInput input) const {
    return messages[DesignerIndex(input)];
  }
};

// Reads `texts` for a circuit whose last press of Berechnen found `pressed`
// (empty before the first press, or when no press followed a commit that
// raised). The rules, input by input:
//   - An empty input is not given: no preset, no series, margin 2, no range,
//     tolerance 0, no plan, headroom 1.0 (DesignerInputs()'s emptyMeans).
//   - A text is read by the core's rules (request_texts.h); one that does not
//     fit is a problem at its input and is left out.
//   - A range with one end empty is left out, and the empty end says so
//     ("range_incomplete", a note): the card says that empty inputs count for
//     nothing, so half a range is no error, only nothing yet.
//   - A range whose ends fit but which leaves out the value its field holds in
//     `pressed` ("nominal_outside") is a problem at its lower end: the worst
//     case and the planner would work from a circuit the range rules out.
//   - A preset's forward-voltage range stands for a forward-voltage range not
//     given (or only half given); outside it, the problem is at the preset.
//   - A plan asked for without a series uses kPlannerDefaultSeries, and the
//     series input says so ("planner_series", a note).
//   - The resistor in hand is read by ReadResistorCode as the kind the code
//     input names, or by its unambiguous rules when that is empty; a refusal
//     is a problem at the resistor with the refusal's code and message, but a
//     text that reads two ways is a note ("ambiguous") and both readings are
//     kept in `resistorReadings`. A kind
//     that is none of "ohms", "rkm", "smd", "bands" is a problem at the code
//     input ("unknown_code_kind"), and the resistor is then not read.
// Examples (defaults 9.0 V, 1.6 V, 20 mA pressed):
//   margin "0.5" -> problem "below_one" at margin; the request has margin 2
//   supplyMin "11", supplyMax "" -> note "range_incomplete" at supplyMax, no supply range
//   supplyMin "11", supplyMax "13" -> problem "nominal_outside" at supplyMin
//   resistor "471" -> note "ambiguous" at resistor, readings 471 (ohms) and 470 (smd);
//     with resistorCode "smd" -> 470 ohms
//   led "weiss", leds "10" -> forward range 2.8 to 3.6 from the preset; if V_F
//     is still 1.6, problem "nominal_outside" at led; note "planner_series" at series
DesignerReading ReadDesignerTexts(const DesignerTexts& texts,
                                  const std::optional<CircuitValues>& pressed);

}  // namespace vorwiderstand::form
