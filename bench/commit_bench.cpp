// Committing a pasted field text of up to a million characters: blanks,
// digits, garbage and bytes outside ASCII, each kind in a text the reader
// has to walk to the end, and a random mix that stops at its first misfit.
// The complexity fit shows the time grows at most linearly with the length.
//   build-bench/bench/vw_bench_commit --benchmark_filter=Commit
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "core/circuit/circuit_values.h"
#include "core/circuit/commit_field.h"
#include "core/circuit/input_field.h"
#include "core/number/math_error.h"

namespace {

using vorwiderstand::CircuitValues;
using vorwiderstand::InputField;

enum class Kind {
  kBlanksThenNumber,  // "     ...5": a number after the blanks
  kBlanksThenLetter,  // "     ...x": not a number at the very end, the default
  kLeadingZeros,      // "000...01": digits that keep the accumulator small
  kFractionDigits,    // "0.000...1": a scale of minus a million
  kExponentDigits,    // "1e000...01": an exponent a million digits long
  kNonAsciiAtEnd,     // "000...0\xC4": digits, then one byte above 127
  kDigitsOverflow,    // "999...": the digits overflow; EOverflow after ~4933 of them
  kRandomMix,         // blanks, digits, letters and high bytes at random
};

std::string Text(Kind kind, std::size_t length) {
  std::string text;
  text.reserve(length);
  switch (kind) {
    case Kind::kBlanksThenNumber:
      text.assign(length - 1, ' ');
      text += '5';
      break;
    case Kind::kBlanksThenLetter:
      text.assign(length - 1, ' ');
      text += 'x';
      break;
    case Kind::kLeadingZeros:
      text.assign(length - 1, '0');
      text += '1';
      break;
    case Kind::kFractionDigits:
      text = "0.";
      text.append(length - 3, '0');
      text += '1';
      break;
    case Kind::kExponentDigits:
      text = "1e";
      text.append(length - 3, '0');
      text += '1';
      break;
    case Kind::kNonAsciiAtEnd:
      text.assign(length - 1, '0');
      text += '\xC4';
      break;
    case Kind::kDigitsOverflow:
      text.assign(length, '9');
      break;
    case Kind::kRandomMix: {
      std::mt19937 random(static_cast<std::uint32_t>(length));
      const std::string alphabet = " 0123456789.eE+-,x\t\xC4\xD6\xFC\xA0\xFF";
      for (std::size_t i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
      break;
    }
  }
  return text;
}

void BM_CommitLongText(benchmark::State& state, Kind kind, InputField field) {
  const std::string text = Text(kind, static_cast<std::size_t>(state.range(0)));
  std::int64_t faults = 0;
  for (auto _ : state) {
    CircuitValues values = vorwiderstand::DefaultCircuitValues();
    try {
      benchmark::DoNotOptimize(vorwiderstand::CommitField(values, field, text));
    } catch (const vorwiderstand::EMathError&) {
      ++faults;  // the defined outcome of digits beyond the range
    }
    benchmark::DoNotOptimize(values);
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
  state.counters["faults"] =
      benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}

// The texts read to the end should fit O(N); the two that stop early (the
// overflow after ~4933 digits, the first misfit of the mix) should fit O(1).
#define VW_COMMIT_BENCH(name, kind, field, complexity)                      \
  BENCHMARK_CAPTURE(BM_CommitLongText, name, Kind::kind, InputField::field) \
      ->RangeMultiplier(4)                                                  \
      ->Range(1 << 10, 1 << 20)                                             \
      ->Complexity(benchmark::complexity)

VW_COMMIT_BENCH(BlanksThenNumber, kBlanksThenNumber, VOLT, oN);
VW_COMMIT_BENCH(BlanksThenLetter, kBlanksThenLetter, V_F, oN);
VW_COMMIT_BENCH(LeadingZeros, kLeadingZeros, D_P, oN);
VW_COMMIT_BENCH(FractionDigits, kFractionDigits, I_F, oN);
VW_COMMIT_BENCH(ExponentDigits, kExponentDigits, VOLT, oN);
VW_COMMIT_BENCH(NonAsciiAtEnd, kNonAsciiAtEnd, D_R, oN);
VW_COMMIT_BENCH(DigitsOverflow, kDigitsOverflow, VOLT, o1);
VW_COMMIT_BENCH(RandomMix, kRandomMix, I_F, o1);

}  // namespace
