/*
 * Turns a supply, a resistor and the LEDs into current, power and LED voltage. LoadOf first asks
 * ModelOf for a diode model and solves its operating point; without one it takes the forward
 * voltage as fixed.
 */
#include "core/circuit/led_load.h"

#include "core/circuit/led_preset.h"
#include "core/circuit/operating_point.h"
#include "core/circuit/resistor_load.h"

namespace vorwiderstand {

std::string_view LedModelKindName(LedModelKind kind) {
  return kind == LedModelKind::Curve ? "kurve" : "konstant";
}

std::optional<DiodeModel> ModelOf(const LedCurve& curve, Extended80 forwardVoltage) {
  if (curve.kind == LedModelKind::Constant) return std::nullopt;
  // A pasted model wins over shape, designCurrent and forwardVoltage, but not over the constant
  // kind tested before it.
  if (curve.pasted) return curve.pasted;
  const LedShape shape = curve.shape ? *curve.shape : LedShapeOfForwardVoltage(forwardVoltage);
  return AnchoredModel(shape, forwardVoltage, curve.designCurrent);
}

LedLoad LoadOf(const LedCurve& curve, Extended80 supply, Extended80 forwardVoltage,
               std::int32_t seriesCount, std::int32_t parallelCount, Extended80 ohms,
               Extended80 celsius) {
  if (const std::optional<DiodeModel> model = ModelOf(curve, forwardVoltage)) {
    const OperatingPoint point = SolveOperatingPoint(
        AtTemperature(*model, celsius), StringCircuit{supply, ohms, seriesCount, parallelCount});
    // The resistor carries all strings together: 0.02 A in each of 2 strings makes 0.04 A, at 100
    // ohms 0.16 W.
    const Extended80 total = Multiply(point.amperes, FromInt32(parallelCount));
    return LedLoad{Multiply(point.amperes, FromInt32(1000)), Multiply(Multiply(ohms, total), total),
                   point.ledVolts};
  }
  const Extended80 resistorVoltage =
      Subtract(supply, Multiply(forwardVoltage, FromInt32(seriesCount)));
  // Equality lands here too, and returning before the division keeps zero ohms from raising.
  if (!IsLess(kExtendedZero, resistorVoltage)) {
    return LedLoad{kExtendedZero, kExtendedZero, forwardVoltage};
  }
  return LedLoad{CurrentPerLed(resistorVoltage, ohms, parallelCount),
                 ResistorPower(resistorVoltage, ohms), forwardVoltage};
}

}  // namespace vorwiderstand
