#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cli/field_run.h"
#include "core/circuit/recommendation.h"
#include "core/number/math_error.h"
#include "report/design_json.h"
#include "report/parts_list.h"
#include "report/resistor_check.h"

namespace vorwiderstand::cli {

// One JSON object on one line, without the line end, keys in this order:
// VOLT, V_F, I_F, D_P, D_R, R_V, WATT, notice, error, defaulted, and with a
// recommendation its keys after them (report::AppendRecommendationJson), and
// with a design (which comes with a recommendation) its keys after those
// (report::AppendDesignJson), both in the command line's flavour, and with a
// resistor in hand "resistor_check" (report::ResistorCheckJson), or for one
// that reads two ways "resistor_readings" (report::ResistorReadingsJson), and with a
// parts list "parts_list" (report::PartsListJson) last. Texts pass
// through report::ToUtf8, so the line is valid UTF-8 whatever was given.
//   {"VOLT":"12.0","V_F":"3.3","I_F":"20.0","D_P":"2","D_R":"3","R_V":" 52.5",
//    "WATT":"0.084","notice":false,"error":null,"defaulted":[]}
std::string RenderJson(
    const RunRecord& record, const std::optional<Recommendation>& recommendation = std::nullopt,
    const std::optional<report::DesignReport>& design = std::nullopt,
    const std::optional<report::ResistorCheck>& resistorCheck = std::nullopt,
    const std::optional<std::vector<report::PartsRow>>& partsList = std::nullopt,
    const std::optional<report::ResistorReadings>& resistorReadings = std::nullopt);

struct HumanText {
  std::string out;  // for stdout: one "caption: text" line per field, then the results
  std::string err;  // for stderr: warnings, the notice, the error
};

// report::CaptionWidth of the report's captions: the five fields' and the two results'.
std::size_t ReportCaptionWidth();

// The report for a person. The result lines are left out when no calculation
// completed. `program` prefixes every stderr line.
HumanText RenderHuman(const RunRecord& record, std::string_view program);

}  // namespace vorwiderstand::cli
