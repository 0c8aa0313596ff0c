#include "core/circuit/figure_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/parsed_text.h"

namespace vorwiderstand {
namespace {

// Each kind of figure with its decimals, no leading blanks, ties away from zero.
TEST(FigureTexts, DecimalsPerKindWithoutBlanks) {
  // The ties 0.125, 0.0625, 6.25 and 0.75 are exact in binary, so they really lie halfway and show
  // the rounding rule. -0.0001 rounds to zero but keeps its minus sign.
  const struct {
    std::string (*text)(Extended80);
    const char* value;
    const char* expected;
  } cases[] = {
      {&OhmsText, "142.5", "142.50"},    {&OhmsText, "0.125", "0.13"},
      {&OhmsText, "1e7", "10000000.00"}, {&CurrentText, "18.974358", "18.97"},
      {&CurrentText, "0", "0.00"},       {&PowerText, "0.1404", "0.140"},
      {&PowerText, "0.0625", "0.063"},   {&PowerText, "-0.0001", "-0.000"},
      {&PercentText, "17.7777", "17.8"}, {&PercentText, "6.25", "6.3"},
      {&PercentText, "100", "100.0"},    {&VoltsText, "1", "1.0"},
      {&VoltsText, "0.75", "0.8"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.text(Parsed(c.value)), c.expected) << c.value;
  }
}

// A value read from a person: its own digits, and from 1e36 on the exponent
// form with the exponent's own digits (1e40 once read "1.0E+004").
TEST(FigureTexts, PlainTextDropsOnlyZerosThatSayNothing) {
  const struct {
    const char* value;
    const char* expected;
  } cases[] = {
      {"4700", "4700"},      {"0.22", "0.22"},      {"0.25", "0.25"},        {"0", "0"},
      {"100", "100"},        {"1e7", "10000000"},   {"1e40", "1.0E+40"},     {"1e37", "1.0E+37"},
      {"4.7e36", "4.7E+36"}, {"1e100", "1.0E+100"}, {"1e1000", "1.0E+1000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlainText(Parsed(c.value)), c.expected) << c.value;
  }
}

}  // namespace
}  // namespace vorwiderstand
