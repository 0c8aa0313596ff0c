/*
 * Builds an ngspice netlist as one string from the parts source. The calculation becomes the first
 * branch and each group of the recommended arrangement that has a resistor becomes a further one,
 * all written by AppendBranch. The branches share only ground and the LED model, so one operating
 * point run solves them independently. A running index names the sources, resistors, diodes and
 * nodes, and the closing print loop relies on it having no gaps.
 */
#include "report/spice_netlist.h"

#include <cstdint>
#include <vector>

#include "core/circuit/standard_series.h"
#include "core/number/format_scientific.h"
#include "core/number/real48.h"

namespace vorwiderstand::report {

namespace {

// Seventeen significant digits are enough to identify a double, so the simulator starts from the
// same parameters.
constexpr int kModelDigits = 17;
constexpr int kExpectedDigits = 12;

std::string Number(Extended80 x) {
  return FormatScientific(x, kModelDigits);
}

// One source, its resistor and `strings` strings of `length` LEDs; `expected`
// the current of all of them in amperes.
void AppendBranch(std::string& out, int index, Extended80 supply, Extended80 ohms,
                  std::int32_t strings, std::int32_t length, bool resistorMultiplied,
                  Extended80 expected, const std::string& what) {
  const std::string n = std::to_string(index);
  // The index in the prefix keeps branches apart. Branch 1 with three LEDs runs n1_0, resistor,
  // n1_1, LED, n1_2, LED, n1_3, LED, 0.
  const std::string node = "n" + n + "_";
  out += "* " + what + "\n";
  out += "* erwartet: " + FormatScientific(expected, kExpectedDigits) + " A\n";
  out += "V" + n + " " + node + "0 0 " + Number(supply) + "\n";
  out += "R" + n + " " + node + "0 " + node + "1 " + Number(ohms);
  // With its own resistor in each string, m stands for that many resistors in parallel. The
  // calculation has one resistor for all its strings and must not get it, or its resistance would
  // be divided.
  if (resistorMultiplied) out += " m=" + std::to_string(strings);
  out += "\n";
  for (std::int32_t j = 1; j <= length; ++j) {
    // The last LED of a string closes the circuit to ground instead of opening another node.
    const std::string to = j == length ? "0" : node + std::to_string(j + 1);
    out += "D" + n + "_" + std::to_string(j) + " " + node + std::to_string(j) + " " + to +
           " LED m=" + std::to_string(strings) + "\n";
  }
}

// From one string to the whole branch: 20 mA in 3 strings gives 0.06 A, the figure its source
// should show.
Extended80 Amperes(Extended80 milliamps, std::int32_t strings) {
  return Multiply(Divide(milliamps, FromInt32(1000)), FromInt32(strings));
}

}  // namespace

std::optional<std::string> SpiceNetlist(const PartsSource& source) {
  const Recommendation& recommendation = source.recommendation;
  if (!recommendation.diode || !source.values) return std::nullopt;
  const CircuitValues& values = *source.values;
  const Extended80 exact = LoadReal48(values.Resistance);
  // Rejects a resistance of zero or below, and counts that would leave a branch without strings or
  // LEDs.
  if (!IsLess(kExtendedZero, exact) || values.ParallelCount < 1 || values.SeriesCount < 1) {
    return std::nullopt;
  }
  const DiodeModel& d = *recommendation.diode;
  // SPICE takes the first line as the title, so this text must stay ahead of any statement.
  std::string out = "Vorwiderstand: Berechnung und Anordnung als Netzliste\n";
  out += ".options reltol=1e-9 abstol=1e-15 vntol=1e-9\n";
  out += ".model LED D(IS=" + Number(d.is) + " N=" + Number(d.n) + " RS=" + Number(d.rs) +
         " EG=" + Number(d.eg) + " XTI=" + Number(d.xti) + " TNOM=" + Number(d.tnom) + ")\n";
  out += ".temp 25\n";

  const Extended80 supply = LoadReal48(values.SupplyVoltage);
  Extended80 ohms = exact;
  Extended80 perLed = LoadReal48(values.ForwardCurrent);
  // Resistance and current change together; mixing the exact one with the standard one would make
  // the expected current wrong.
  if (recommendation.standard && recommendation.standard->above) {
    ohms = StandardValueOhms(recommendation.standard->above->value);
    perLed = recommendation.standard->above->currentPerLed;
  }
  int index = 1;
  AppendBranch(out, index, supply, ohms, values.ParallelCount, values.SeriesCount, false,
               Amperes(perLed, values.ParallelCount),
               "Berechnung: " + std::to_string(values.ParallelCount) + " x " +
                   std::to_string(values.SeriesCount) + " LED an einem Widerstand");
  if (source.plan && source.plan->recommended) {
    const Arrangement& arrangement = source.plan->arrangements[*source.plan->recommended];
    for (const PlannedGroup& group : arrangement.groups) {
      // Skipped before the index is raised, so the numbering stays continuous.
      if (!group.resistor) continue;
      AppendBranch(out, ++index, supply, StandardValueOhms(group.resistor->value),
                   group.strings.count, group.strings.length, true,
                   Amperes(group.resistor->currentPerLed, group.strings.count),
                   "Anordnung: " + std::to_string(group.strings.count) + " x (" +
                       std::to_string(group.strings.length) + " LED + eigener Widerstand)");
    }
  }
  out += ".control\nset numdgt=12\nop\n";
  // SPICE counts current into a source's positive terminal, so a supplying source reads negative;
  // the minus makes it comparable with the expected figure.
  for (int i = 1; i <= index; ++i) out += "print -i(V" + std::to_string(i) + ")\n";
  out += ".endc\n.end\n";
  return out;
}

}  // namespace vorwiderstand::report
