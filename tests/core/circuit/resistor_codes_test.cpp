// The codes written for a standard value, checked against the marking tables
// parts are printed by: IEC 60062 for the letter-and-digit code, the SMD
// marking tables of resistor makers for three and four digits, and the EIA-96
// table of the 96 values with their indices as common SMD marking guides print it.
#include "core/circuit/resistor_codes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vorwiderstand {
namespace {

std::string Shown(const std::optional<std::string>& code) {
  return code.value_or("none");
}

// Index 01 to 96 and the three digits it stands for, as the EIA-96 table lists them.
constexpr std::array<int, 96> kEia96Table = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

TEST(Eia96Code, EveryIndexOfTheTable) {
  for (std::size_t i = 0; i < kEia96Table.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    std::string expected = index < 10 ? "0" : "";
    expected += std::to_string(index);
    expected += 'A';
    SCOPED_TRACE(expected);
    // The digits in ohms carry the multiplier A (x1).
    EXPECT_EQ(Shown(Eia96Code(StandardValue{static_cast<std::uint64_t>(kEia96Table[i]) * 1000})),
              expected);
  }
}

TEST(Eia96Code, MultiplierLettersAndValuesOutsideE96) {
  const struct {
    std::uint64_t milliohms;
    const char* code;
  } cases[] = {
      // 100 (index 01) in every decade: Z x0.001 ... F x10^5.
      {100, "01Z"},
      {1'000, "01Y"},
      {10'000, "01X"},
      {100'000, "01A"},
      {1'000'000, "01B"},
      {10'000'000, "01C"},
      {100'000'000, "01D"},
      {1'000'000'000, "01E"},
      {10'000'000'000, "01F"},
      {976, "96Z"},
      {4'990'000, "68B"},
      {30'100'000, "47C"},
      {1'500'000, "18B"},  // an E24 value whose digits are in E96
      {9'760'000'000, "96E"},
      // Not in E96: only in E192 or E24, or beyond the decades.
      {4'700'000, "none"},
      {4'700, "none"},
      {1'010'000, "none"},
      {50, "none"},
      {100'000'000'000, "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.milliohms);
    EXPECT_EQ(Shown(Eia96Code(StandardValue{c.milliohms})), c.code);
  }
}

TEST(Eia96MultiplierExponent, PrimaryAndOtherLetters) {
  const struct {
    char letter;
    std::optional<int> exponent;
  } cases[] = {
      {'Z', -3}, {'Y', -2}, {'R', -2}, {'X', -1}, {'S', -1},  {'A', 0},
      {'B', 1},  {'H', 1},  {'C', 2},  {'D', 3},  {'E', 4},   {'F', 5},
      {'G', {}}, {'K', {}}, {'a', {}}, {'0', {}}, {'\0', {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.letter);
    EXPECT_EQ(Eia96MultiplierExponent(c.letter), c.exponent);
  }
}

TEST(SmdMarking, ThreeDigitsUpToE24FourFromE48) {
  const struct {
    std::uint64_t milliohms;
    StandardSeries series;
    const char* marking;
  } cases[] = {
      // Below 1 ohm R leads; below 10 it stands for the point; from 10 the
      // last digit is the power of ten.
      {100, StandardSeries::E24, "R10"},
      {470, StandardSeries::E12, "R47"},
      {1'000, StandardSeries::E24, "1R0"},
      {4'700, StandardSeries::E6, "4R7"},
      {9'100, StandardSeries::E24, "9R1"},
      {10'000, StandardSeries::E24, "100"},
      {11'000, StandardSeries::E24, "110"},
      {47'000, StandardSeries::E12, "470"},
      {100'000, StandardSeries::E3, "101"},
      {470'000, StandardSeries::E12, "471"},
      {4'700'000, StandardSeries::E24, "472"},
      {1'000'000'000, StandardSeries::E24, "105"},
      {10'000'000'000, StandardSeries::E24, "106"},
      // Four digits: R below 100 ohms.
      {100, StandardSeries::E96, "R100"},
      {499, StandardSeries::E96, "R499"},
      {920, StandardSeries::E192, "R920"},
      {1'000, StandardSeries::E48, "1R00"},
      {9'760, StandardSeries::E96, "9R76"},
      {10'000, StandardSeries::E96, "10R0"},
      {49'900, StandardSeries::E96, "49R9"},
      {97'600, StandardSeries::E96, "97R6"},
      {100'000, StandardSeries::E96, "1000"},
      {4'700'000, StandardSeries::E192, "4701"},
      {4'990'000, StandardSeries::E96, "4991"},
      {10'000'000'000, StandardSeries::E96, "1005"},
      // Too many digits for the series, or beyond the decades.
      {4'990, StandardSeries::E24, "none"},
      {50, StandardSeries::E24, "none"},
      {20'000'000'000, StandardSeries::E24, "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.milliohms);
    EXPECT_EQ(Shown(SmdMarking(StandardValue{c.milliohms}, c.series)), c.marking);
  }
}

TEST(LetterCode, LetterFirstInTheMiddleAndLast) {
  const struct {
    std::uint64_t milliohms;
    StandardSeries series;
    const char* code;
  } cases[] = {
      // First: below 1 ohm.
      {100, StandardSeries::E24, "R10"},
      {470, StandardSeries::E12, "R47"},
      {100, StandardSeries::E96, "R100"},
      {332, StandardSeries::E96, "R332"},
      // In the middle.
      {1'000, StandardSeries::E24, "1R0"},
      {4'700, StandardSeries::E12, "4R7"},
      {3'320, StandardSeries::E96, "3R32"},
      {59'000, StandardSeries::E96, "59R0"},
      {1'000'000, StandardSeries::E24, "1K0"},
      {4'700'000, StandardSeries::E24, "4K7"},
      {4'990'000, StandardSeries::E96, "4K99"},
      {10'000'000, StandardSeries::E96, "10K0"},
      {2'200'000'000, StandardSeries::E12, "2M2"},
      {1'000'000'000, StandardSeries::E24, "1M0"},
      {1'000'000'000, StandardSeries::E192, "1M00"},
      // Last: the integer part takes every significant digit.
      {47'000, StandardSeries::E24, "47R"},
      {470'000, StandardSeries::E24, "470R"},
      {332'000, StandardSeries::E96, "332R"},
      {47'000'000, StandardSeries::E12, "47K"},
      {100'000'000, StandardSeries::E96, "100K"},
      {10'000'000'000, StandardSeries::E24, "10M"},
      {10'000'000'000, StandardSeries::E96, "10M0"},
      // Too many digits for the series, or beyond the decades.
      {4'990, StandardSeries::E12, "none"},
      {99, StandardSeries::E96, "none"},
      {10'000'000'001, StandardSeries::E96, "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.milliohms);
    EXPECT_EQ(Shown(LetterCode(StandardValue{c.milliohms}, c.series)), c.code);
  }
}

}  // namespace
}  // namespace vorwiderstand
