// One commit and one calculation through the form's session, as every window
// front end runs them: the native reference for the web page's module, which
// runs the same two calls in the browser (bench/web/measure.js); and a whole
// designer answer on the LEDs' curve.
//   build-bench/bench/vw_bench_session
#include <benchmark/benchmark.h>

#include "form/designer_session.h"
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

namespace {

using namespace vorwiderstand;

// A whole designer answer on the LEDs' curve, as the page gives one after each change: 48 V,
// white LEDs with their range over -40 to 85 degrees, E24, the supply's plot and a plan of
// 1000 LEDs (goal: at most 2 ms native).
void BM_Designer_curveWithPlotAndPlan(benchmark::State& state) {
  form::Session window("Vorwiderstand");
  window.Start();
  window.Leave(InputField::VOLT, "48");
  window.Leave(InputField::V_F, "3.2");
  form::DesignerSession designer;
  designer.SetText(form::DesignerInput::Led, "weiss");
  designer.SetText(form::DesignerInput::Series, "E24");
  designer.SetText(form::DesignerInput::SupplyMin, "46");
  designer.SetText(form::DesignerInput::SupplyMax, "50");
  designer.SetText(form::DesignerInput::TemperatureMin, "-40");
  designer.SetText(form::DesignerInput::TemperatureMax, "85");
  designer.SetText(form::DesignerInput::Leds, "1000");
  designer.NotePress(window.values(), window.Press());
  for (auto _ : state) {
    benchmark::DoNotOptimize(designer.Answer());
  }
}
BENCHMARK(BM_Designer_curveWithPlotAndPlan)
    ->Name("BM_Designer/curve_plot_plan1000")
    ->Unit(benchmark::kMillisecond);

}  // namespace
