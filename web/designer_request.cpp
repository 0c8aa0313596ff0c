/*
 * Turns the page's input texts into one recommendation request, and into an arrangement plan as
 * well when a count of LEDs is typed. ReadDesignerTexts fills local drafts from the texts and
 * notes each problem in the slot of the input it belongs to. The preset's range comes in before
 * the check against the last calculation, because that check needs the final ranges. The drafts
 * reach the answer only when no slot holds a problem.
 */
#include "web/designer_request.h"

#include "core/circuit/nominal_in_range.h"

namespace vorwiderstand::web {

std::string_view DesignerInputId(DesignerInput input) {
  switch (input) {
    case DesignerInput::Led:
      return "led";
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
    case DesignerInput::Leds:
      return "leds";
    case DesignerInput::Headroom:
      return "headroom";
  }
  return {};
}

DesignerRequest ReadDesignerTexts(const std::array<std::string, kDesignerInputs>& texts,
                                  const std::optional<CircuitValues>& calculated) {
  DesignerRequest answer;
  RecommendationRequest request;
  const auto text = [&texts](DesignerInput input) -> const std::string& {
    // The enum value is the index here and in `problem`, so a reordered enumerator would read
    // another input's text.
    return texts[static_cast<std::size_t>(input)];
  };
  const auto problem = [&answer](DesignerInput input) -> RequestTextProblem& {
    return answer.problems[static_cast<std::size_t>(input)];
  };
  // Each reading stores its value, or its problem at the input it is about.
  const auto read = [&](DesignerInput input, auto reader, auto& into) {
    // An empty text leaves the default in `into` and the slot at None.
    if (text(input).empty()) return;
    const auto reading = reader(text(input));
    if (reading.value) into = *reading.value;
    problem(input) = reading.problem;
  };
  const auto readRange = [&](DesignerInput min, DesignerInput max, std::optional<Interval>& into) {
    if (text(min).empty() && text(max).empty()) return;
    const RangeReading reading = ReadRangeTexts(text(min), text(max));
    into = reading.value;
    // Both ends share one reading, so only one slot is written: that of the end the reading names.
    problem(reading.end == RangeEnd::Min ? min : max) = reading.problem;
  };
  if (!text(DesignerInput::Led).empty()) {
    answer.preset = LedPresetFromName(text(DesignerInput::Led));
    if (!answer.preset) problem(DesignerInput::Led) = RequestTextProblem::UnknownPreset;
  }
  read(DesignerInput::Series, &ReadSeriesText, request.series);
  read(DesignerInput::Margin, &ReadMarginText, request.powerMargin);
  readRange(DesignerInput::SupplyMin, DesignerInput::SupplyMax, request.supply);
  readRange(DesignerInput::ForwardMin, DesignerInput::ForwardMax, request.forwardVoltage);
  read(DesignerInput::Tolerance, &ReadToleranceText, request.tolerancePercent);
  std::optional<std::int32_t> leds;
  ArrangementRequest plan;
  read(DesignerInput::Leds, &ReadLedCountText, leds);
  read(DesignerInput::Headroom, &ReadHeadroomText, plan.headroom);

  // The preset's range stands for a range not typed.
  DesignerInput forwardRangeAt = DesignerInput::ForwardMin;
  // Both ends must be empty: once either is typed, the reading above stands and the preset does
  // not replace it.
  if (answer.preset && text(DesignerInput::ForwardMin).empty() &&
      text(DesignerInput::ForwardMax).empty()) {
    request.forwardVoltage = LedPresetRange(*answer.preset);
    forwardRangeAt = DesignerInput::Led;
  }
  if (calculated) {
    if (request.supply && !NominalInRange(calculated->SupplyVoltage, *request.supply)) {
      problem(DesignerInput::SupplyMin) = RequestTextProblem::NominalOutside;
    }
    if (request.forwardVoltage &&
        !NominalInRange(calculated->ForwardVoltage, *request.forwardVoltage)) {
      problem(forwardRangeAt) = RequestTextProblem::NominalOutside;
    }
  }

  for (const RequestTextProblem p : answer.problems) {
    // One problem anywhere withholds both request and plan; the preset, stored earlier, is still
    // returned beside the problems.
    if (p != RequestTextProblem::None) return answer;
  }
  answer.request = request;
  if (leds) {
    plan.leds = *leds;
    // Copied only now, so that the plan's resistors also carry a range taken from the preset.
    plan.resistors = request;
    answer.plan = plan;
  }
  return answer;
}

}  // namespace vorwiderstand::web
