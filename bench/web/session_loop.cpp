// The two calls of bench/session_bench.cpp (leaving VOLT with "12", pressing
// Berechnen) in a loop, built with emscripten and run inside the page by
// bench/web/measure.js: the core's work in the browser against the same work
// natively, without the page's texts crossing in and out.
#include <emscripten/emscripten.h>

#include <cstddef>

#include "form/session.h"

namespace {

vorwiderstand::form::Session& TheSession() {
  static vorwiderstand::form::Session session("Vorwiderstand");
  return session;
}

}  // namespace

extern "C" {

// Each returns a sum of what the calls gave, so none can be left out.
EMSCRIPTEN_KEEPALIVE std::size_t vw_bench_leave(int count) {
  vorwiderstand::form::Session& session = TheSession();
  session.Start();
  std::size_t sum = 0;
  for (int i = 0; i < count; ++i)
    sum += session.Leave(vorwiderstand::InputField::VOLT, "12").shown->size();
  return sum;
}

EMSCRIPTEN_KEEPALIVE std::size_t vw_bench_press(int count) {
  vorwiderstand::form::Session& session = TheSession();
  session.Start();
  session.Leave(vorwiderstand::InputField::VOLT, "12");
  std::size_t sum = 0;
  for (int i = 0; i < count; ++i) sum += session.Press().results->Resistance.size();
  return sum;
}

}  // extern "C"
