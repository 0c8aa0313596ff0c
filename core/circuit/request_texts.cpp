#include "core/circuit/request_texts.h"

#include "core/circuit/arrangement_plan.h"
#include "core/number/math_error.h"
#include "core/number/parse_number.h"
#include "core/number/trunc_to_integer.h"

namespace vorwiderstand {
namespace {

template <typename T>
RequestTextReading<T> Problem(RequestTextProblem problem) {
  RequestTextReading<T> reading;
  reading.problem = problem;
  return reading;
}

}  // namespace

RequestTextReading<Extended80> ReadNumberText(std::string_view text) {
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

RequestTextReading<StandardSeries> ReadSeriesText(std::string_view text) {
  if (const std::optional<StandardSeries> series = StandardSeriesFromName(text)) {
    return {series, RequestTextProblem::None};
  }
  return Problem<StandardSeries>(RequestTextProblem::UnknownSeries);
}

RequestTextReading<Extended80> ReadMarginText(std::string_view text) {
  RequestTextReading<Extended80> reading = ReadNumberText(text);
  if (reading.value && IsLess(*reading.value, kExtendedOne)) {
    return Problem<Extended80>(RequestTextProblem::BelowOne);
  }
  if (reading.value && IsLess(FromInt32(kMaxPowerMargin), *reading.value)) {
    return Problem<Extended80>(RequestTextProblem::AboveHundred);
  }
  return reading;
}

RequestTextReading<Extended80> ReadToleranceText(std::string_view text) {
  RequestTextReading<Extended80> reading = ReadNumberText(text);
  if (!reading.value) return reading;
  if (IsLess(*reading.value, kExtendedZero)) {
    return Problem<Extended80>(RequestTextProblem::Negative);
  }
  if (!IsLess(*reading.value, FromInt32(100))) {
    return Problem<Extended80>(RequestTextProblem::NotBelowHundred);
  }
  return reading;
}

RequestTextReading<std::int32_t> ReadLedCountText(std::string_view text) {
  const RequestTextReading<Extended80> number = ReadNumberText(text);
  if (!number.value) return Problem<std::int32_t>(number.problem);
  const Extended80 value = *number.value;
  if (IsLess(value, kExtendedOne) || IsLess(FromInt32(kMaxPlannedLeds), value)) {
    return Problem<std::int32_t>(RequestTextProblem::OutsideLedCount);
  }
  // Between 1 and kMaxPlannedLeds, so the truncation cannot raise.
  const std::int32_t leds = TruncToInteger(value);
  if (IsLess(FromInt32(leds), value)) return Problem<std::int32_t>(RequestTextProblem::NotWhole);
  return {leds, RequestTextProblem::None};
}

RequestTextReading<Extended80> ReadHeadroomText(std::string_view text) {
  RequestTextReading<Extended80> reading = ReadNumberText(text);
  if (reading.value && IsLess(*reading.value, kExtendedZero)) {
    return Problem<Extended80>(RequestTextProblem::Negative);
  }
  return reading;
}

RangeReading ReadRangeTexts(std::string_view minText, std::string_view maxText) {
  const auto problem = [](RequestTextProblem kind, RangeEnd end) {
    return RangeReading{std::nullopt, kind, end};
  };
  const RequestTextReading<Extended80> min = ReadNumberText(minText);
  if (!min.value) return problem(min.problem, RangeEnd::Min);
  const RequestTextReading<Extended80> max = ReadNumberText(maxText);
  if (!max.value) return problem(max.problem, RangeEnd::Max);
  if (IsLess(*min.value, kExtendedZero))
    return problem(RequestTextProblem::Negative, RangeEnd::Min);
  if (IsLess(*max.value, kExtendedZero))
    return problem(RequestTextProblem::Negative, RangeEnd::Max);
  if (IsLess(*max.value, *min.value))
    return problem(RequestTextProblem::MinAboveMax, RangeEnd::Min);
  return {Interval{*min.value, *max.value}, RequestTextProblem::None, RangeEnd::Min};
}

RangeReading ReadTemperatureRangeTexts(std::string_view minText, std::string_view maxText) {
  const auto problem = [](RequestTextProblem kind, RangeEnd end) {
    return RangeReading{std::nullopt, kind, end};
  };
  const RequestTextReading<Extended80> min = ReadNumberText(minText);
  if (!min.value) return problem(min.problem, RangeEnd::Min);
  const RequestTextReading<Extended80> max = ReadNumberText(maxText);
  if (!max.value) return problem(max.problem, RangeEnd::Max);
  // -273.15, the nearest value.
  constexpr Extended80 kAbsoluteZero = Extended80::FromBits(0xC007, 0x8893'3333'3333'3333);
  if (!IsLess(kAbsoluteZero, *min.value))
    return problem(RequestTextProblem::BelowAbsoluteZero, RangeEnd::Min);
  if (!IsLess(kAbsoluteZero, *max.value))
    return problem(RequestTextProblem::BelowAbsoluteZero, RangeEnd::Max);
  if (IsLess(*max.value, *min.value))
    return problem(RequestTextProblem::MinAboveMax, RangeEnd::Min);
  return {Interval{*min.value, *max.value}, RequestTextProblem::None, RangeEnd::Min};
}

}  // namespace vorwiderstand
