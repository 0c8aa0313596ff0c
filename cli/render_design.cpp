/*
 * Writes a designed circuit, that is the LED preset and the arrangement plan, as JSON keys or as
 * report text. For JSON, AppendDesignJson descends from the plan to its arrangements and their
 * groups, one function per level. For text, RenderPlanText first collects the table rows, has
 * TableLines align them, and then puts each arrangement's group lines under its row. Currents,
 * powers and resistances arrive as finished texts, so this code only adds units and layout. A
 * missing figure becomes null in JSON and a placeholder in the text.
 */
#include "cli/render_design.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "cli/json_text.h"
#include "cli/render.h"
#include "cli/render_extras.h"
#include "core/circuit/german_texts.h"

namespace vorwiderstand::cli {

namespace {

constexpr std::string_view kTimes = "\xC3\x97";  // ×
constexpr std::string_view kColumnGap = "  ";
// Deeper than the two-character mark in front of a table row, so a group line reads as part of the
// row above it.
constexpr std::string_view kGroupIndent = "      ";
constexpr std::string_view kNoCell = "-";

// Keeps the same keys for each group. The four resistor keys turn null together, while rating and
// worst_case depend on their own optionals.
nlohmann::ordered_json GroupJson(const PlannedGroup& group) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["count"] = group.strings.count;
  json["length"] = group.strings.length;
  json["exact"] = group.exact;
  const std::optional<StandardChoice>& resistor = group.resistor;
  // The explicit JSON wrapper matters: with a bare std::string in the other arm, the conditional
  // would have the type std::string and nullptr could not become JSON null.
  json["ohms"] = resistor ? nlohmann::ordered_json(resistor->ohms) : nullptr;
  json["bands"] = resistor ? BandsJson(resistor->bands) : nullptr;
  json["current"] = resistor ? nlohmann::ordered_json(resistor->current) : nullptr;
  json["power"] = resistor ? nlohmann::ordered_json(resistor->power) : nullptr;
  json["rating"] = TextOrNull(group.rating);
  json["worst_case"] = WorstCaseJson(group.worstCase);
  return json;
}

nlohmann::ordered_json ArrangementJson(const Arrangement& arrangement) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["per_string"] = arrangement.perString;
  json["strings"] = arrangement.strings;
  nlohmann::ordered_json groups = nlohmann::ordered_json::array();
  for (const PlannedGroup& group : arrangement.groups) groups.push_back(GroupJson(group));
  json["groups"] = std::move(groups);
  // One optional feeds the last four keys, so they are either all texts or all null.
  const std::optional<PowerBalanceTexts>& balance = arrangement.balance;
  json["supply_current"] = balance ? nlohmann::ordered_json(balance->supplyCurrent) : nullptr;
  json["led_power"] = balance ? nlohmann::ordered_json(balance->ledPower) : nullptr;
  json["resistor_power"] = balance ? nlohmann::ordered_json(balance->resistorPower) : nullptr;
  json["efficiency"] = balance ? nlohmann::ordered_json(balance->percent) : nullptr;
  return json;
}

nlohmann::ordered_json PlanJson(const ArrangementPlan& plan) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["leds"] = plan.leds;
  json["series"] = std::string{StandardSeriesName(plan.series)};
  json["headroom"] = plan.headroom;
  // A zero-based index into "arrangements", whereas the text table numbers its rows from 1: a 0
  // here is the row with Nr 1. The array below must therefore keep the plan's order.
  json["recommended"] = plan.recommended ? nlohmann::ordered_json(*plan.recommended)
                                         : nlohmann::ordered_json(nullptr);
  json["reason"] = TextOrNull(plan.reason);
  nlohmann::ordered_json arrangements = nlohmann::ordered_json::array();
  for (const Arrangement& arrangement : plan.arrangements) {
    arrangements.push_back(ArrangementJson(arrangement));
  }
  json["arrangements"] = std::move(arrangements);
  return json;
}

// Shared by the heading, ArrangementRow and TableLines. A Row initialised with too few cells still
// compiles and leaves the rest empty, so a new column has to be added in both places that build
// rows.
constexpr std::size_t kColumns = 7;
using Row = std::array<std::string, kColumns>;

// The rows under one another, each cell padded to its column's width, no
// blanks at the end of a line; `marks` go in front of each row.
std::vector<std::string> TableLines(const std::vector<Row>& rows,
                                    const std::vector<std::string_view>& marks) {
  // Starts at zero and grows to the widest cell, heading included. Width is counted in code
  // points, not bytes: "Stränge" takes 7 columns but 8 bytes in UTF-8, and byte counts would push
  // the columns out of line.
  std::array<std::size_t, kColumns> widths{};
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < kColumns; ++i) widths[i] = std::max(widths[i], CodePoints(row[i]));
  }
  std::vector<std::string> lines;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // `marks` needs an entry for each row. Marks are not part of the widths, so they must be
    // equally wide for the columns to line up.
    std::string line{marks[r]};
    for (std::size_t i = 0; i < kColumns; ++i) {
      if (i > 0) line += kColumnGap;
      line += rows[r][i];
      // Cannot go below zero, as the width is the maximum over these same rows. In a column 7
      // wide, the cell "3" gets 6 blanks.
      line.append(widths[i] - CodePoints(rows[r][i]), ' ');
    }
    // Removes the padding of the last column. For a line of nothing but blanks, npos + 1 is 0 and
    // the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(std::move(line));
  }
  return lines;
}

Row ArrangementRow(std::size_t index, const Arrangement& arrangement) {
  const std::optional<PowerBalanceTexts>& b = arrangement.balance;
  // Takes a pointer to the wanted member, so the test for a missing balance stands in one place.
  // The placeholder carries no unit.
  const auto cell = [&b](const std::string PowerBalanceTexts::*text, std::string_view unit) {
    return b ? (*b).*text + " " + std::string{unit} : std::string{kNoCell};
  };
  return Row{std::to_string(index + 1),
             std::to_string(arrangement.perString),
             std::to_string(arrangement.strings),
             cell(&PowerBalanceTexts::supplyCurrent, "mA"),
             cell(&PowerBalanceTexts::ledPower, "W"),
             cell(&PowerBalanceTexts::resistorPower, "W"),
             cell(&PowerBalanceTexts::percent, "%")};
}

// "2 × (3 LED + 150 Ohm) braun-grün-braun-gold, exakt 135.00 Ohm: 18.00 mA je
// Strang, 0.049 W, Belastbarkeit 0.125 W; Grenzfälle 10.16 bis 26.67 mA,
// höchstens 0.101 W"
std::string GroupLine(const PlannedGroup& group) {
  std::string line = std::string{kGroupIndent} + std::to_string(group.strings.count) + " " +
                     std::string{kTimes} + " (" + std::to_string(group.strings.length) + " LED + ";
  const std::optional<StandardChoice>& resistor = group.resistor;
  // Without a standard value the placeholder stands in the brackets; the exact resistance still
  // follows, but current, power and rating are skipped.
  line += resistor ? resistor->ohms + " Ohm)" : std::string{kNothingText} + ")";
  if (resistor && !resistor->bands.empty()) line += " " + ColourBandsText(resistor->bands);
  line += ", " + std::string{kPlanExact} + " " + group.exact + " Ohm";
  if (resistor) {
    line += ": " + resistor->current + " mA " + std::string{kPlanPerString} + ", " +
            resistor->power + " W, " + std::string{kRatingCaption} + " " +
            (group.rating ? *group.rating + " W" : std::string{kNothingText});
  }
  // Tested apart from the resistor, since the worst case is an optional of its own.
  if (group.worstCase) {
    const WorstCaseTexts& w = *group.worstCase;
    line += "; " + std::string{kPlanWorstCase} + " " + w.currentMin + " " + std::string{kRangeTo} +
            " " + w.currentMax + " mA, " + std::string{kPlanAtMost} + " " + w.powerMax + " W";
  }
  return line + '\n';
}

}  // namespace

void AppendDesignJson(nlohmann::ordered_json& json, const DesignReport& design) {
  // At this level a missing part means no key at all, unlike the nulls inside the plan; a reader
  // has to test for the key.
  if (design.led) {
    nlohmann::ordered_json led = nlohmann::ordered_json::object();
    led["name"] = std::string{design.led->name};
    led["typical"] = std::string{design.led->typical};
    led["min"] = std::string{design.led->min};
    led["max"] = std::string{design.led->max};
    json["led"] = std::move(led);
  }
  if (design.plan) json["plan"] = PlanJson(*design.plan);
}

std::string RenderLedText(const LedPreset& preset, std::size_t captionWidth) {
  std::string out;
  AppendReportLine(out, kLedPresetCaption,
                   std::string{preset.name} + ", " + std::string{kLedPresetTypical} + " " +
                       std::string{preset.typical} + " V, " + std::string{preset.min} + " " +
                       std::string{kRangeTo} + " " + std::string{preset.max} + " V; " +
                       std::string{kLedPresetNote},
                   captionWidth);
  return out;
}

std::string RenderPlanText(const ArrangementPlan& plan, std::size_t captionWidth) {
  std::string out;
  AppendReportLine(out, kPlanCaption,
                   PlanHeading(plan.leds, StandardSeriesName(plan.series), plan.headroom),
                   captionWidth);
  AppendReportLine(out, kPlanResistorsCaption, kPlanOwnResistors, captionWidth);
  // A plan without arrangements gets neither table nor legend, only the two lines above and the
  // reason if there is one.
  if (!plan.arrangements.empty()) {
    // The heading is row 0 of the same table, so its captions count towards the column widths.
    // This shifts arrangement i to row i + 1.
    std::vector<Row> rows{Row{std::string{kPlanColumnNumber}, std::string{kPlanColumnPerString},
                              std::string{kPlanColumnStrings}, std::string{kPlanColumnCurrent},
                              std::string{kPlanColumnLedPower},
                              std::string{kPlanColumnResistorPower},
                              std::string{kPlanColumnEfficiency}}};
    std::vector<std::string_view> marks{"  "};
    for (std::size_t i = 0; i < plan.arrangements.size(); ++i) {
      rows.push_back(ArrangementRow(i, plan.arrangements[i]));
      // An empty `recommended` compares unequal to any index, so then no row is marked. Both marks
      // are two characters wide.
      marks.push_back(plan.recommended == i ? "* " : "  ");
    }
    // The table is laid out as a whole before anything is appended, because the widths depend on
    // its last row too. Group lines are put in between afterwards and do not widen a column.
    const std::vector<std::string> lines = TableLines(rows, marks);
    out += lines[0] + '\n';
    for (std::size_t i = 0; i < plan.arrangements.size(); ++i) {
      out += lines[i + 1] + '\n';
      for (const PlannedGroup& group : plan.arrangements[i].groups) out += GroupLine(group);
    }
    // Explains the star, so it appears only when a row carries one.
    if (plan.recommended) out += "* " + std::string{kPlanRecommended} + '\n';
  }
  if (plan.reason) AppendReportLine(out, kPlanReasonCaption, *plan.reason, captionWidth);
  return out;
}

}  // namespace vorwiderstand::cli
