#include "web/designer_request.h"

namespace vorwiderstand::web {

std::string_view DesignerInputId(DesignerInput input) {
  switch (input) {
    case DesignerInput::Series:
      return "series";
    case DesignerInput::Margin:
      return "margin";
    case DesignerInput::SupplyMin:
      return "supplyMin";
    case DesignerInput::SupplyMax:
      return "supplyMax";
    case DesignerInput::ForwardMin:
      return "forwardMin";
    case DesignerInput::ForwardMax:
      return "forwardMax";
    case DesignerInput::Tolerance:
      return "tolerance";
  }
  return {};
}

DesignerRequest ReadDesignerTexts(const std::array<std::string, kDesignerInputs>& texts) {
  DesignerRequest answer;
  RecommendationRequest request;
  const auto text = [&texts](DesignerInput input) -> const std::string& {
    return texts[static_cast<std::size_t>(input)];
  };
  const auto problem = [&answer](DesignerInput input) -> RequestTextProblem& {
    return answer.problems[static_cast<std::size_t>(input)];
  };
  // Each reading stores its value, or its problem at the input it is about.
  const auto read = [&](DesignerInput input, auto reader, auto& into) {
    if (text(input).empty()) return;
    const auto reading = reader(text(input));
    if (reading.value) into = *reading.value;
    problem(input) = reading.problem;
  };
  const auto readRange = [&](DesignerInput min, DesignerInput max, std::optional<Interval>& into) {
    if (text(min).empty() && text(max).empty()) return;
    const RangeReading reading = ReadRangeTexts(text(min), text(max));
    into = reading.value;
    problem(reading.end == RangeEnd::Min ? min : max) = reading.problem;
  };
  read(DesignerInput::Series, &ReadSeriesText, request.series);
  read(DesignerInput::Margin, &ReadMarginText, request.powerMargin);
  readRange(DesignerInput::SupplyMin, DesignerInput::SupplyMax, request.supply);
  readRange(DesignerInput::ForwardMin, DesignerInput::ForwardMax, request.forwardVoltage);
  read(DesignerInput::Tolerance, &ReadToleranceText, request.tolerancePercent);
  for (const RequestTextProblem p : answer.problems) {
    if (p != RequestTextProblem::None) return answer;
  }
  answer.request = request;
  return answer;
}

}  // namespace vorwiderstand::web
