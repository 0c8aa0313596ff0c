#include "report/report_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vorwiderstand::report {
namespace {

// A caption with an umlaut is one character wider than its bytes would say otherwise: the
// texts after the captions line up by characters.
TEST(ReportLines, LineUpByCharactersNotBytes) {
  const std::string_view captions[] = {"Grün", "Rot", "Blau"};
  EXPECT_EQ(CaptionWidth(captions), 4u);
  std::string lines;
  for (const std::string_view caption : captions) {
    AppendReportLine(lines, caption, "1", CaptionWidth(captions));
  }
  EXPECT_EQ(lines,
            "Grün: 1\n"
            "Rot:  1\n"
            "Blau: 1\n");
}

TEST(ReportLines, ACaptionWiderThanTheWidthKeepsOneBlankAndTheTextBecomesUtf8) {
  std::string line;
  AppendReportLine(line, "Leistung in Watt", "5\xB0", 3);
  EXPECT_EQ(line, "Leistung in Watt: 5\xC2\xB0\n");
}

}  // namespace
}  // namespace vorwiderstand::report
