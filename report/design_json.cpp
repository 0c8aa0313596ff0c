/*
 * Turns an LED preset and an arrangement plan into JSON for the report. AppendDesignJson adds the
 * parts that are present, PlanJson nests the arrangements and each of these its groups, with
 * series and flavour handed down unchanged. Values go in without units, and the Page flavour adds
 * keys for display.
 */
#include "report/design_json.h"

#include <utility>

#include "core/circuit/german_texts.h"
#include "report/group_line.h"
#include "report/part_json.h"

namespace vorwiderstand::report {
namespace {

Json GroupJson(const PlannedGroup& group, StandardSeries series, JsonFlavour flavour) {
  Json json = Json::object();
  json["count"] = group.strings.count;
  json["length"] = group.strings.length;
  json["exact"] = TextJson(group.exact);
  // The resistor is passed on as an optional, so a group without a standard value still gets its
  // object; its keys belong between "exact" and "rating".
  AppendChoiceMembers(json, group.resistor, series, flavour);
  json["rating"] = TextOrNull(group.rating);
  json["worst_case"] = WorstCaseJson(group.worstCase);
  if (flavour == JsonFlavour::Page) json["line"] = TextJson(GroupLine(group, series));
  return json;
}

Json ArrangementJson(const Arrangement& arrangement, StandardSeries series, JsonFlavour flavour) {
  Json json = Json::object();
  json["per_string"] = arrangement.perString;
  json["strings"] = arrangement.strings;
  Json groups = Json::array();
  for (const PlannedGroup& group : arrangement.groups)
    groups.push_back(GroupJson(group, series, flavour));
  json["groups"] = std::move(groups);
  // One optional governs all four keys: without a balance they are present as null rather than
  // left out.
  const std::optional<PowerBalanceTexts>& balance = arrangement.balance;
  json["supply_current"] = balance ? TextJson(balance->supplyCurrent) : nullptr;
  json["led_power"] = balance ? TextJson(balance->ledPower) : nullptr;
  json["resistor_power"] = balance ? TextJson(balance->resistorPower) : nullptr;
  json["efficiency"] = balance ? TextJson(balance->percent) : nullptr;
  return json;
}

}  // namespace

Json LedJson(const LedPreset& preset) {
  Json json = Json::object();
  json["name"] = TextJson(preset.name);
  json["typical"] = TextJson(preset.typical);
  json["min"] = TextJson(preset.min);
  json["max"] = TextJson(preset.max);
  return json;
}

Json PlanJson(const ArrangementPlan& plan, JsonFlavour flavour) {
  Json json = Json::object();
  const std::string_view series = StandardSeriesName(plan.series);
  if (flavour == JsonFlavour::Page) {
    json["heading"] = TextJson(PlanHeading(plan.leds, series, plan.headroom));
  }
  json["leds"] = plan.leds;
  json["series"] = TextJson(series);
  json["headroom"] = TextJson(plan.headroom);
  // Zero-based index into "arrangements". The optional is tested, not the number, so 0 still names
  // the first arrangement; the text report shows that one as number 1.
  json["recommended"] = plan.recommended ? Json(*plan.recommended) : Json(nullptr);
  json["reason"] = TextOrNull(plan.reason);
  json["reason_code"] = ReasonCodesJson(plan.reason, plan.reasonCodes);
  Json arrangements = Json::array();
  for (const Arrangement& arrangement : plan.arrangements) {
    arrangements.push_back(ArrangementJson(arrangement, plan.series, flavour));
  }
  json["arrangements"] = std::move(arrangements);
  return json;
}

void AppendDesignJson(Json& json, const DesignReport& design, JsonFlavour flavour) {
  // An absent preset or plan adds no key at all, unlike the null members inside a plan.
  if (design.led) json["led"] = LedJson(*design.led);
  if (design.plan) json["plan"] = PlanJson(*design.plan, flavour);
}

}  // namespace vorwiderstand::report
