#include "core/circuit/diode_model.h"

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
  if (celsius == model.tnom) return DiodeAtTemperature{model.is, nvt, model.rs};
  const Extended80 ratio = Divide(kelvin, Kelvin(model.tnom));
  const Extended80 exponent = Add(Divide(Multiply(Subtract(ratio, kExtendedOne), model.eg), nvt),
                                  Multiply(Divide(model.xti, model.n), Log(ratio)));
  return DiodeAtTemperature{Multiply(model.is, Exp(exponent)), nvt, model.rs};
}

Extended80 DiodeVoltage(const DiodeAtTemperature& diode, Extended80 amperes) {
  return Add(Multiply(diode.nvt, LogOnePlus(Divide(amperes, diode.is))),
             Multiply(amperes, diode.rs));
}

Extended80 DiodeCurrent(const DiodeAtTemperature& diode, Extended80 junctionVolts) {
  return Multiply(diode.is, ExpMinusOne(Divide(junctionVolts, diode.nvt)));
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
  if (IsLess(half, Multiply(amperes, rs))) rs = Divide(half, amperes);
  Extended80 junction = Subtract(volts, Multiply(amperes, rs));
  constexpr std::int32_t kLargestShare = 200;
  const Extended80 share = Divide(junction, Multiply(n, vt));
  if (IsLess(FromInt32(kLargestShare), share)) {
    // The count rounds up; it fits 32 bits for any voltage below 2^31 * 200 N*Vt.
    const Extended80 dies = FromInt32(TruncToInteger(Divide(share, FromInt32(kLargestShare))) + 1);
    const LedShape scaled = InSeries(LedShape{n, rs, coefficient, xti}, dies);
    n = scaled.n;
    rs = scaled.rs;
    xti = scaled.xti;
    coefficient = scaled.temperatureCoefficient;
    if (IsLess(half, Multiply(amperes, rs))) rs = Divide(half, amperes);
    junction = Subtract(volts, Multiply(amperes, rs));
  }
  const Extended80 nvt = Multiply(n, vt);
  const Extended80 is = Divide(amperes, ExpMinusOne(Divide(junction, nvt)));
  const Extended80 eg =
      Subtract(Subtract(junction, Multiply(xti, vt)), Multiply(kelvin, coefficient));
  return DiodeModel{is, n, rs, eg, xti, tnom};
}

}  // namespace vorwiderstand
