/*
 * Turns an LED preset and an arrangement plan into German text lines, with figures that arrive as
 * finished texts and only get units here. RenderPlanText first collects a header row and one row
 * per arrangement, because TableLines needs the whole table before it can know a column's width.
 * It then writes the padded lines out again with each arrangement's group lines between them.
 */
#include "report/design_text.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "core/circuit/german_texts.h"
#include "core/circuit/range_words.h"
#include "core/circuit/units.h"
#include "report/group_line.h"
#include "report/report_line.h"
#include "report/utf8_text.h"

namespace vorwiderstand::report {
namespace {

constexpr std::string_view kColumnGap = "  ";
// As wide as a row's two-character mark, a number column two wide and the column gap: 2 + 2 + 2 =
// 6, which puts a group's line under the second column.
constexpr std::string_view kGroupIndent = "      ";
constexpr std::string_view kNoCell = "-";

constexpr std::size_t kColumns = 7;
using Row = std::array<std::string, kColumns>;

// The rows under one another, each cell padded to its column's width, no
// blanks at the end of a line; `marks` go in front of each row.
std::vector<std::string> TableLines(const std::vector<Row>& rows,
                                    const std::vector<std::string_view>& marks) {
  // Widths count code points, not bytes: "Stränge" is 7 wide although it takes 8 bytes in UTF-8,
  // so umlauts do not shift the columns after them.
  std::array<std::size_t, kColumns> widths{};
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < kColumns; ++i) widths[i] = std::max(widths[i], CodePoints(row[i]));
  }
  std::vector<std::string> lines;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // `marks` needs an entry for every row, the header included. The mark lies outside the column
    // widths, so all marks must be equally wide to keep the columns in line.
    std::string line{marks[r]};
    for (std::size_t i = 0; i < kColumns; ++i) {
      if (i > 0) line += kColumnGap;
      line += rows[r][i];
      line.append(widths[i] - CodePoints(rows[r][i]), ' ');
    }
    // For a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole line is emptied.
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(std::move(line));
  }
  return lines;
}

Row ArrangementRow(std::size_t index, const Arrangement& arrangement) {
  // The balance is there as a whole or not at all: without it the last four cells all show "-",
  // while number, LEDs per string and strings are still filled in.
  const std::optional<PowerBalanceTexts>& b = arrangement.balance;
  const auto cell = [&b](const std::string PowerBalanceTexts::*text, std::string_view unit) {
    return b ? WithUnit((*b).*text, unit) : std::string{kNoCell};
  };
  return Row{std::to_string(index + 1),
             std::to_string(arrangement.perString),
             std::to_string(arrangement.strings),
             cell(&PowerBalanceTexts::supplyCurrent, kMilliampereUnit),
             cell(&PowerBalanceTexts::ledPower, kWattUnit),
             cell(&PowerBalanceTexts::resistorPower, kWattUnit),
             cell(&PowerBalanceTexts::percent, kPercentUnit)};
}

}  // namespace

std::string RenderLedText(const LedPreset& preset, std::size_t captionWidth) {
  std::string out;
  AppendReportLine(out, kLedPresetCaption,
                   std::string{preset.name} + ", " + std::string{kLedPresetTypical} + " " +
                       WithUnit(preset.typical, kVoltUnit) + ", " +
                       RangeWords(preset.min, preset.max, kVoltUnit) + "; " +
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
  if (!plan.arrangements.empty()) {
    std::vector<Row> rows{Row{std::string{kPlanColumnNumber}, std::string{kPlanColumnPerString},
                              std::string{kPlanColumnStrings}, std::string{kPlanColumnCurrent},
                              std::string{kPlanColumnLedPower},
                              std::string{kPlanColumnResistorPower},
                              std::string{kPlanColumnEfficiency}}};
    std::vector<std::string_view> marks{"  "};
    for (std::size_t i = 0; i < plan.arrangements.size(); ++i) {
      rows.push_back(ArrangementRow(i, plan.arrangements[i]));
      // `recommended` is an optional index counted from 0, whereas the table numbers from 1: 0
      // marks the row numbered 1. When empty it equals no index, so no row gets the star.
      marks.push_back(plan.recommended == i ? "* " : "  ");
    }
    const std::vector<std::string> lines = TableLines(rows, marks);
    out += lines[0] + '\n';
    for (std::size_t i = 0; i < plan.arrangements.size(); ++i) {
      // lines[0] is the header, so arrangement i stands in lines[i + 1].
      out += lines[i + 1] + '\n';
      for (const PlannedGroup& group : plan.arrangements[i].groups) {
        out += std::string{kGroupIndent} + GroupLine(group, plan.series) + '\n';
      }
    }
    if (plan.recommended) out += "* " + std::string{kPlanRecommended} + '\n';
  }
  // Outside the table's block, so a plan without arrangements still gives its reason.
  if (plan.reason) AppendReportLine(out, kPlanReasonCaption, *plan.reason, captionWidth);
  return out;
}

}  // namespace vorwiderstand::report
