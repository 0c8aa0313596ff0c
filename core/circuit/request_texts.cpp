#include "core/circuit/request_texts.h"

#include "core/number/math_error.h"
#include "core/number/parse_number.h"

namespace vorwiderstand {
namespace {

template <typename T>
RequestTextReading<T> Problem(RequestTextProblem problem) {
  RequestTextReading<T> reading;
  reading.problem = problem;
  return reading;
}

// A finite number, or why the text is not one.
RequestTextReading<Extended80> ReadFiniteNumber(std::string_view text) {
  ParsedNumber parsed;
  try {
    parsed = ParseNumber(text);
  } catch (const EMathError&) {
    return Problem<Extended80>(RequestTextProblem::TooLarge);
  }
  if (parsed.errorPosition != 0) return Problem<Extended80>(RequestTextProblem::NotANumber);
  if (parsed.value.IsInfinity()) return Problem<Extended80>(RequestTextProblem::TooLarge);
  return {parsed.value, RequestTextProblem::None};
}

}  // namespace

RequestTextReading<StandardSeries> ReadSeriesText(std::string_view text) {
  if (const std::optional<StandardSeries> series = StandardSeriesFromName(text)) {
    return {series, RequestTextProblem::None};
  }
  return Problem<StandardSeries>(RequestTextProblem::UnknownSeries);
}

RequestTextReading<Extended80> ReadMarginText(std::string_view text) {
  RequestTextReading<Extended80> reading = ReadFiniteNumber(text);
  if (reading.value && IsLess(*reading.value, kExtendedOne)) {
    return Problem<Extended80>(RequestTextProblem::BelowOne);
  }
  return reading;
}

RequestTextReading<Extended80> ReadToleranceText(std::string_view text) {
  RequestTextReading<Extended80> reading = ReadFiniteNumber(text);
  if (!reading.value) return reading;
  if (IsLess(*reading.value, kExtendedZero)) {
    return Problem<Extended80>(RequestTextProblem::Negative);
  }
  if (!IsLess(*reading.value, FromInt32(100))) {
    return Problem<Extended80>(RequestTextProblem::NotBelowHundred);
  }
  return reading;
}

RangeReading ReadRangeTexts(std::string_view minText, std::string_view maxText) {
  const auto problem = [](RequestTextProblem kind, RangeEnd end) {
    return RangeReading{std::nullopt, kind, end};
  };
  const RequestTextReading<Extended80> min = ReadFiniteNumber(minText);
  if (!min.value) return problem(min.problem, RangeEnd::Min);
  const RequestTextReading<Extended80> max = ReadFiniteNumber(maxText);
  if (!max.value) return problem(max.problem, RangeEnd::Max);
  if (IsLess(*min.value, kExtendedZero))
    return problem(RequestTextProblem::Negative, RangeEnd::Min);
  if (IsLess(*max.value, kExtendedZero))
    return problem(RequestTextProblem::Negative, RangeEnd::Max);
  if (IsLess(*max.value, *min.value))
    return problem(RequestTextProblem::MinAboveMax, RangeEnd::Min);
  return {Interval{*min.value, *max.value}, RequestTextProblem::None, RangeEnd::Min};
}

}  // namespace vorwiderstand
