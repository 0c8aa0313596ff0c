/*
 * Fits a diode curve to the voltage and current given for an LED and evaluates it at a chosen
 * temperature. AnchoredModel turns an LedShape and one point into a DiodeModel, AtTemperature
 * reduces that to three figures, and DiodeVoltage and DiodeCurrent work on those. A second point
 * goes through ShapeThroughSecondPoint first, which adjusts the shape before it is anchored.
 * Points come in milliamps, while the diode formulas take amperes.
 */
#include "core/circuit/diode_model.h"

#include <utility>

#include "core/number/extended80_exp_log.h"
#include "core/number/trunc_to_integer.h"

namespace vorwiderstand {

namespace {

// k/q in volts per kelvin, the nearest value to 1.38064852e-23 / 1.6021766208e-19.
constexpr Extended80 kBoltzmannOverCharge = Extended80::FromBits(0x3FF1, 0xB4B7'F0A1'F865'F64E);
// 273.15, the nearest value.
constexpr Extended80 kZeroCelsius = Extended80::FromBits(0x4007, 0x8893'3333'3333'3333);

Extended80 Kelvin(Extended80 celsius) {
  return Add(celsius, kZeroCelsius);
}

}  // namespace

Extended80 AnchorCelsius() {
  return FromInt32(25);
}

DiodeAtTemperature AtTemperature(const DiodeModel& model, Extended80 celsius) {
  const Extended80 kelvin = Kelvin(celsius);
  const Extended80 nvt = Multiply(model.n, Multiply(kBoltzmannOverCharge, kelvin));
  // At tnom the ratio is 1 and both exponent terms vanish, so the stored saturation current holds
  // without Log and Exp.
  if (celsius == model.tnom) return DiodeAtTemperature{model.is, nvt, model.rs};
  const Extended80 ratio = Divide(kelvin, Kelvin(model.tnom));
  const Extended80 exponent = Add(Divide(Multiply(Subtract(ratio, kExtendedOne), model.eg), nvt),
                                  Multiply(Divide(model.xti, model.n), Log(ratio)));
  return DiodeAtTemperature{Multiply(model.is, Exp(exponent)), nvt, model.rs};
}

// LogOnePlus keeps a current far below diode.is from being lost in the sum 1 + I/IS.
Extended80 DiodeVoltage(const DiodeAtTemperature& diode, Extended80 amperes) {
  return Add(Multiply(diode.nvt, LogOnePlus(Divide(amperes, diode.is))),
             Multiply(amperes, diode.rs));
}

Extended80 DiodeCurrent(const DiodeAtTemperature& diode, Extended80 junctionVolts) {
  return Multiply(diode.is, ExpMinusOne(Divide(junctionVolts, diode.nvt)));
}

std::optional<LedShape> ShapeThroughSecondPoint(const LedShape& shape, Extended80 volts,
                                                Extended80 milliamps, Extended80 secondVolts,
                                                Extended80 secondMilliamps) {
  for (const Extended80 x : {volts, milliamps, secondVolts, secondMilliamps}) {
    if (!IsLess(kExtendedZero, x)) return std::nullopt;
  }
  // The points in the order of their currents.
  Extended80 v1 = volts, i1 = milliamps, v2 = secondVolts, i2 = secondMilliamps;
  // The swap touches only these copies; the anchor in the loop stays at the caller's first point.
  if (IsLess(i2, i1)) {
    std::swap(v1, v2);
    std::swap(i1, i2);
  }
  if (!IsLess(i1, i2) || !IsLess(v1, v2)) return std::nullopt;
  const Extended80 thousand = FromInt32(1000);
  const Extended80 a1 = Divide(i1, thousand);
  const Extended80 a2 = Divide(i2, thousand);
  LedShape fitted = shape;
  // The junction's part of the rise: 2.9 V at 5 mA and 3.2 V at 20 mA with rs 14 leave 0.3 - 0.015
  // * 14 = 0.09 V.
  Extended80 rise = Subtract(Subtract(v2, v1), Multiply(Subtract(a2, a1), fitted.rs));
  if (!IsLess(kExtendedZero, rise)) {
    fitted.rs = kExtendedZero;
    rise = Subtract(v2, v1);
  }
  const Extended80 vt = Multiply(kBoltzmannOverCharge, Kelvin(AnchorCelsius()));
  constexpr int kSteps = 64;
  // IS depends on N and N on IS, so each step anchors anew with the last N and reads back only IS.
  for (int step = 0; step < kSteps; ++step) {
    const std::optional<DiodeModel> anchored = AnchoredModel(fitted, volts, milliamps);
    if (!anchored) return std::nullopt;
    const Extended80 ratio =
        Subtract(LogOnePlus(Divide(a2, anchored->is)), LogOnePlus(Divide(a1, anchored->is)));
    fitted.n = Divide(rise, Multiply(vt, ratio));
  }
  return fitted;
}

LedShape InSeries(const LedShape& shape, Extended80 dies) {
  return LedShape{Multiply(shape.n, dies), Multiply(shape.rs, dies),
                  Multiply(shape.temperatureCoefficient, dies), Multiply(shape.xti, dies)};
}

std::optional<DiodeModel> AnchoredModel(const LedShape& shape, Extended80 volts,
                                        Extended80 milliamps) {
  if (!IsLess(kExtendedZero, volts) || !IsLess(kExtendedZero, milliamps) ||
      !IsLess(kExtendedZero, shape.n)) {
    return std::nullopt;
  }
  const Extended80 amperes = Divide(milliamps, FromInt32(1000));
  const Extended80 tnom = AnchorCelsius();
  const Extended80 kelvin = Kelvin(tnom);
  const Extended80 vt = Multiply(kBoltzmannOverCharge, kelvin);
  const Extended80 half = Divide(volts, FromInt32(2));
  Extended80 n = shape.n;
  Extended80 rs = shape.rs;
  Extended80 xti = shape.xti;
  Extended80 coefficient = shape.temperatureCoefficient;
  // For 2 V at 20 mA, half is 1 V, so an rs of 60 ohms, which would take 1.2 V, becomes 50.
  if (IsLess(half, Multiply(amperes, rs))) rs = Divide(half, amperes);
  Extended80 junction = Subtract(volts, Multiply(amperes, rs));
  constexpr std::int32_t kLargestShare = 200;
  const Extended80 share = Divide(junction, Multiply(n, vt));
  // With n 2, N*Vt is about 0.0514 V, so a 24 V junction has a share near 467; 467 / 200 truncates
  // to 2, and adding 1 makes 3 dies.
  if (IsLess(FromInt32(kLargestShare), share)) {
    // The count rounds up; it fits 32 bits for any voltage below 2^31 * 200 N*Vt.
    const Extended80 dies = FromInt32(TruncToInteger(Divide(share, FromInt32(kLargestShare))) + 1);
    const LedShape scaled = InSeries(LedShape{n, rs, coefficient, xti}, dies);
    n = scaled.n;
    rs = scaled.rs;
    xti = scaled.xti;
    coefficient = scaled.temperatureCoefficient;
    // InSeries multiplied rs as well, so the cap must be applied again before the junction voltage
    // is taken.
    if (IsLess(half, Multiply(amperes, rs))) rs = Divide(half, amperes);
    junction = Subtract(volts, Multiply(amperes, rs));
  }
  const Extended80 nvt = Multiply(n, vt);
  const Extended80 is = Divide(amperes, ExpMinusOne(Divide(junction, nvt)));
  // A negative coefficient raises eg: 1.82 V, xti 3 and -1.9 mV/K give 1.82 - 0.077 + 0.566 =
  // 2.309.
  const Extended80 eg =
      Subtract(Subtract(junction, Multiply(xti, vt)), Multiply(kelvin, coefficient));
  return DiodeModel{is, n, rs, eg, xti, tnom};
}

}  // namespace vorwiderstand
