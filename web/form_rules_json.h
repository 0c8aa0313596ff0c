#pragma once

#include <string>

// The form's keys and focus rules as a JSON object the page's window part reads, so that the
// page states none of them itself. Written at build time into the page:
//   {"keys": {"edit": {"Enter": "nothing", ...}, "button": {"Enter": "press", ...}},
//    "moves": {"Berechnen": {"next": {"to": "V_F", "select": true}, "previous": {...}}, ...},
//    "afterBox": {"I_F": {"keyboard": {"select": true, "pressTaken": false}, "mouse": {...},
//                         "none": {...}}, ...}}
// "keys" holds every key with a rule (form::KeyRules; a key not named is the control's own),
// by kind of control that takes the focus; "moves" where NextStop and PreviousStop lead from
// each tab stop ("to": null past an end of the tab order, where the page leaves the key to the
// browser: form::TabEnds::ToPage); "afterBox" the focus after a box for each tab stop held and each
// focus move under way ("none" for a press of Berechnen).
namespace vorwiderstand::web {

std::string FormRulesJson();

}  // namespace vorwiderstand::web
