#pragma once

#include <optional>

#include "core/circuit/arrangement_plan.h"
#include "core/circuit/led_preset.h"
#include "report/json_flavour.h"
#include "report/json_text.h"

namespace vorwiderstand::report {

// What designing the circuit (an LED type, a number of LEDs to arrange)
// answers beyond the recommendation: the preset and the plan, each when asked for.
struct DesignReport {
  std::optional<LedPreset> led;
  std::optional<ArrangementPlan> plan;
};

// {"name":"weiss","typical":"3.2","min":"2.8","max":"3.6"}
Json LedJson(const LedPreset& preset);

// The plan:
//   {"leds":10,"series":"E24","headroom":"1.0","recommended":0,"reason":null,
//    "reason_code":null,"arrangements":[{"per_string":4,"strings":3,"groups":[{"count":1,
//      "length":4,"exact":"50.00","ohms":"51","bands":["green","brown",
//      "black","gold"],"current":"19.61","power":"0.020","rating":"0.125",
//      "worst_case":null},...],"supply_current":"59.61","led_power":"0.397",
//      "resistor_power":"0.140","efficiency":"74.0"},...]}
// A group without a standard value has null from "ohms" on; an arrangement
// without a balance null in its last four keys. The page's flavour has
// "heading" first ("10 LED, Normreihe E24, mindestens 1.0 V am
// Vorwiderstand"), "bands_text" after each "bands", and each group's GroupLine
// under "line" after "worst_case".
Json PlanJson(const ArrangementPlan& plan, JsonFlavour flavour);

// Adds, after the recommendation's keys, "led" (only with a preset) and
// "plan" (only with a plan), in this order.
void AppendDesignJson(Json& json, const DesignReport& design, JsonFlavour flavour);

}  // namespace vorwiderstand::report
