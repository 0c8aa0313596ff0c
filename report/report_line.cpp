/*
 * Starts the texts of a report in one column, measuring captions in code points because an umlaut
 * takes two bytes.
 */
#include "report/report_line.h"

#include <algorithm>

#include "report/utf8_text.h"

namespace vorwiderstand::report {

void AppendReportLine(std::string& out, std::string_view caption, std::string_view text,
                      std::size_t captionWidth) {
  out += caption;
  out += ':';
  const std::size_t width = CodePoints(caption);
  // The test keeps the unsigned subtraction from wrapping for an overlong caption. "Rot" at width
  // 4 gets two blanks.
  out.append(captionWidth > width ? captionWidth - width + 1 : 1, ' ');
  out += ToUtf8(text);
  out += '\n';
}

std::size_t CaptionWidth(std::span<const std::string_view> captions) {
  std::size_t width = 0;
  for (const std::string_view caption : captions) width = std::max(width, CodePoints(caption));
  return width;
}

}  // namespace vorwiderstand::report
