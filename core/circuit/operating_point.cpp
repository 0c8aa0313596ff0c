/*
 * Finds the current at which a string circuit balances its supply, by root finding on y instead of
 * on the current itself. SolveOperatingPoint folds circuit and diode into an Equation, derives an
 * upper end from the supply, and lets Newton steps and halvings share one bracket. Each evaluation
 * first tightens that bracket, and the next y must fall strictly inside it. Only the final y is
 * turned back into amperes and LED volts.
 */
#include "core/circuit/operating_point.h"

#include "core/number/extended80_exp_log.h"

namespace vorwiderstand {

namespace {

constexpr int kMaxSteps = 400;

// The largest y whose exp(y) stays well inside the format, whatever IS
// multiplies it.
constexpr std::int32_t kLargestExponent = 11000;

struct Equation {
  Extended80 kNvt;            // seriesCount * N * Vt
  Extended80 loopResistance;  // ohms * parallelCount + seriesCount * RS
  Extended80 is;
  Extended80 supply;

  // The excess and its slope at y.
  struct Value {
    Extended80 excess;
    Extended80 slope;
  };
  Value At(Extended80 y) const {
    const Extended80 scaled = Multiply(loopResistance, is);
    const Extended80 grown = Exp(y);
    return Value{
        Subtract(Add(Multiply(kNvt, y), Multiply(scaled, Subtract(grown, kExtendedOne))), supply),
        Add(kNvt, Multiply(scaled, grown))};
  }
};

Extended80 Midpoint(Extended80 lo, Extended80 hi) {
  return Add(lo, Divide(Subtract(hi, lo), FromInt32(2)));
}

bool StrictlyInside(Extended80 x, Extended80 lo, Extended80 hi) {
  return IsLess(lo, x) && IsLess(x, hi);
}

}  // namespace

OperatingPoint SolveOperatingPoint(const DiodeAtTemperature& diode, const StringCircuit& circuit) {
  if (!IsLess(kExtendedZero, circuit.supply)) return OperatingPoint{kExtendedZero, kExtendedZero};
  const Extended80 series = FromInt32(circuit.seriesCount);
  // The resistor carries the current of all strings, each RS that of one: 100 ohms, 2 strings of 3
  // LEDs and an RS of 5 ohms give 100 * 2 + 3 * 5 = 215.
  const Equation equation{
      Multiply(series, diode.nvt),
      Add(Multiply(circuit.ohms, FromInt32(circuit.parallelCount)), Multiply(series, diode.rs)),
      diode.is, circuit.supply};

  Extended80 hi = Divide(circuit.supply, equation.kNvt);
  const Extended80 scaled = Multiply(equation.loopResistance, diode.is);
  // A zero product has no logarithmic bound and would be a zero divisor.
  if (!scaled.IsZero()) {
    const Extended80 bound = LogOnePlus(Divide(circuit.supply, scaled));
    if (IsLess(bound, hi)) hi = bound;
  }
  if (IsLess(FromInt32(kLargestExponent), hi)) hi = FromInt32(kLargestExponent);
  Extended80 lo = kExtendedZero;

  Extended80 y = hi;
  Equation::Value value = equation.At(y);
  Extended80 previousStep = Subtract(hi, lo);
  for (int step = 0; step < kMaxSteps && !value.excess.IsZero(); ++step) {
    // A negative excess means y lies below the root, so it becomes the lower end.
    if (value.excess.Sign()) {
      lo = y;
    } else {
      hi = y;
    }
    const Extended80 newtonStep = Divide(value.excess, value.slope);
    Extended80 next = Subtract(y, newtonStep);
    if (next == y) break;  // the step is below the last place: converged
    if (!StrictlyInside(next, lo, hi) ||
        IsLess(Abs(previousStep), Multiply(FromInt32(2), Abs(newtonStep)))) {
      next = Midpoint(lo, hi);
      if (!StrictlyInside(next, lo, hi)) break;  // no number left between the ends
    }
    previousStep = Subtract(y, next);
    y = next;
    value = equation.At(y);
  }
  // ExpMinusOne keeps the digits of a tiny y that exp(y) - 1 would cancel.
  const Extended80 amperes = Multiply(diode.is, ExpMinusOne(y));
  return OperatingPoint{amperes, DiodeVoltage(diode, amperes)};
}

}  // namespace vorwiderstand
