#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/circuit/diode_model.h"
#include "core/number/extended80.h"

namespace vorwiderstand {

// How the LEDs' voltage follows their current.
//   Curve:    SPICE's diode through the typed forward voltage at the typed
//             current (AnchoredModel): the voltage rises with the current
//             and falls with the temperature, as a real LED's does.
//   Constant: the forward voltage stays what it was at the typed current,
//             whatever the current and the temperature: the textbook's model.
enum class LedModelKind { Curve, Constant };

// "kurve", "konstant": the names a person types and the JSON carries.
std::string_view LedModelKindName(LedModelKind kind);

// The LEDs of a circuit: the model, the shape of the curve (empty: the family
// of the forward voltage, LedShapeOfForwardVoltage), the current at which the
// forward voltage was given (mA), and the largest DC current they take (mA;
// empty when not known). A pasted SPICE model replaces the anchored one.
// Left as it is, the constant model: what the circuit's own calculation and
// a textbook assume.
struct LedCurve {
  LedModelKind kind = LedModelKind::Constant;
  std::optional<LedShape> shape;
  Extended80 designCurrent = FromInt32(20);
  std::optional<Extended80> maxCurrent;
  std::optional<DiodeModel> pasted;
};

// The SPICE model the curve stands for at a forward voltage of `forwardVoltage`:
// the pasted one, or AnchoredModel of its shape (the family's when empty) at
// (designCurrent, forwardVoltage). Empty for the constant model and where no
// curve passes (a forward voltage or current not above 0).
// Raises EMathError as the operations do.
std::optional<DiodeModel> ModelOf(const LedCurve& curve, Extended80 forwardVoltage);

// What a resistor of `ohms` does in a circuit of `parallelCount` strings of
// `seriesCount` LEDs (counts at least 1) on `supply` volts, the LEDs having
// `forwardVoltage` at the design current and a temperature of `celsius`:
// the current per LED (mA), the resistor's power (W) and the voltage of one
// LED (V).
//   Constant: resistor voltage U_R = supply - forwardVoltage * seriesCount;
//     current U_R / ohms / parallelCount * 1000 and power U_R^2 / ohms
//     (CurrentPerLed, ResistorPower), 0 and 0 where U_R is not above 0; the
//     LED voltage is forwardVoltage.
//   Curve: the operating point of ModelOf at `celsius` (SolveOperatingPoint);
//     power (ohms * parallelCount * I) * parallelCount * I. Where no curve
//     passes, the constant model's figures.
// Raises EMathError as the operations do (a zero resistor divides by zero in
// the constant model).
struct LedLoad {
  Extended80 current;   // mA per LED
  Extended80 power;     // W in the resistor
  Extended80 ledVolts;  // V per LED
};
LedLoad LoadOf(const LedCurve& curve, Extended80 supply, Extended80 forwardVoltage,
               std::int32_t seriesCount, std::int32_t parallelCount, Extended80 ohms,
               Extended80 celsius);

}  // namespace vorwiderstand
