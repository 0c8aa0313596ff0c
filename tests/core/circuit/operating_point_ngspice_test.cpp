// Holds the operating point to ngspice's: circuits drawn with a fixed seed
// (1 to 20 LEDs per string, 1 to 50 strings, 1.5 to 230 V, 0.1 ohm to
// 10 megohms, -40 to 85 degrees, every preset at its typical and both ends of
// its range, and pasted models) each go into a netlist that ngspice solves
// with tightened tolerances; each current must agree (see kTolerances).
// Exits 77 when ngspice is not installed.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/circuit/led_preset.h"
#include "core/circuit/operating_point.h"
#include "core/number/parse_number.h"
#include "tests/support/extended80_images.h"

namespace vorwiderstand {
namespace {

// ngspice's tolerances, tightest first (vntol below 1e-9 V asks for more
// than its Newton in doubles can meet on a string of volts). Deep below the
// knee, where a string carries picoamperes, only the looser ones converge,
// and their answers are good to their abstol. A current must agree within kTolerance, or
// within ten times the reltol and the abstol of the run that answered.
struct Tolerances {
  double reltol, abstol, vntol, gmin;
};
constexpr Tolerances kTolerances[] = {{1e-12, 1e-18, 1e-9, 1e-15},
                                      {1e-10, 1e-15, 1e-9, 1e-15},
                                      {1e-6, 1e-12, 1e-6, 1e-12},
                                      {1e-3, 1e-12, 1e-6, 1e-12}};  // ngspice's defaults
// Only a string far below its knee may need the looser runs.
constexpr double kDark = 1e-6;  // A per string
constexpr double kTolerance = 1e-9;
constexpr int kCircuits = 300;

Extended80 Text(const std::string& text) {
  return ParseNumber(text).value;
}

std::string Number(Extended80 x) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", ApproximateDouble(x));
  return text;
}

struct Drawn {
  std::string what;
  DiodeModel model;
  StringCircuit circuit;
  Extended80 celsius;
  double amperes = 0;  // ours, per LED
  Extended80 ledVolts;
};

// Models as a person pastes them: published lines, their own TNOM.
std::vector<std::pair<std::string, DiodeModel>> PastedModels() {
  return {{"NSPW500BS", DiodeModel{Text("0.27e-9"), Text("6.79"), Text("5.65"), Text("1.11"),
                                   FromInt32(3), FromInt32(27)}},
          {"RED", DiodeModel{Text("1.0e-12"), Text("3.0"), Text("9.0"), Text("2.17"), FromInt32(3),
                             FromInt32(27)}}};
}

std::vector<Drawn> Draw() {
  std::mt19937_64 random(33);
  std::uniform_int_distribution<int> series(1, 20), parallel(1, 50), degrees(-40, 85);
  std::uniform_real_distribution<double> logSupply(std::log(1.5), std::log(230.0));
  std::uniform_real_distribution<double> logOhms(std::log(0.1), std::log(1e7));
  const auto pasted = PastedModels();
  std::uniform_int_distribution<std::size_t> kind(0, kLedPresets.size() * 3 + pasted.size() - 1);
  std::vector<Drawn> drawn;
  for (int i = 0; i < kCircuits; ++i) {
    Drawn d;
    const std::size_t k = kind(random);
    if (k < kLedPresets.size() * 3) {
      const LedPreset& preset = kLedPresets[k / 3];
      const std::string_view volts[] = {preset.typical, preset.min, preset.max};
      d.what = std::string(preset.name) + " " + std::string(volts[k % 3]) + " V";
      d.model =
          *AnchoredModel(LedPresetShape(preset), Text(std::string(volts[k % 3])), FromInt32(20));
    } else {
      d.what = pasted[k - kLedPresets.size() * 3].first;
      d.model = pasted[k - kLedPresets.size() * 3].second;
    }
    char supply[32], ohms[32];
    std::snprintf(supply, sizeof supply, "%.6g", std::exp(logSupply(random)));
    std::snprintf(ohms, sizeof ohms, "%.4g", std::exp(logOhms(random)));
    d.circuit = StringCircuit{Text(supply), Text(ohms), series(random), parallel(random)};
    d.celsius = FromInt32(degrees(random));
    d.what += std::string(", ") + supply + " V, " + ohms + " ohms, " +
              std::to_string(d.circuit.seriesCount) + " x " +
              std::to_string(d.circuit.parallelCount) + ", " + Number(d.celsius) + " C";
    const OperatingPoint point = SolveOperatingPoint(AtTemperature(d.model, d.celsius), d.circuit);
    d.amperes = ApproximateDouble(point.amperes);
    d.ledVolts = point.ledVolts;
    drawn.push_back(d);
  }
  return drawn;
}

// The netlist of one circuit: the source, the resistor and seriesCount
// diodes whose multiplier m is the number of strings.
// With `start`, each node gets a .nodeset at our own voltages to 3 digits:
// ngspice's Newton begins there and still iterates to its own answer.
std::string Netlist(const Drawn& d, const Tolerances& t, bool start) {
  std::ostringstream out;
  out << d.what << "\n.options reltol=" << t.reltol << " abstol=" << t.abstol
      << " vntol=" << t.vntol << " gmin=" << t.gmin << " itl1=1000\n";
  out << "V1 n0 0 " << Number(d.circuit.supply) << "\n";
  out << "R1 n0 n1 " << Number(d.circuit.ohms) << "\n";
  for (int j = 1; j <= d.circuit.seriesCount; ++j) {
    out << "D" << j << " n" << j << " ";
    if (j == d.circuit.seriesCount) {
      out << "0";
    } else {
      out << "n" << j + 1;
    }
    out << " LED m=" << d.circuit.parallelCount << " temp=" << Number(d.celsius) << "\n";
  }
  out << ".model LED D(IS=" << Number(d.model.is) << " N=" << Number(d.model.n)
      << " RS=" << Number(d.model.rs) << " EG=" << Number(d.model.eg)
      << " XTI=" << Number(d.model.xti) << " TNOM=" << Number(d.model.tnom) << ")\n";
  if (start) {
    const double amperes = d.amperes * d.circuit.parallelCount;
    const double led = ApproximateDouble(d.ledVolts);
    double node = ApproximateDouble(d.circuit.supply) - amperes * ApproximateDouble(d.circuit.ohms);
    for (int j = 1; j <= d.circuit.seriesCount; ++j, node -= led) {
      char text[64];
      std::snprintf(text, sizeof text, ".nodeset v(n%d)=%.3g\n", j, node);
      out << text;
    }
  }
  out << ".control\nset numdgt=16\nop\nprint -i(V1)\n.endc\n.end\n";
  return out.str();
}

// The source's current as ngspice solves `netlist`; nothing when it gives none.
std::optional<double> Ngspice(const std::string& netlist) {
  const std::string base = "operating_point_ngspice";
  std::ofstream(base + ".cir") << netlist;
  // Its exit status says nothing: it is 1 after a warning even with an answer.
  if (std::system(("ngspice -b " + base + ".cir > " + base + ".out 2>&1").c_str()) == -1) {
    return std::nullopt;
  }
  std::ifstream answer(base + ".out");
  for (std::string line; std::getline(answer, line);) {
    double value = 0;
    if (std::sscanf(line.c_str(), "-i(v1) = %lf", &value) == 1) return value;
  }
  return std::nullopt;
}

int Run() {
  if (std::system("command -v ngspice >/dev/null 2>&1") != 0) {
    std::cout << "skipped: ngspice is missing (Debian package ngspice)\n";
    return 77;
  }
  int failures = 0;
  double worst = 0;
  int answeredAt[std::size(kTolerances)] = {};
  const std::vector<Drawn> drawn = Draw();
  for (const Drawn& d : drawn) {
    std::optional<double> theirs;
    double tolerance = 0;
    double floor = 0;
    for (const Tolerances& t : kTolerances) {
      for (bool start : {false, true}) {
        if (!theirs) {
          theirs = Ngspice(Netlist(d, t, start));
          tolerance = std::max(kTolerance, 10 * t.reltol);
          // ngspice puts a conductance gmin beside every junction so its
          // matrix never goes singular: a leak of up to gmin * supply per string.
          floor = 10 * t.abstol +
                  2 * t.gmin * d.circuit.parallelCount * ApproximateDouble(d.circuit.supply);
          if (theirs) ++answeredAt[&t - kTolerances];
        }
      }
    }
    if (!theirs) {
      std::cout << "no answer from ngspice for " << d.what << "\n";
      ++failures;
      continue;
    }
    const double ours = d.amperes * d.circuit.parallelCount;
    if (tolerance > 10 * kTolerances[1].reltol && ours > kDark * d.circuit.parallelCount) {
      std::cout << d.what << ": only a loose run of ngspice answered, at " << ours << " A\n";
      ++failures;
    }
    const double leak = floor;
    const double difference = std::fabs(ours - *theirs);
    worst = std::max(worst, std::max(difference - leak, 0.0) / std::fabs(*theirs));
    if (!(difference <= tolerance * std::fabs(*theirs) + leak)) {
      std::cout << d.what << ": ours " << ours << " A, ngspice " << *theirs << " A\n";
      ++failures;
    }
  }
  std::cout << drawn.size() << " circuits, worst relative difference beyond the leak " << worst
            << "; answered at reltol";
  for (std::size_t i = 0; i < std::size(kTolerances); ++i) {
    std::cout << " " << kTolerances[i].reltol << ": " << answeredAt[i];
  }
  std::cout << "\n";
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace vorwiderstand

int main() {
  return vorwiderstand::Run();
}
