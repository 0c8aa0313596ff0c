#pragma once

#include <optional>

#include "core/number/extended80.h"

namespace vorwiderstand {

// An LED as SPICE's diode describes it in DC, without breakdown or
// capacitance: I = IS * (exp((V - I*RS) / (N*Vt)) - 1), with IS and Vt at the
// junction's temperature. Names and units as in a SPICE .model line: `is` in
// amperes, `rs` in ohms, `eg` in electron volts, `tnom` in degrees Celsius.
struct DiodeModel {
  Extended80 is;
  Extended80 n;
  Extended80 rs;
  Extended80 eg;
  Extended80 xti;
  Extended80 tnom;
};

// The model at one temperature: the saturation current and N*Vt there, and
// RS (which SPICE keeps constant unless told otherwise).
struct DiodeAtTemperature {
  Extended80 is;   // A
  Extended80 nvt;  // V
  Extended80 rs;   // ohms
};

// SPICE's temperature laws, with T and TNOM in kelvin (Celsius + 273.15):
//   Vt(T) = k*T/q  (k/q = 1.38064852e-23 / 1.6021766208e-19, as ngspice has it),
//   IS(T) = IS * exp((T/TNOM - 1) * EG / (N*Vt(T)) + XTI/N * ln(T/TNOM)).
// At TNOM, IS(T) = IS exactly. So the forward voltage at a fixed current moves
// by (Vj - EG - XTI*Vt) / T per kelvin, Vj being the junction's share of it.
//   is 1e-19, n 2.2, eg 2.1, xti 3, tnom 25, at 85 degrees:
//     is 1.5227...e-16 A, nvt 0.067863... V (ngspice: 2.5 V across it gives 0.63422 A)
// Raises EMathError as the operations do (a temperature at or below -273.15
// degrees has no logarithm).
DiodeAtTemperature AtTemperature(const DiodeModel& model, Extended80 celsius);

// The voltage across one LED carrying `amperes` (>= 0):
// N*Vt * ln(1 + I/IS) + I*RS.
Extended80 DiodeVoltage(const DiodeAtTemperature& diode, Extended80 amperes);

// The current one LED carries when its junction (the voltage without the
// I*RS part) takes `junctionVolts`: IS * (exp(Vj / (N*Vt)) - 1).
Extended80 DiodeCurrent(const DiodeAtTemperature& diode, Extended80 junctionVolts);

// The shape of an LED's curve: N and RS, and how fast its forward voltage
// falls with temperature at the anchor (what datasheets state, in volts per
// kelvin, negative), from which the anchor derives EG; XTI as SPICE has it
// for junction diodes, 3.
struct LedShape {
  Extended80 n;
  Extended80 rs;
  Extended80 temperatureCoefficient;  // V/K at the anchor's current
  Extended80 xti;
};

// `shape` with its N fitted so that the curve anchored at (milliamps, volts)
// also passes through a second datasheet point (secondMilliamps, secondVolts)
// at the anchor's temperature: N = (V2 - V1 - (I2 - I1) * RS) / (Vt * ln((I2/IS
// + 1) / (I1/IS + 1))), IS the anchor's for that N, taken 64 times from the
// shape's own N: a fixed-point step that settles in a few steps for points far
// apart and within 64 for points as close as 19 and 20 mA. Where the rise between the points
// is not above what RS alone takes, RS is 0 and N comes from the rise alone.
// Empty when the points do not rise with the current (the voltage at the
// larger current not above the other), a current or voltage is not above 0,
// or the currents are equal.
//   blue shape, 3.2 V at 20 mA and 2.9 V at 5 mA -> N 6.6..., RS 14
// Raises EMathError as the operations do.
std::optional<LedShape> ShapeThroughSecondPoint(const LedShape& shape, Extended80 volts,
                                                Extended80 milliamps, Extended80 secondVolts,
                                                Extended80 secondMilliamps);

// `dies` equal dies of `shape` in series as one LED: N, RS, XTI and the
// coefficient times the count, so the voltage at every current and
// temperature is the count times one die's.
LedShape InSeries(const LedShape& shape, Extended80 dies);

// The temperature at which a typed forward voltage holds: the datasheets'
// 25 degrees, which is also the default ambient.
Extended80 AnchorCelsius();

// The model of `shape` whose curve passes through (milliamps, volts) at
// AnchorCelsius, T0 = 298.15 K:
//   TNOM = 25 degrees, IS = I / (exp((V - I*RS) / (N*Vt)) - 1),
//   EG = (V - I*RS) - XTI*Vt - T0 * temperatureCoefficient,
// so that the forward voltage at I moves by the shape's coefficient per
// kelvin (see AtTemperature). Two guards keep every typed pair on a curve:
// RS is lowered to V / (2 I) where it would take more than half the voltage;
// and where the junction's share exceeds 200 N*Vt (IS below 1e-87 of I, a
// voltage no single die has), the LED is taken as m equal dies in series, m
// the smallest count that keeps each within it: N, RS, EG and XTI times m.
// Empty when the voltage or the current is not above 0 (no curve passes
// there) or the shape's N is not above 0.
//   red shape (n 3, rs 9, -1.9 mV/K, xti 3), 2.0 V at 20 mA
//     -> is 6.6...e-13 A, eg 2.309... eV
// Raises EMathError as the operations do.
std::optional<DiodeModel> AnchoredModel(const LedShape& shape, Extended80 volts,
                                        Extended80 milliamps);

}  // namespace vorwiderstand
