#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The "Caption: text" lines of a report for a person, their texts lined up.
namespace vorwiderstand::report {

// Appends one line of the report: the caption, a colon, blanks up to
// `captionWidth` characters of caption and one more, then the text (through
// ToUtf8) and a line end.
//   ("Leistung in Watt", "0.148", 20) -> "Leistung in Watt:     0.148\n"
void AppendReportLine(std::string& out, std::string_view caption, std::string_view text,
                      std::size_t captionWidth);

// Characters (not bytes: captions hold umlauts) of the longest of `captions`,
// the width AppendReportLine pads to so that the texts line up.
//   {"Grün", "Rot"} -> 4
std::size_t CaptionWidth(std::span<const std::string_view> captions);

}  // namespace vorwiderstand::report
