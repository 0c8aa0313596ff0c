#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "form/circuit_drawing.h"
#include "form/designer_session.h"
#include "form/session.h"
#include "form/window.h"

// The session's answers as the page's script reads them: one JSON object each,
// texts in UTF-8 (a field's bytes through FieldTextUtf8, so the page shows what
// the window would), written with the report's JSON rule (report::JsonText).
namespace vorwiderstand::web {

// {"shown":"12.0","defaulted":false,"error":null} or, on a fault,
// {"shown":null,"defaulted":false,"error":{"text":...,"caption":...,"icon":"stop"}}
std::string LeaveJson(const form::LeaveAnswer& answer);

// What the window answers to an event (form::Answer), in order:
//   {"effects":[{"kind":"setText","control":"VOLT","text":"12.0"},
//               {"kind":"focus","control":"D_P","move":"keyboard"},
//               {"kind":"selectAll","control":"D_P"}, {"kind":"keepCaret","control":"I_F"},
//               {"kind":"showBox","box":{"text":...,"caption":...,"icon":"stop"}},
//               {"kind":"showResults","results":{"R_V":"520.0","WATT":"0.208"}},
//               {"kind":"dropPress"}, {"kind":"push","control":"Berechnen"}],
//    "own":false,"boxOpen":false,"pressed":{"VOLT":"12.0",...} or null}
// "own": the browser's control handles the key or press as its own; "boxOpen": the window
// waits for its box to be closed; "pressed": the fields' texts as a press during this event
// found them (the last press, if several), null when nothing was pressed.
std::string WindowAnswerJson(const form::Answer& answer, bool boxOpen,
                             const std::optional<form::PerField<std::string>>& pressed);

// An error box on its own: {"text":...,"caption":...,"icon":"stop"}.
std::string BoxJsonText(const form::Box& box);

// What "Bauteile wählen" shows for `answer` to the card's `texts`:
//   {"messages":{"margin":{"kind":"problem","code":"below_one","text":"Kleiner als 1."},
//                "supplyMax":{"kind":"note","code":"range_incomplete","text":...}},
//    "series":"E12" or null,"worst_case":bool,"recommendation":{...}}
// with one message for each input that has one, keyed by the input's id. The
// recommendation is always there, for the inputs without a problem; before a
// calculation, or after one that raised, its "reason" says why it is empty.
// It is the report's page flavour (report::AppendRecommendationJson,
// report::PlanJson): the command line's keys with the page's own beside them
// ("bands_text", "codes_text", the plan's "heading", each group's "line"),
// then the preset, the plan and the resistor in hand, each null when not asked
// for (the resistor also while its text is refused, which its message says):
// {"standard":{"series":"E12","below":{"ohms":..,"bands":["orange",..],
//   "bands_text":"orange-orange-braun-silber","current":..,"power":..} or null,
//   "above":...} or null, "worst_case":{...} or null, "rating":"0.5" or null,
//   "reason":... or null, ..., "efficiency":{...} or null, "led":{"name":"weiss",
//   "typical":"3.2","min":"2.8","max":"3.6"} or null, "plan":{...} or null,
//   "resistor_check":{"text":"330","kind":"ohms",...,"line":"330 Ohm (Zahl), ..."} or null}
// The resistor check is report::ResistorCheckJson's page flavour, "text" the
// resistor input's text.
// After "recommendation": "circuit_svg", the circuit (form::CircuitDrawing) as SVG; "plot",
// {"svg":the plot (form::SupplyPlot) as SVG, "rows":[["12","18.00","14.29","21.05","0.049",
// "0.063"],...] (form::PlotTableOf)} or null when nothing can be plotted; and "parts_list",
// {"rows":[...] (the page's report::PartsListJson), "csv":report::PartsListCsv} or null when
// there are no parts. Both pictures are drawn for `pictureWidth`, the CSS pixels the card
// shows them in (form::CircuitDrawing's and form::SupplyPlot's width).
std::string DesignerJson(const form::DesignerAnswer& answer, const form::DesignerTexts& texts,
                         double pictureWidth = form::kCircuitDrawingWidth);

// What choosing a preset did: {"typed":"3.2","leave":LeaveJson,"pushed":WindowAnswerJson
// or null,"designer":DesignerJson}. "typed" is what was typed into V_F (the
// field shows it even when its commit raised), "pushed" what pushing Berechnen
// answered (`boxOpen` and `pressed` as for WindowAnswerJson), null when the commit
// raised; all three are null when the led input names no preset.
std::string PresetJson(const std::optional<std::string_view>& typed,
                       const std::optional<form::PresetTyping>& typing, bool boxOpen,
                       const std::optional<form::PerField<std::string>>& pressed,
                       const form::DesignerAnswer& answer, const form::DesignerTexts& texts,
                       double pictureWidth = form::kCircuitDrawingWidth);

}  // namespace vorwiderstand::web
