/*
 * Computes the extremes of a circuit with tolerances by evaluating two opposite corners and
 * formats them for display. ComputeWorstCase derives the resistance limits first, then gets both
 * corners from LoadAtCorner, which passes the work to LoadOf.
 */
#include "core/circuit/worst_case.h"

#include "core/circuit/figure_texts.h"

namespace vorwiderstand {

CornerLoad LoadAtCorner(const WorstCaseCircuit& circuit, Extended80 supply,
                        Extended80 forwardVoltage, Extended80 ohms, Extended80 celsius) {
  // The series count goes before the parallel count, the reverse of their order in
  // WorstCaseCircuit. Both are plain integers, so a swap would still compile.
  const LedLoad load = LoadOf(circuit.led, supply, forwardVoltage, circuit.seriesCount,
                              circuit.parallelCount, ohms, celsius);
  return CornerLoad{load.current, load.power};
}

WorstCase ComputeWorstCase(const WorstCaseCircuit& circuit) {
  // For 5 % this is 0.05. A tolerance below 100 keeps resistanceMin above 0.
  const Extended80 fraction = Divide(circuit.tolerancePercent, FromInt32(100));
  WorstCase result;
  result.resistanceMin = Multiply(circuit.ohms, Subtract(kExtendedOne, fraction));
  result.resistanceMax = Multiply(circuit.ohms, Add(kExtendedOne, fraction));
  const CornerLoad low = LoadAtCorner(circuit, circuit.supply.min, circuit.forwardVoltage.max,
                                      result.resistanceMax, circuit.temperature.min);
  const CornerLoad high = LoadAtCorner(circuit, circuit.supply.max, circuit.forwardVoltage.min,
                                       result.resistanceMin, circuit.temperature.max);
  result.currentMin = low.current;
  result.currentMax = high.current;
  result.powerMax = high.power;
  return result;
}

// The texts are rounded, so further calculation should use the WorstCase itself.
WorstCaseTexts TextsOf(const WorstCase& worst) {
  return WorstCaseTexts{OhmsText(worst.resistanceMin), OhmsText(worst.resistanceMax),
                        CurrentText(worst.currentMin), CurrentText(worst.currentMax),
                        PowerText(worst.powerMax)};
}

}  // namespace vorwiderstand
