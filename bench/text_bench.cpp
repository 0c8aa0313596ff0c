// Number text conversion next to the C library's long double conversions on
// the texts and values the fields and result labels actually carry.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/number/format_fixed.h"
#include "core/number/parse_number.h"
#include "core/number/real48.h"

namespace {

using vorwiderstand::Extended80;

const std::vector<std::string>& FieldTexts() {
  static const std::vector<std::string> texts = {"9.0", "1.6", "20.0", "12", "370.0", "0.148"};
  return texts;
}

// The values as the system formats them: parsed, stored and loaded again.
std::vector<Extended80> FieldValues() {
  std::vector<Extended80> values;
  for (const std::string& text : FieldTexts()) {
    values.push_back(vorwiderstand::LoadReal48(
        vorwiderstand::StoreReal48(vorwiderstand::ParseNumber(text).value)));
  }
  return values;
}

// The same values as the hardware's long double, for the C library.
std::vector<long double> FieldLongDoubles() {
  std::vector<long double> values;
  for (const Extended80& x : FieldValues()) {
    long double value = 0;
    unsigned char bytes[sizeof value] = {};
    std::memcpy(bytes, &x.significand, sizeof x.significand);
    std::memcpy(bytes + sizeof x.significand, &x.signExponent, sizeof x.signExponent);
    std::memcpy(&value, bytes, sizeof value);
    values.push_back(value);
  }
  return values;
}

void BM_ParseNumber(benchmark::State& state) {
  const std::string& text = FieldTexts()[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) {
    benchmark::DoNotOptimize(vorwiderstand::ParseNumber(text));
  }
  state.SetLabel(text);
}
BENCHMARK(BM_ParseNumber)->DenseRange(0, 5);

void BM_Strtold(benchmark::State& state) {
  const std::string& text = FieldTexts()[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) {
    char* end = nullptr;
    benchmark::DoNotOptimize(std::strtold(text.c_str(), &end));
    benchmark::DoNotOptimize(end);
  }
  state.SetLabel(text);
}
BENCHMARK(BM_Strtold)->DenseRange(0, 5);

// range(0): the value; range(1), range(2): width and decimals.
void BM_FormatFixed(benchmark::State& state) {
  const Extended80 x = FieldValues()[static_cast<std::size_t>(state.range(0))];
  const int width = static_cast<int>(state.range(1));
  const int decimals = static_cast<int>(state.range(2));
  for (auto _ : state) {
    benchmark::DoNotOptimize(vorwiderstand::FormatFixed(x, width, decimals));
  }
  state.SetLabel(vorwiderstand::FormatFixed(x, width, decimals));
}

void BM_Snprintf(benchmark::State& state) {
  const long double x = FieldLongDoubles()[static_cast<std::size_t>(state.range(0))];
  const int width = static_cast<int>(state.range(1));
  const int decimals = static_cast<int>(state.range(2));
  char buffer[64];
  for (auto _ : state) {
    // Into a std::string as well, so both sides hand back the same kind of result.
    const int length = std::snprintf(buffer, sizeof buffer, "%*.*Lf", width, decimals, x);
    std::string text(buffer, static_cast<std::size_t>(length));
    benchmark::DoNotOptimize(text);
  }
  std::snprintf(buffer, sizeof buffer, "%*.*Lf", width, decimals, x);
  state.SetLabel(buffer);
}

// The three ways the system formats: result labels (5,1) and (5,3), fields (1,1).
void FormatArguments(benchmark::internal::Benchmark* b) {
  for (int value = 0; value < 6; ++value) {
    b->Args({value, 5, 1});
    b->Args({value, 5, 3});
    b->Args({value, 1, 1});
  }
}
BENCHMARK(BM_FormatFixed)->Apply(FormatArguments);
BENCHMARK(BM_Snprintf)->Apply(FormatArguments);

// Long texts, read to the end: a number with a million fraction digits, and a
// text that turns out not to be a number at its last character.
void BM_ParseNumberLongDigits(benchmark::State& state) {
  const std::string text = "0." + std::string(static_cast<std::size_t>(state.range(0)), '0') + "1";
  for (auto _ : state) {
    benchmark::DoNotOptimize(vorwiderstand::ParseNumber(text));
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseNumberLongDigits)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1'000'000)
    ->Complexity(benchmark::oN);

void BM_ParseNumberLongGarbage(benchmark::State& state) {
  // Blanks and zeros keep the value finite all the way to the misfit at the end.
  const auto length = static_cast<std::size_t>(state.range(0));
  std::string text(length / 2, ' ');
  text += std::string(length - text.size() - 1, '0') + "#";
  for (auto _ : state) {
    benchmark::DoNotOptimize(vorwiderstand::ParseNumber(text));
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseNumberLongGarbage)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1'000'000)
    ->Complexity(benchmark::oN);

}  // namespace
