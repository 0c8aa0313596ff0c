#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "core/circuit/arrangement_plan.h"
#include "core/circuit/led_preset.h"

namespace vorwiderstand::cli {

// What a run that designs the circuit (--led or --leds) reports beyond the
// recommendation: the preset and the plan, each when asked for.
struct DesignReport {
  std::optional<LedPreset> led;
  std::optional<ArrangementPlan> plan;
};

// Adds, after the recommendation's keys, "led" (only with a preset) and
// "plan" (only with --leds), in this order:
//   "led":{"name":"weiss","typical":"3.2","min":"2.8","max":"3.6"},
//   "plan":{"leds":10,"series":"E24","headroom":"1.0","recommended":0,"reason":null,
//           "arrangements":[{"per_string":4,"strings":3,"groups":[{"count":1,
//             "length":4,"exact":"50.00","ohms":"51","bands":["green","brown",
//             "black","gold"],"current":"19.61","power":"0.020","rating":"0.125",
//             "worst_case":null},...],"supply_current":"59.61","led_power":"0.397",
//             "resistor_power":"0.140","efficiency":"74.0"},...]}
// A group without a standard value has null from "ohms" on; an arrangement
// without a balance null in its last four keys.
void AppendDesignJson(nlohmann::ordered_json& json, const DesignReport& design);

// The preset's line of the report:
//   LED-Typ:             weiss, typisch 3.2 V, 2.8 bis 3.6 V; Richtwerte für ...
std::string RenderLedText(const LedPreset& preset, std::size_t captionWidth);

// The plan: a heading, why each string has its own resistor, a table of the
// arrangements with the recommended one marked "*", under each its groups'
// wiring, and the reason when there is one:
//   Anordnung:            10 LED, Normreihe E24, mindestens 1.0 V am Vorwiderstand
//   Vorwiderstände:       je Strang ein eigener; an einem gemeinsamen nähme ...
//     Nr  LED je Strang  Stränge  Stromaufnahme  LEDs     Widerstände  Wirkungsgrad
//   * 1   4              3        59.61 mA       0.397 W  0.140 W      74.0 %
//         1 × (4 LED + 51 Ohm) grün-braun-schwarz-gold, exakt 50.00 Ohm: 19.61 mA je
//         Strang, 0.020 W, Belastbarkeit 0.125 W     (one line)
//   ...
//   * empfohlen
std::string RenderPlanText(const ArrangementPlan& plan, std::size_t captionWidth);

}  // namespace vorwiderstand::cli
