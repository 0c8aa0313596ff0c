// A whole run of vorwiderstand-cli with every option beyond the fields beside
// the same run without them, and the core's recommendation beside the
// calculation it follows: the extras should cost no more than the
// calculation itself.
//   build-bench/bench/vw_bench_cli
#include <benchmark/benchmark.h>

#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "cli/app.h"
#include "core/circuit/calculate.h"
#include "core/circuit/circuit_values.h"
#include "core/circuit/recommendation.h"
#include "core/number/parse_number.h"
#include "core/number/real48.h"

namespace {

using namespace vorwiderstand;

const std::vector<const char*> kPlain = {
    "vorwiderstand-cli", "--supply", "12", "--forward-voltage", "3.1", "--series", "3"};

std::vector<const char*> WithExtras(std::vector<const char*> args) {
  for (const char* arg : {"--e-series", "E12", "--power-margin", "2", "--supply-range", "11.5:12.5",
                          "--forward-voltage-range", "2.9:3.3", "--resistor-tolerance", "5"}) {
    args.push_back(arg);
  }
  return args;
}

void BM_WholeRun(benchmark::State& state, std::vector<const char*> args) {
  for (auto _ : state) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = cli::RunCommandLine(static_cast<int>(args.size()), args.data(), out, err);
    benchmark::DoNotOptimize(code);
    benchmark::DoNotOptimize(out.str().size());
  }
}
BENCHMARK_CAPTURE(BM_WholeRun, plain, kPlain);
BENCHMARK_CAPTURE(BM_WholeRun, extras, WithExtras(kPlain));

Extended80 Number(std::string_view text) {
  return ParseNumber(text).value;
}

CircuitValues Circuit() {
  CircuitValues values = DefaultCircuitValues();
  values.SupplyVoltage = StoreReal48(Number("12"));
  values.ForwardVoltage = StoreReal48(Number("3.1"));
  values.SeriesCount = 3;
  return values;
}

// The calculation with its two result texts, as a press of the button runs it.
void BM_Core_calculate(benchmark::State& state) {
  const CircuitValues start = Circuit();
  for (auto _ : state) {
    CircuitValues values = start;
    benchmark::DoNotOptimize(Calculate(values, [](std::string_view, std::string_view) {}));
  }
}
BENCHMARK(BM_Core_calculate)->Name("BM_Core/calculate");

// Standard values, worst case and rating with their texts, after that calculation.
void BM_Core_recommend(benchmark::State& state) {
  CircuitValues values = Circuit();
  Calculate(values, [](std::string_view, std::string_view) {});
  RecommendationRequest request;
  request.series = StandardSeries::E12;
  request.supply = Interval{Number("11.5"), Number("12.5")};
  request.forwardVoltage = Interval{Number("2.9"), Number("3.3")};
  request.tolerancePercent = Number("5");
  const std::optional<CircuitValues> calculated = values;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Recommend(calculated, request));
  }
}
BENCHMARK(BM_Core_recommend)->Name("BM_Core/recommend");

}  // namespace
