/*
 * Turns the texts of a request into a number, a series or a range, or into the one problem that
 * stopped the reading. Except for the series, each text first passes through ReadNumberText, which
 * refuses anything that is not a finite number and turns EMathError into a problem. The other
 * readers hand its problem on unchanged and only then apply their own limits. The two range
 * readers share ReadBoundedRange and differ only in the floor they give it.
 */
#include "core/circuit/request_texts.h"

#include "core/circuit/arrangement_plan.h"
#include "core/number/math_error.h"
#include "core/number/parse_number.h"
#include "core/number/trunc_to_integer.h"

namespace vorwiderstand {
namespace {

// Leaves `value` empty, which keeps value and problem consistent as long as None is not passed.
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
  // The error position comes first because the value of a text that did not parse means nothing; 0
  // stands for no error.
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
  // The limit is the left operand, so exactly 100 passes. A reading that already failed skips both
  // checks and keeps its own problem.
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
  // Negated, so that 100 itself is refused: 99.9 is less than 100 and passes, 100 is not.
  if (!IsLess(*reading.value, FromInt32(100))) {
    return Problem<Extended80>(RequestTextProblem::NotBelowHundred);
  }
  return reading;
}

RequestTextReading<std::int32_t> ReadLedCountText(std::string_view text) {
  const RequestTextReading<Extended80> number = ReadNumberText(text);
  if (!number.value) return Problem<std::int32_t>(number.problem);
  const Extended80 value = *number.value;
  // Runs before the fraction check, so "0.5" is reported as outside the count, not as a fraction.
  if (IsLess(value, kExtendedOne) || IsLess(FromInt32(kMaxPlannedLeds), value)) {
    return Problem<std::int32_t>(RequestTextProblem::OutsideLedCount);
  }
  // Between 1 and kMaxPlannedLeds, so the truncation cannot raise.
  const std::int32_t leds = TruncToInteger(value);
  // 2.5 truncates to 2, and 2 < 2.5 gives the fraction away; 10.0 truncates to 10 and passes.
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

namespace {

// Both ends read, each above its floor (`belowFloor` says when it is not, the problem
// `below`), and MIN not above MAX; the first check that fails names its end.
RangeReading ReadBoundedRange(std::string_view minText, std::string_view maxText,
                              bool (*belowFloor)(const Extended80&), RequestTextProblem below) {
  const auto problem = [](RequestTextProblem kind, RangeEnd end) {
    return RangeReading{std::nullopt, kind, end};
  };
  const RequestTextReading<Extended80> min = ReadNumberText(minText);
  if (!min.value) return problem(min.problem, RangeEnd::Min);
  const RequestTextReading<Extended80> max = ReadNumberText(maxText);
  if (!max.value) return problem(max.problem, RangeEnd::Max);
  if (belowFloor(*min.value)) return problem(below, RangeEnd::Min);
  if (belowFloor(*max.value)) return problem(below, RangeEnd::Max);
  // Equal ends pass and give a range of a single point.
  if (IsLess(*max.value, *min.value))
    return problem(RequestTextProblem::MinAboveMax, RangeEnd::Min);
  // The end has no meaning on success; Min is just the default.
  return {Interval{*min.value, *max.value}, RequestTextProblem::None, RangeEnd::Min};
}

bool IsNegative(const Extended80& value) {
  return IsLess(value, kExtendedZero);
}

// At or below -273.15 °C (the nearest value).
bool IsAtOrBelowAbsoluteZero(const Extended80& value) {
  constexpr Extended80 kAbsoluteZero = Extended80::FromBits(0xC007, 0x8893'3333'3333'3333);
  // Negated so that the floor itself is refused too, whereas IsNegative lets its own limit, 0,
  // pass.
  return !IsLess(kAbsoluteZero, value);
}

}  // namespace

RangeReading ReadRangeTexts(std::string_view minText, std::string_view maxText) {
  return ReadBoundedRange(minText, maxText, &IsNegative, RequestTextProblem::Negative);
}

RangeReading ReadTemperatureRangeTexts(std::string_view minText, std::string_view maxText) {
  return ReadBoundedRange(minText, maxText, &IsAtOrBelowAbsoluteZero,
                          RequestTextProblem::BelowAbsoluteZero);
}

}  // namespace vorwiderstand
