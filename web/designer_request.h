#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/circuit/arrangement_plan.h"
#include "core/circuit/circuit_values.h"
#include "core/circuit/led_preset.h"
#include "core/circuit/recommendation.h"
#include "core/circuit/request_texts.h"

// What the inputs of "Bauteile wählen" ask for. The page always asks for the
// rating and where the power goes; the series, the power margin, the worst
// case, an LED preset and a plan as the inputs say.
namespace vorwiderstand::web {

// The page's inputs, in the order the script passes their texts.
enum class DesignerInput {
  Led,
  Series,
  Margin,
  SupplyMin,
  SupplyMax,
  ForwardMin,
  ForwardMax,
  Tolerance,
  Leds,
  Headroom,
};
inline constexpr std::size_t kDesignerInputs = 10;

// The id of an input on the page: "led", "series", "margin", "supplyMin", ...
std::string_view DesignerInputId(DesignerInput input);

struct DesignerRequest {
  // Set when every text fits.
  std::optional<RecommendationRequest> request;
  std::optional<LedPreset> preset;
  std::optional<ArrangementRequest> plan;  // when a count of LEDs is given
  // What is wrong with each input's text; None where it fits.
  std::array<RequestTextProblem, kDesignerInputs> problems{};
};

// Reads the texts (bytes, as the core reads them) by the same rules as the
// command line's options: an empty input is an option not given (the margin
// is then 2, the headroom 1); a range with one end empty has a problem at that
// end ("" is not a number); a preset's range stands for a forward-voltage
// range not given. `calculated`, the quantities of the last completed
// calculation, must lie within the ranges, as the command line requires of
// its fields: a supply or forward voltage outside is NominalOutside at the
// range's first end (or at the preset, whose range it is).
//   {"", "E12", "2", "", "", "", "", "5", "", ""} -> E12, margin 2, tolerance 5
DesignerRequest ReadDesignerTexts(const std::array<std::string, kDesignerInputs>& texts,
                                  const std::optional<CircuitValues>& calculated);

}  // namespace vorwiderstand::web
