/*
 * Turns the designer's raw texts into a recommendation request and, when an LED count is given, a
 * plan around it. ReadDesignerTexts drives the steps and a Reader carries the texts and the result
 * through them, writing values into the request and messages into the slot of the input concerned.
 * A text that does not fit leaves its value unset and reading goes on, so one pass can report on
 * several inputs. The order matters: the preset comes before what builds on its shape and range,
 * the checks against the nominal values come after the ranges, and the plan comes last because it
 * takes over the finished request.
 */
#include "form/designer_reading.h"

#include <utility>

#include "core/circuit/german_texts.h"
#include "core/circuit/nominal_in_range.h"
#include "core/circuit/spice_model_text.h"
#include "core/circuit/standard_series.h"
#include "core/number/math_error.h"
#include "core/number/real48.h"

namespace vorwiderstand::form {
namespace {

// Pairs the code from ProblemCodeName, meant for programs, with the sentence a person reads.
DesignerMessage ProblemMessage(RequestTextProblem problem) {
  return DesignerMessage{DesignerMessage::Kind::Problem, std::string{ProblemCodeName(problem)},
                         std::string{RequestTextProblemText(problem)}};
}

// Reads the texts input by input, keeping each problem at its input.
class Reader {
 public:
  // Keeps references to both arguments, so the texts and the reading have to outlive the Reader.
  Reader(const DesignerTexts& texts, DesignerReading& reading) : texts_(texts), reading_(reading) {}

  const std::string& text(DesignerInput input) const { return texts_[DesignerIndex(input)]; }
  bool empty(DesignerInput input) const { return text(input).empty(); }

  void problem(DesignerInput input, RequestTextProblem problem) {
    // An input has one slot, so a later message for it replaces an earlier one.
    reading_.messages[DesignerIndex(input)] = ProblemMessage(problem);
  }
  void message(DesignerInput input, DesignerMessage message) {
    reading_.messages[DesignerIndex(input)] = std::move(message);
  }
  void note(DesignerInput input, std::string code, std::string text) {
    reading_.messages[DesignerIndex(input)] =
        DesignerMessage{DesignerMessage::Kind::Note, std::move(code), std::move(text)};
  }

  // Stores the value of a text that fits into `into`.
  template <typename Read, typename T>
  void read(DesignerInput input, Read reader, std::optional<T>& into) {
    // An empty text is no problem: `into` keeps what it held and no message is written.
    if (empty(input)) return;
    const auto reading = reader(text(input));
    if (reading.value) {
      into = *reading.value;
    } else {
      problem(input, reading.problem);
    }
  }

  // A range when both ends are given and fit; half a range is a note at the
  // empty end. Returns whether both ends were given.
  bool readRange(DesignerInput min, DesignerInput max, std::optional<Interval>& into) {
    // Both ends empty means no range was asked for, so there is no note either.
    if (empty(min) && empty(max)) return false;
    if (empty(min) || empty(max)) {
      note(empty(min) ? min : max, "range_incomplete", std::string{kRangeIncompleteNote});
      return false;
    }
    const RangeReading reading = ReadRangeTexts(text(min), text(max));
    if (reading.value) {
      into = reading.value;
    } else {
      // The message goes to the end that the reading names. The result is still true, since the
      // range was given even though it does not fit; the caller relies on that to keep a preset's
      // range from taking its place.
      problem(reading.end == RangeEnd::Min ? min : max, reading.problem);
    }
    return true;
  }

 private:
  const DesignerTexts& texts_;
  DesignerReading& reading_;
};

void ReadResistorInHand(Reader& reader, DesignerReading& reading) {
  using In = DesignerInput;
  std::optional<ResistorCodeKind> kind;
  // An unknown kind ends the reading here, before the resistor's own text is looked at: read under
  // another kind, the same text could give a different resistor. With no kind given, `kind` stays
  // empty and is passed on that way.
  if (!reader.empty(In::ResistorCode)) {
    kind = ResistorCodeKindFromName(reader.text(In::ResistorCode));
    if (!kind) {
      reader.message(In::ResistorCode,
                     DesignerMessage{DesignerMessage::Kind::Problem, "unknown_code_kind",
                                     std::string{kUnknownResistorCodeKind}});
      return;
    }
  }
  if (reader.empty(In::Resistor)) return;
  ResistorCodeReading code = ReadResistorCode(reader.text(In::Resistor), kind);
  if (code.resistor) {
    reading.resistor = std::move(code.resistor);
  } else if (!code.readings.empty()) {
    // The text can be read in more than one way or needs a choice, so this is a note that does not
    // count in HasProblem, and the possible readings are handed on.
    reader.note(In::Resistor, std::string{ResistorCodeRefusalName(code.refusal)},
                std::move(code.message));
    reading.resistorReadings = std::move(code.readings);
  } else {
    reader.message(In::Resistor, DesignerMessage{DesignerMessage::Kind::Problem,
                                                 std::string{ResistorCodeRefusalName(code.refusal)},
                                                 std::move(code.message)});
  }
}

}  // namespace

std::string_view ProblemCodeName(RequestTextProblem problem) {
  // There is no default case, so a compiler can warn when a new enumerator has no code. The return
  // after the switch serves only values outside the enum.
  switch (problem) {
    case RequestTextProblem::None:
      return "none";
    case RequestTextProblem::NotANumber:
      return "not_a_number";
    case RequestTextProblem::TooLarge:
      return "too_large";
    case RequestTextProblem::BelowOne:
      return "below_one";
    case RequestTextProblem::AboveHundred:
      return "above_hundred";
    case RequestTextProblem::Negative:
      return "negative";
    case RequestTextProblem::NotBelowHundred:
      return "not_below_hundred";
    case RequestTextProblem::UnknownSeries:
      return "unknown_series";
    case RequestTextProblem::UnknownPreset:
      return "unknown_preset";
    case RequestTextProblem::MinAboveMax:
      return "min_above_max";
    case RequestTextProblem::NotWhole:
      return "not_whole";
    case RequestTextProblem::OutsideLedCount:
      return "outside_led_count";
    case RequestTextProblem::NominalOutside:
      return "nominal_outside";
    case RequestTextProblem::BelowAbsoluteZero:
      return "below_absolute_zero";
  }
  return "unknown";
}

bool DesignerReading::HasProblem() const {
  for (const std::optional<DesignerMessage>& m : messages) {
    // Notes are passed over: a half-filled range, for example, does not make the reading a failed
    // one.
    if (m && m->kind == DesignerMessage::Kind::Problem) return true;
  }
  return false;
}

DesignerReading ReadDesignerTexts(const DesignerTexts& texts,
                                  const std::optional<CircuitValues>& pressed) {
  using In = DesignerInput;
  DesignerReading reading;
  Reader reader(texts, reading);
  RecommendationRequest& request = reading.request;

  if (!reader.empty(In::Led)) {
    // An unknown name leaves the preset empty, so the steps below that use its shape, current and
    // range are skipped.
    reading.preset = LedPresetFromName(reader.text(In::Led));
    if (!reading.preset) reader.problem(In::Led, RequestTextProblem::UnknownPreset);
  }
  reader.read(
      In::Series, [](std::string_view text) { return ReadSeriesText(text); }, request.series);
  // Read into a local optional first, so that an empty or unfit text leaves the request's default
  // margin in place. The headroom below is handled the same way.
  std::optional<Extended80> margin;
  reader.read(
      In::Margin, [](std::string_view text) { return ReadMarginText(text); }, margin);
  if (margin) request.powerMargin = *margin;
  reader.readRange(In::SupplyMin, In::SupplyMax, request.supply);
  // Kept for the preset further down, which fills in a range only when the person did not give
  // both ends.
  const bool forwardRangeGiven =
      reader.readRange(In::ForwardMin, In::ForwardMax, request.forwardVoltage);
  reader.read(
      In::Tolerance, [](std::string_view text) { return ReadToleranceText(text); },
      request.tolerancePercent);
  std::optional<std::int32_t> leds;
  reader.read(
      In::Leds, [](std::string_view text) { return ReadLedCountText(text); }, leds);
  std::optional<Extended80> headroom;
  reader.read(
      In::Headroom, [](std::string_view text) { return ReadHeadroomText(text); }, headroom);

  ReadResistorInHand(reader, reading);

  // The LEDs on their curve unless the constant model is asked for; a preset
  // gives the curve its shape and the LEDs their largest current.
  request.led.kind = LedModelKind::Curve;
  // An unknown model name gets a message, and the kind stays at the curve set above.
  if (!reader.empty(In::LedModel)) {
    const std::string& model = reader.text(In::LedModel);
    if (model == LedModelKindName(LedModelKind::Constant)) {
      request.led.kind = LedModelKind::Constant;
    } else if (model != LedModelKindName(LedModelKind::Curve)) {
      reader.message(In::LedModel,
                     DesignerMessage{DesignerMessage::Kind::Problem, "unknown_led_model",
                                     std::string{kUnknownLedModel}});
    }
  }
  if (reading.preset) {
    // Has to come before the second datasheet point, which starts from this shape when there is
    // one.
    request.led.shape = LedPresetShape(*reading.preset);
    request.led.maxCurrent = LedPresetMaxCurrent(*reading.preset);
  }
  // A second datasheet point fixes the slope of the curve through the first.
  std::optional<Extended80> secondVolts, secondMilliamps;
  reader.read(
      In::SecondVoltage, [](std::string_view text) { return ReadNumberText(text); }, secondVolts);
  reader.read(
      In::SecondCurrent, [](std::string_view text) { return ReadNumberText(text); },
      secondMilliamps);
  if (secondVolts.has_value() != secondMilliamps.has_value()) {
    reader.note(secondVolts ? In::SecondCurrent : In::SecondVoltage, "range_incomplete",
                std::string{kRangeIncompleteNote});
  } else if (secondVolts && pressed) {
    // The first point is the pressed forward voltage and current, so without `pressed` no curve is
    // fitted. The starting shape is the preset's, or else one chosen by the forward voltage.
    const LedShape shape = request.led.shape
                               ? *request.led.shape
                               : LedShapeOfForwardVoltage(LoadReal48(pressed->ForwardVoltage));
    std::optional<LedShape> fitted;
    // A math error in the fit leaves `fitted` empty and so ends in the unfit_second_point message
    // below instead of leaving this function.
    try {
      fitted = ShapeThroughSecondPoint(shape, LoadReal48(pressed->ForwardVoltage),
                                       LoadReal48(pressed->ForwardCurrent), *secondVolts,
                                       *secondMilliamps);
    } catch (const EMathError&) {
    }
    if (fitted) {
      // Replaces the preset's shape only; its largest current stays in force.
      request.led.shape = fitted;
    } else {
      reader.message(In::SecondVoltage,
                     DesignerMessage{DesignerMessage::Kind::Problem, "unfit_second_point",
                                     std::string{kUnfitSecondPoint}});
    }
  }
  // A pasted model is the person's own datasheet: it replaces the anchored curve.
  if (!reader.empty(In::SpiceModel)) {
    if (const std::optional<DiodeModel> pasted = ReadSpiceModelText(reader.text(In::SpiceModel))) {
      // Only `pasted` is set here; the kind and shape read above stay in the request beside it.
      request.led.pasted = pasted;
    } else {
      reader.message(In::SpiceModel,
                     DesignerMessage{DesignerMessage::Kind::Problem, "unread_spice_model",
                                     std::string{kUnreadSpiceModel}});
    }
  }
  // Follows the same steps as readRange, but through ReadTemperatureRangeTexts, which applies the
  // rules for temperatures.
  if (!reader.empty(In::TemperatureMin) || !reader.empty(In::TemperatureMax)) {
    if (reader.empty(In::TemperatureMin) || reader.empty(In::TemperatureMax)) {
      reader.note(reader.empty(In::TemperatureMin) ? In::TemperatureMin : In::TemperatureMax,
                  "range_incomplete", std::string{kRangeIncompleteNote});
    } else {
      const RangeReading range = ReadTemperatureRangeTexts(reader.text(In::TemperatureMin),
                                                           reader.text(In::TemperatureMax));
      if (range.value) {
        request.temperature = range.value;
      } else {
        reader.problem(range.end == RangeEnd::Min ? In::TemperatureMin : In::TemperatureMax,
                       range.problem);
      }
    }
  }

  // Half a range counts as not given, so the preset's range is used beside the note. A full range
  // that did not fit counts as given: its problem stands and the preset does not cover it up.
  // presetRange records where the range came from.
  if (reading.preset && !forwardRangeGiven) {
    request.forwardVoltage = LedPresetRange(*reading.preset);
    reading.presetRange = true;
  }
  if (pressed) {
    // A range has to contain the nominal value it surrounds. One that does not is reported and
    // dropped, so the request does not carry it on. Without `pressed` there is nothing to compare
    // with and the ranges stay as read.
    if (request.supply && !NominalInRange(pressed->SupplyVoltage, *request.supply)) {
      reader.problem(In::SupplyMin, RequestTextProblem::NominalOutside);
      request.supply.reset();
    }
    if (request.forwardVoltage &&
        !NominalInRange(pressed->ForwardVoltage, *request.forwardVoltage)) {
      // The message belongs where the range came from: at the preset if that supplied it,
      // otherwise at the lower end the person typed.
      reader.problem(reading.presetRange ? In::Led : In::ForwardMin,
                     RequestTextProblem::NominalOutside);
      request.forwardVoltage.reset();
      reading.presetRange = false;
    }
  }

  // Runs last so that the plan gets the request with its ranges already checked. A headroom
  // without an LED count is read for its message but has no further effect.
  if (leds) {
    ArrangementRequest plan;
    plan.leds = *leds;
    if (headroom) plan.headroom = *headroom;
    plan.resistors = request;
    reading.plan = plan;
    // Asks about the text and not the value: a series that was typed but not recognised keeps its
    // problem message, and only an empty input gets the note naming the planner's default series.
    if (reader.empty(In::Series)) {
      reader.note(In::Series, "planner_series",
                  PlannerSeriesNote(StandardSeriesName(kPlannerDefaultSeries)));
    }
  }
  return reading;
}

}  // namespace vorwiderstand::form
