#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/circuit/recommendation.h"
#include "core/circuit/request_texts.h"

// What the inputs of "Bauteile wählen" ask for. The page always asks for the
// rating; the series, the power margin and the worst case as the inputs say.
namespace vorwiderstand::web {

// The page's inputs, in the order the script passes their texts.
enum class DesignerInput {
  Series,
  Margin,
  SupplyMin,
  SupplyMax,
  ForwardMin,
  ForwardMax,
  Tolerance
};
inline constexpr std::size_t kDesignerInputs = 7;

// The id of an input on the page: "series", "margin", "supplyMin", ...
std::string_view DesignerInputId(DesignerInput input);

struct DesignerRequest {
  // Set when every text fits.
  std::optional<RecommendationRequest> request;
  // What is wrong with each input's text; None where it fits.
  std::array<RequestTextProblem, kDesignerInputs> problems{};
};

// Reads the texts (bytes, as the core reads them) by the same rules as the
// command line's options: an empty series, margin, tolerance or range (both
// ends empty) is not asked for, as an option not given; the margin is then 2.
// A range with one end empty has a problem at that end ("" is not a number).
//   {"E12", "2", "", "", "", "", "5"} -> E12, margin 2, tolerance 5, no ranges
DesignerRequest ReadDesignerTexts(const std::array<std::string, kDesignerInputs>& texts);

}  // namespace vorwiderstand::web
