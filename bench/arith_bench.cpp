// The software Extended80 multiply and divide beside the processor's own
// 80-bit unit (where long double is that format), on the same operands.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <vector>

#include "core/number/extended80.h"
#include "tests/support/x87_oracle.h"

namespace {

using vorwiderstand::Extended80;

// The loops wrap their counter with kPairs - 1 = 1023: i = 1023 takes the last pair and i = 1024
// the first again, with no division in the timed code. A count that is no power of two would leave
// some pairs unused.
constexpr std::size_t kPairs = 1024;  // a power of two, for the index mask

struct Pair {
  Extended80 a;
  Extended80 b;
};

// Quantities of the size the calculator meets: volts, milliamperes, ohms,
// each a ratio of small integers so the significands are full.
const std::vector<Pair>& Operands() {
  // Filled once, on the first call and ahead of the timed loops; later benchmarks, software or
  // hardware, get the same pairs.
  static const std::vector<Pair> pairs = [] {
    // The fixed seed repeats the operands from run to run with one standard library; another
    // library's uniform_int_distribution may map the same random words to other numbers.
    std::mt19937 random(2024);
    std::uniform_int_distribution<std::int32_t> numerator(1, 50000);
    // Both ranges start at 1: the denominator is never zero here, and no zero numerator can make
    // p.b a zero divisor in the divide benchmarks.
    std::uniform_int_distribution<std::int32_t> denominator(1, 997);
    auto value = [&] {
      return vorwiderstand::Divide(vorwiderstand::FromInt32(numerator(random)),
                                   vorwiderstand::FromInt32(denominator(random)));
    };
    std::vector<Pair> v(kPairs);
    for (Pair& p : v) p = {value(), value()};
    return v;
  }();
  return pairs;
}

template <Extended80 (*Operation)(Extended80, Extended80)>
void BM_Software(benchmark::State& state) {
  const std::vector<Pair>& pairs = Operands();
  std::size_t i = 0;
  for (auto _ : state) {
    const Pair& p = pairs[i++ & (kPairs - 1)];
    benchmark::DoNotOptimize(Operation(p.a, p.b));
  }
}
BENCHMARK(BM_Software<vorwiderstand::Multiply>)->Name("Multiply/software");
BENCHMARK(BM_Software<vorwiderstand::Divide>)->Name("Divide/software");
BENCHMARK(BM_Software<vorwiderstand::Add>)->Name("Add/software");

#if VW_HAVE_X87

struct HardwarePair {
  long double a;
  long double b;
};

using vorwiderstand::testing_support::ToHardware;

// Converts the software operands once, ahead of the timing, so that the hardware loops measure
// arithmetic on the same values and no conversion.
const std::vector<HardwarePair>& HardwareOperands() {
  static const std::vector<HardwarePair> pairs = [] {
    std::vector<HardwarePair> v;
    for (const Pair& p : Operands()) v.push_back({ToHardware(p.a), ToHardware(p.b)});
    return v;
  }();
  return pairs;
}

void BM_HardwareMultiply(benchmark::State& state) {
  const std::vector<HardwarePair>& pairs = HardwareOperands();
  std::size_t i = 0;
  for (auto _ : state) {
    const HardwarePair& p = pairs[i++ & (kPairs - 1)];
    benchmark::DoNotOptimize(p.a * p.b);
  }
}
BENCHMARK(BM_HardwareMultiply)->Name("Multiply/hardware");

void BM_HardwareDivide(benchmark::State& state) {
  const std::vector<HardwarePair>& pairs = HardwareOperands();
  std::size_t i = 0;
  for (auto _ : state) {
    const HardwarePair& p = pairs[i++ & (kPairs - 1)];
    // Without DoNotOptimize the unused quotient could be dropped, and the loop would time nothing.
    benchmark::DoNotOptimize(p.a / p.b);
  }
}
BENCHMARK(BM_HardwareDivide)->Name("Divide/hardware");

void BM_HardwareAdd(benchmark::State& state) {
  const std::vector<HardwarePair>& pairs = HardwareOperands();
  std::size_t i = 0;
  for (auto _ : state) {
    const HardwarePair& p = pairs[i++ & (kPairs - 1)];
    benchmark::DoNotOptimize(p.a + p.b);
  }
}
BENCHMARK(BM_HardwareAdd)->Name("Add/hardware");

#endif

}  // namespace
