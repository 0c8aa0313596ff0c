#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/field_run.h"
#include "cli/render_design.h"
#include "core/circuit/recommendation.h"
#include "core/number/math_error.h"

namespace vorwiderstand::cli {

// `bytes` with every byte that is not part of a well-formed UTF-8 sequence
// replaced by the Latin-1 character of the same code, so the result is always
// valid UTF-8 and ASCII and valid UTF-8 pass unchanged.
//   "5\xB0" -> "5°" (C2 B0);  "\xC3\xA4" -> "ä" (kept);  "\xC3" -> "Ã" (C3 83)
std::string ToUtf8(std::string_view bytes);

// Characters of `text`, not bytes: captions and tables hold umlauts. Counts
// the bytes that do not continue a UTF-8 sequence.
//   "Stränge" -> 7
std::size_t CodePoints(std::string_view text);

// Appends one line of the report: the caption, a colon, blanks up to
// `captionWidth` characters of caption and one more, then the text (through
// ToUtf8) and a line end.
//   ("Leistung in Watt", "0.148", 20) -> "Leistung in Watt:     0.148\n"
void AppendReportLine(std::string& out, std::string_view caption, std::string_view text,
                      std::size_t captionWidth);

// One JSON object on one line, without the line end, keys in this order:
// VOLT, V_F, I_F, D_P, D_R, R_V, WATT, notice, error, defaulted, and with a
// recommendation its five keys after them (see AppendRecommendationJson), and
// with a design (which comes with a recommendation) its keys after those (see
// AppendDesignJson).
//   {"VOLT":"12.0","V_F":"3.3","I_F":"20.0","D_P":"2","D_R":"3","R_V":" 52.5",
//    "WATT":"0.084","notice":false,"error":null,"defaulted":[]}
std::string RenderJson(const RunRecord& record,
                       const std::optional<Recommendation>& recommendation = std::nullopt,
                       const std::optional<DesignReport>& design = std::nullopt);

struct HumanText {
  std::string out;  // for stdout: one "caption: text" line per field, then the results
  std::string err;  // for stderr: warnings, the notice, the error
};

// Characters (not bytes: captions hold umlauts) of the longest of `captions`,
// the width AppendReportLine pads to so that the texts line up.
//   {"Grün", "Rot"} -> 4
std::size_t CaptionWidth(std::span<const std::string_view> captions);

// CaptionWidth of the report's captions: the five fields' and the two results'.
std::size_t ReportCaptionWidth();

// The report for a person. The result lines are left out when no calculation
// completed. `program` prefixes every stderr line.
HumanText RenderHuman(const RunRecord& record, std::string_view program);

}  // namespace vorwiderstand::cli
