// One commit and one calculation through the form's session, as every window
// front end runs them: the native reference for the web page's module, which
// runs the same two calls in the browser (bench/web/measure.js).
//   build-bench/bench/vw_bench_session
#include <benchmark/benchmark.h>

#include "form/session.h"

namespace {

using namespace vorwiderstand;

// Leaving VOLT with "12": the commit and the text it shows.
void BM_Session_leave(benchmark::State& state) {
  form::Session session("Vorwiderstand");
  session.Start();
  for (auto _ : state) {
    benchmark::DoNotOptimize(session.Leave(InputField::VOLT, "12"));
  }
}
BENCHMARK(BM_Session_leave)->Name("BM_Session/leave");

// Pressing Berechnen after that commit: 520.0 and 0.208, no notice.
void BM_Session_press(benchmark::State& state) {
  form::Session session("Vorwiderstand");
  session.Start();
  session.Leave(InputField::VOLT, "12");
  for (auto _ : state) {
    benchmark::DoNotOptimize(session.Press());
  }
}
BENCHMARK(BM_Session_press)->Name("BM_Session/press");

}  // namespace
